// The directory-listing controls of the dialogs: directory lists, drive
// lists and file lists, filled by the system's listing calls, and the
// current drive they move.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exchange_buffer.h"
#include "win16/types.h"

namespace selbox {

// Drive numbers count from 0 for a; _chdrive and _getdrive from 1.
int drive_number(char letter);
char drive_letter(int number);
int current_drive_number();
// Makes the drive current; false when it cannot be.
bool make_drive_current(int number);

// Lists the directories of `path_spec` (a directory or a pattern) into the
// list and shows the current directory in `path_id`; the listing makes its
// directory current. False, with nothing changed, for a path that cannot
// be listed.
bool list_directories(HWND dialog, int list_id, int path_id, std::string_view path_spec = "*.*");
// Fills a drive list with the drives only and selects the entry of `letter`.
void list_drives(HWND dialog, int combo_id, char letter);
void select_drive(HWND dialog, int combo_id, char letter);
// The letter of the drive list's last entry; a when the list is empty.
char last_listed_drive(HWND dialog, int combo_id);
// Lists the files that match `pattern` (with any directory part) into a
// combo box's list. On success `pattern` keeps only the file pattern and
// the directory part has become current.
bool list_files(HWND dialog, int combo_id, std::string& pattern);
// Selects the file list's first entry that begins with `name`; without one
// (or without a name) the box shows `filter`.
void preselect_file(HWND dialog, int combo_id, std::string_view name, std::string_view filter);

// The list's selected entry, read into the selection buffer: true for a
// directory or a drive.
bool take_directory_selection(HWND dialog, int list_id, ExchangeBuffer& selection);
// The lower-case letter of the drive list's selected entry.
std::optional<char> selected_drive(HWND dialog, int combo_id);

// The current directory without its drive ("\DOCS"), as a side's table of
// directories keeps it. False when it cannot be read or does not fit.
bool current_directory_without_drive(ExchangeBuffer& directory);

}  // namespace selbox
