#include "file_start.h"

#include "dir_lists.h"
#include "drive_choice.h"
#include "path_parts.h"
#include "win16/kernel.h"

namespace selbox {

StartPlace go_to_start_path(std::string_view start_path) {
    const PathParts parts = split_path(start_path);
    // A drive that cannot be used leaves the dialog where the caller is.
    if (!parts.drive.empty() && !enter_usable_drive(parts.drive[0])) return {current_drive_number(), ""};
    std::string directory = parts.directory;
    if (directory.size() > 1) directory.pop_back();
    if (!directory.empty()) _chdir(directory.c_str());
    return {current_drive_number(), parts.name + parts.extension};
}

}  // namespace selbox
