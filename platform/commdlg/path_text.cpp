/*
 * Takes DOS path text apart and asks DOS about the files and directories it names. The text
 * helpers look only at characters; extension_dot builds on name_offset to stay within the last
 * component. The other functions mostly depend on the task's current drive and directory, which
 * change_directory alters. It takes a SavedPlace first, so that a change failing halfway can be
 * undone.
 */
#include "path_text.h"

#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/dos_paths.h"
#include "win16/win16.h"

namespace plat::commdlg {

namespace {

// Backslash and colon are absent because accept_one tests whole paths with this set.
constexpr char kInvalidNameChars[] = "\"<>|+=;,[]/";
// "C:\", a drive's root as a full path.
constexpr std::size_t kRootLength = 3;

}  // namespace

bool has_wildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::string lower(std::string_view text) {
    std::string out(text);
    // A count of zero means 64K characters to the Windows 3.x call, so empty text must not reach
    // it.
    if (!out.empty()) AnsiLowerBuff(out.data(), static_cast<UINT>(out.size()));
    return out;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The unsigned cast keeps letters above 0x7F from counting as control characters. A zero byte is
// caught by that first test, before strchr could match it to the end of the set.
bool has_invalid_name_chars(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < ' ' || std::strchr(kInvalidNameChars, c)) return true;
    return false;
}

// "c:\dir\a.txt" gives 7 and "a:x" gives 2. For "dir\" the result equals the size, so the name is
// empty.
std::size_t name_offset(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\:");
    return cut == std::string_view::npos ? 0 : cut + 1;
}

// Gives the index of the dot itself, to which callers add 1. In "c:\a.b\file" the dot at 4 lies
// before the name at 7 and does not count.
std::size_t extension_dot(std::string_view path) {
    const std::size_t start = name_offset(path);
    const std::size_t dot = path.rfind('.');
    return (dot == std::string_view::npos || dot < start) ? std::string_view::npos : dot;
}

std::optional<std::string> full_path(const std::string& typed, WORD* error) {
    *error = 0;
    if (typed.empty() || typed.size() >= kMaxPathText) {
        *error = ERROR_INVALID_PARAMETER;
        return std::nullopt;
    }
    OFSTRUCT parsed{};
    // OF_PARSE only fills in the structure with the full path; no file is opened.
    if (OpenFile(typed.c_str(), &parsed, OF_PARSE) == HFILE_ERROR) {
        *error = parsed.nErrCode ? parsed.nErrCode : ERROR_INVALID_PARAMETER;
        return std::nullopt;
    }
    return lower(std::string(parsed.szPathName, strnlen(parsed.szPathName, sizeof parsed.szPathName)));
}

std::string directory_of(const std::string& full) {
    const std::size_t cut = full.find_last_of('\\');
    // "c:\dir\a.txt" has its cut at 6 and gives "c:\dir"; "c:\a.txt" has it at 2 and gives "c:\".
    if (cut == std::string::npos) return full;
    // The root keeps its backslash.
    return full.substr(0, cut == 2 ? 3 : cut);
}

bool is_directory(const std::string& path) {
    UINT attributes = 0;
    if (_dos_getfileattr(path.c_str(), &attributes) == 0) return (attributes & _A_SUBDIR) != 0;
    // DOS keeps no attributes for a drive's root: it is there while its
    // drive holds a disk.
    const std::optional<std::string> full = dos::full_path(path);
    if (!full || full->size() != kRootLength) return false;
    const std::optional<std::filesystem::path> host = dos::host_path(*full);
    std::error_code ignored;
    return host && std::filesystem::is_directory(*host, ignored);
}

bool file_exists(const std::string& path, UINT* attributes) {
    UINT found = 0;
    if (_dos_getfileattr(path.c_str(), &found) != 0 || (found & _A_SUBDIR)) return false;
    if (attributes) *attributes = found;
    return true;
}

std::string current_directory() {
    char path[kMaxPathText] = {};
    if (!_getcwd(path, sizeof path)) return {};
    return lower(path);
}

bool change_directory(const std::string& place, WORD* error) {
    *error = 0;
    // Must be taken before _chdrive, so that a failed _chdir puts the old drive back too.
    const SavedPlace before;
    std::string rest = place;
    if (rest.size() >= 2 && rest[1] == ':') {
        const int letter = std::toupper(static_cast<unsigned char>(rest[0]));
        // GetDriveType counts drives from 0, the calls below from 1: "c:" is 2 here and 3 there.
        if (letter < 'A' || letter > 'Z' || GetDriveType(letter - 'A') == 0) {
            *error = ERROR_INVALID_DRIVE;
            return false;
        }
        // A drive without a disk has no current directory to go to.
        diskfree_t space{};
        if (const UINT failure = _dos_getdiskfree(static_cast<UINT>(letter - 'A' + 1), &space)) {
            *error = static_cast<WORD>(failure);
            return false;
        }
        _chdrive(letter - 'A' + 1);
        // For "a:" nothing remains, and the drive keeps its own current directory.
        rest.erase(0, 2);
    }
    // "\dir\" loses its last backslash, but a lone "\" is the root and stays.
    if (rest.size() > 1 && rest.back() == '\\') rest.pop_back();
    if (!rest.empty() && _chdir(rest.c_str()) != 0) {
        *error = plat::dos::last_error() ? plat::dos::last_error() : ERROR_PATH_NOT_FOUND;
        before.restore();
        return false;
    }
    return true;
}

SavedPlace::SavedPlace() : drive_(_getdrive()) {
    char path[kMaxPathText] = {};
    // If this fails, the directory stays empty and restore() sets only the drive.
    if (_getcwd(path, sizeof path)) directory_ = path;
}

void SavedPlace::restore() const {
    _chdrive(drive_);
    if (!directory_.empty()) _chdir(directory_.c_str());
}

}  // namespace plat::commdlg
