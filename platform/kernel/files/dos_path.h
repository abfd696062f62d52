// A DOS path taken apart: drive and the components below its root, with
// `.` and `..` already applied. Shared by the file calls of the platform.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "directory_listings.h"
#include "dos_names.h"
#include "platform/dos_paths.h"

namespace plat::dos {

// Paths, as DOS keeps them in a 128-byte buffer with its terminating zero.
constexpr std::size_t kMaxPath = 128;

struct DosPath {
    char drive = 'C';                     // upper case
    std::vector<std::string> components;  // below the root, in the case given

    std::string text() const;  // "C:\WINWORD\NORMAL.DOT", upper case
    bool is_root() const { return components.empty(); }
    DosPath parent() const;
    std::string_view name() const { return components.empty() ? std::string_view{} : components.back(); }
};

// Takes `path` apart against the current task's drive and directory. With
// Wildcards::Allowed the last component may hold `*` and `?`. Fails with
// the DOS error in `error`.
std::optional<DosPath> parse_path(std::string_view path, Wildcards last, WORD& error);

// The drive of `path`, when it is in the table and ready: ERROR_INVALID_DRIVE
// when it is missing, ERROR_NOT_READY when its disk is out.
const Drive* ready_drive(char letter, WORD& error);
const Drive* ready_drive(char letter, WORD& error, HostLookup& lookup);

// The host path of a parsed path; see host_path().
std::optional<std::filesystem::path> host_path_of(const DosPath& path, WORD& error);

// A path checked all the way to the host: its drive is ready and its host
// path lies on that drive.
struct ResolvedPath {
    DosPath dos;
    std::filesystem::path host;
    const Drive* drive = nullptr;
};
std::optional<ResolvedPath> resolve(const char* path, WORD& error, Wildcards last = Wildcards::Refused);

// The canonical form of an existing host path; empty when it has none.
std::filesystem::path canonical_or_empty(const std::filesystem::path& path);
// Whatever a symbolic link leads to must stay on its drive (`root`, in
// canonical form): false for a link that points elsewhere, or nowhere.
bool link_stays_inside(const std::filesystem::path& entry, const std::filesystem::path& root);

// The current task's drive (0 = A) and current directory of `drive`
// (components without the root); C:\ when no task runs.
int current_drive_number();
std::string current_directory(int drive_number);
void set_current_drive(int drive_number);
void set_current_directory(int drive_number, const DosPath& directory);

}  // namespace plat::dos
