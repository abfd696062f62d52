/*
 * Keeps the process-wide list of drives, sorted by letter with at most one entry each; letters are
 * upper-cased on the way in and on look-up, so callers may use either case.
 */
#include <algorithm>
#include <cctype>

#include "platform/dos_paths.h"

namespace plat::dos {

namespace {
char upper(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }
}  // namespace

void DriveTable::set(char letter, std::filesystem::path host, bool removable) {
    remove(letter);
    drives_.push_back(Drive{upper(letter), std::move(host), removable});
    std::sort(drives_.begin(), drives_.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
}

void DriveTable::remove(char letter) {
    std::erase_if(drives_, [&](const Drive& d) { return d.letter == upper(letter); });
}

// The result points into drives_, so do not keep it across set() or remove().
const Drive* DriveTable::find(char letter) const {
    auto it = std::find_if(drives_.begin(), drives_.end(), [&](const Drive& d) { return d.letter == upper(letter); });
    return it == drives_.end() ? nullptr : &*it;
}

DriveTable& drives() {
    static DriveTable table;
    return table;
}

}  // namespace plat::dos
