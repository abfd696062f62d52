// The drive table and the mapping of DOS paths to host paths.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace plat::dos {

struct Drive {
    char letter = 'C';                 // upper case
    std::filesystem::path host;        // the directory that holds the drive's root
    bool removable = false;            // a removable drive has no disk while `host` is missing
};

class DriveTable {
public:
    void set(char letter, std::filesystem::path host, bool removable);
    void remove(char letter);
    const Drive* find(char letter) const;  // any case; null when there is no such drive
    const std::vector<Drive>& all() const { return drives_; }
    void clear() { drives_.clear(); }

private:
    std::vector<Drive> drives_;
};

// The drives of the booted system: by default C: = <root>/drive_c (fixed)
// and A: = <root>/drive_a (removable).
DriveTable& drives();

// The full DOS path ("C:\WINWORD\NORMAL.DOT", upper case) of `path`,
// taken relative to the current task's drive and directory. Empty on a bad
// path, with the DOS error in `error` (3 path not found, 15 invalid drive,
// 21 drive not ready).
std::optional<std::string> full_path(std::string_view path, WORD* error = nullptr);

// The host path of a DOS path. Each existing component is matched without
// regard to case; components that do not exist take upper case, so that
// the result names a file about to be created as DOS shows it.
std::optional<std::filesystem::path> host_path(std::string_view path, WORD* error = nullptr);

// The DOS path of a host path that lies inside one of the drives.
std::optional<std::string> dos_path_of(const std::filesystem::path& host);

}  // namespace plat::dos
