// LB_DIR and CB_DIR: the files of a directory, its subdirectories as
// "[name]" and the drives as "[-c-]", in lower case.
#include <cstring>
#include <string>

#include "list_box.h"
#include "win16/kernel.h"

namespace plat::controls {

namespace {

constexpr std::size_t kMaxPattern = 260;
constexpr int kDriveCount = 26;
constexpr UINT kFileKinds = DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE;

std::string lower(const char* name) {
    std::string text(name);
    AnsiLowerBuff(text.data(), static_cast<UINT>(text.size()));
    return text;
}

bool wanted(const find_t& found, UINT attributes) {
    const bool directory = (found.attrib & _A_SUBDIR) != 0;
    // Drops "." but keeps "..", so the user can go up a level.
    if (directory) return (attributes & DDL_DIRECTORY) && std::strcmp(found.name, ".") != 0;
    if (!(attributes & DDL_EXCLUSIVE)) return true;
    // With DDL_EXCLUSIVE a file must share at least one requested attribute; one with no attribute
    // bits set is left out.
    return (found.attrib & attributes & kFileKinds) != 0;
}

std::string entry_text(const find_t& found) {
    if (found.attrib & _A_SUBDIR) return "[" + lower(found.name) + "]";
    return lower(found.name);
}

}  // namespace

LRESULT list_directory(HWND list, UINT attributes, LPCSTR pattern, UINT add_message) {
    // Reads at most 261 characters: a pattern of 260 passes, a longer or unterminated one gives
    // LB_ERR.
    if (!pattern || strnlen(pattern, kMaxPattern + 1) > kMaxPattern) return LB_ERR;
    LRESULT last = LB_ERR;
    // Adds one name and remembers its index, which in a sorted list is where it landed. Any
    // negative answer stops the whole listing.
    auto add = [&](const std::string& text) {
        const LRESULT index = SendMessage(list, add_message, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (index == LB_ERRSPACE) return false;
        if (index >= 0) last = index;
        return index >= 0;
    };
    // DDL_EXCLUSIVE with DDL_DRIVES alone skips the file search.
    const bool files_or_directories = !(attributes & DDL_EXCLUSIVE) || (attributes & (kFileKinds | DDL_DIRECTORY));
    if (files_or_directories) {
        find_t found{};
        const UINT search = (attributes & (DDL_HIDDEN | DDL_SYSTEM)) | ((attributes & DDL_DIRECTORY) ? _A_SUBDIR : 0);
        UINT error = _dos_findfirst(pattern, search, &found);
        // Finding no files is an error only if no drives were asked for.
        if (error != 0 && !(attributes & DDL_DRIVES)) return LB_ERR;
        for (; error == 0; error = _dos_findnext(&found)) {
            if (wanted(found, attributes) && !add(entry_text(found))) return LB_ERRSPACE;
        }
    }
    if (attributes & DDL_DRIVES) {
        for (int drive = 0; drive < kDriveCount; ++drive) {
            if (GetDriveType(drive) == 0) continue;
            // Drive 2 becomes "[-c-]".
            const std::string text = std::string("[-") + static_cast<char>('a' + drive) + "-]";
            if (!add(text)) return LB_ERRSPACE;
        }
    }
    // Still LB_ERR if nothing was added.
    return last;
}

}  // namespace plat::controls
