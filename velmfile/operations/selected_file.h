// What the File Manager's file operations act on and how they leave the
// dialog: the file the name box names, the place (drive and directory)
// they go back to, the refreshed lists and the reselected file.
#pragma once

#include <optional>
#include <string>

#include "win16/win16.h"

namespace velmfile {

enum class FileCheck { Any, Modifiable };

// The full path of the file the name box names in the current directory.
// None for a device name (silently); for a file that is not there, after
// the "unable to comply" message unless `quiet` (and the lists are read
// again); for a read-only file when it is to be changed, after the
// read-only message.
std::optional<std::string> selected_file(HWND dialog, FileCheck check, bool quiet = false);
// Shows the text that says a file cannot be changed (read-only or in use).
void tell_cannot_modify(HWND owner, LPCSTR caption = nullptr);

// The drive list's selection, the drive and its directory.
class Place {
public:
    explicit Place(HWND dialog);
    // Back to the directory and drive, the drive list told of it.
    void restore() const;

private:
    HWND dialog_;
    LRESULT drive_entry_;
    int drive_;
    char directory_[256] = "";
};

// The system dialog reads the directory again: a change of the type list,
// then of the drive list.
void refresh(HWND dialog);
// Selects entry `entry` of the file list and tells the system dialog, which
// puts its name into the name box; false when there is no such entry.
bool reselect(HWND dialog, int entry);
// The entry of the file list that begins with `name`, or -1.
int file_entry_of(HWND dialog, const std::string& name);

}  // namespace velmfile
