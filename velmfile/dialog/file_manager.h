// The File Manager command: VELMFILE's replacement for File Open.
#pragma once

namespace velmfile {

// Shows the File Manager (unless another Word instance is using VELMFILE)
// and has Word open the file chosen in it.
void run_file_manager();

// Told to a second Word instance while a VELMFILE dialog is open.
inline constexpr char kBusyText[] = "Another Instance of Word is currently using the VELM File Manager";

}  // namespace velmfile
