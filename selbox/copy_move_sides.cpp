/*
 * Keeps one directory per drive for a side of the copy/move dialog, so that a drive entered again
 * opens at the directory stored for it. Until make_table has run the table is empty and entry()
 * answers null; store_current and set_entry then do nothing, and take_directory falls back on the
 * root.
 */
#include "copy_move_sides.h"

#include <string>

#include "dir_lists.h"
#include "path_parts.h"
#include "win16/kernel.h"

namespace selbox {

namespace {

constexpr char kRoot[] = "\\";

}  // namespace

void CopyMoveSide::make_table(int last_drive) {
    // One more than the number, as drives count from 0: a last_drive of 2 gives three entries, for
    // a, b and c.
    table_.assign(static_cast<std::size_t>(last_drive + 1), ExchangeBuffer{});
    for (ExchangeBuffer& directory : table_) directory.assign(kRoot);
}

const ExchangeBuffer* CopyMoveSide::entry() const {
    if (drive_ < 0 || static_cast<std::size_t>(drive_) >= table_.size()) return nullptr;
    return &table_[static_cast<std::size_t>(drive_)];
}

void CopyMoveSide::enter() const {
    make_drive_current(drive_);
    // The entry holds no drive letter, so the drive has to be current before this call.
    if (const ExchangeBuffer* directory = entry()) _chdir(directory->c_str());
}

void CopyMoveSide::store_current() {
    if (entry() == nullptr) return;
    current_directory_without_drive(table_[static_cast<std::size_t>(drive_)]);
}

void CopyMoveSide::set_entry(const char* directory) {
    if (entry() != nullptr) table_[static_cast<std::size_t>(drive_)].assign(directory);
}

void CopyMoveSide::take_directory(ExchangeBuffer& result) const {
    const ExchangeBuffer* directory = entry();
    std::string path = std::string(1, static_cast<char>(AnsiUpper(drive_letter(drive_)))) + ":";
    path += directory ? directory->view() : std::string_view(kRoot);
    OemToAnsi(path.c_str(), path.data());
    path = with_trailing_backslash(path);
    if (path.size() > SELBOX_LONGEST_TEXT)
        result.clear();
    else
        result.assign(path);
}

}  // namespace selbox
