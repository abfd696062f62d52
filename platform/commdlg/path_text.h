// DOS names as the file dialogs read them from the name box and show them:
// wildcards, name and extension parts, full paths and directory changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win16/types.h"

namespace plat::commdlg {

// Paths hold fewer characters than this, as in a DOS path buffer.
inline constexpr std::size_t kMaxPathText = 128;

bool has_wildcards(std::string_view text);
std::string lower(std::string_view text);
std::string trimmed(std::string_view text);
// Characters no DOS name may hold (wildcards aside).
bool has_invalid_name_chars(std::string_view text);

// Where the last component starts (after the last backslash or colon).
std::size_t name_offset(std::string_view path);
// Where the extension of the last component starts (after its dot), or
// npos when it has no dot.
std::size_t extension_dot(std::string_view path);

// The full DOS path of `typed` against the task's current directory, in
// lower case; empty when it names no valid path (a bad drive, a drive
// without a disk, a damaged name), with the DOS error in `error`.
std::optional<std::string> full_path(const std::string& typed, WORD* error);
// The directory a full path lies in ("c:\" or "c:\dir").
std::string directory_of(const std::string& full);

bool is_directory(const std::string& path);
// An existing file (no directory); its attributes in `attributes`.
bool file_exists(const std::string& path, UINT* attributes = nullptr);

// The task's current directory in lower case ("c:\windows").
std::string current_directory();
// Makes `place` ("a:", "c:\dir", "dir", "..") the current drive and
// directory; false, with the DOS error, and nothing changed when it cannot be.
bool change_directory(const std::string& place, WORD* error);

// The task's current drive and directory, put back by restore().
class SavedPlace {
public:
    SavedPlace();
    void restore() const;

private:
    int drive_;
    std::string directory_;
};

}  // namespace plat::commdlg
