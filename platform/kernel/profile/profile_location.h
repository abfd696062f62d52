// Where a settings file named by a program lives on the host.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat::profile {

// The file that holds WIN.INI's settings.
inline constexpr const char* kSystemSettingsFile = "WIN.INI";

// A name without a directory is a file in the Windows directory; a name
// with one is taken relative to the current task's drive and directory.
// Empty for a null, empty or invalid name.
std::optional<std::filesystem::path> settings_host_path(const char* file_name);

// True when `file_name` means the same file whatever the current drive and
// directory are: a name without a directory, or a full path ("C:\...").
bool names_fixed_file(std::string_view file_name);

}  // namespace plat::profile
