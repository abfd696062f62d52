// What a path names on the drives of the system, and whether a name or a
// drive can be used.
#pragma once

namespace selbox {

enum class PathKind { Missing, File, Directory };

// What `dos_path` names. A drive's root counts as a directory while its
// disk is in.
PathKind path_kind(const char* dos_path);

// Whether a file of this name exists or could be created. A file created
// to find out is deleted again: exactly that file, by the full path its
// creation recorded.
bool is_valid_file_name(const char* dos_name);

// The drive answer of CHECKDRIVE for "x:" (its first character selects the
// drive): 1 usable, 0 not, or the drive type when it is none of the known.
short check_drive(const char* drive);

}  // namespace selbox
