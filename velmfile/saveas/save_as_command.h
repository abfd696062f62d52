// The Save As command: VELMFILE's replacement for File Save As, on the
// system's Save As dialog with the cubbyholes and the document's summary;
// Word then saves the active document where and as the user chose.
#pragma once

namespace velmfile {

void run_save_as();

}  // namespace velmfile
