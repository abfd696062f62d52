/*
 * Turns the file name a program gives into a host path, in two steps: first a full DOS path, then
 * the host path it maps to. Bare names are placed in the Windows directory beforehand.
 */
#include "profile_location.h"

#include <string>

#include "platform/dos_paths.h"
#include "platform/system.h"
#include "win16/kernel/files.h"

namespace plat::profile {

namespace {

// A colon counts too: C:APP.INI is relative to the current directory of drive C, not to the
// Windows directory.
bool names_a_directory(std::string_view name) { return name.find_first_of("\\/:") != std::string_view::npos; }

constexpr UINT kDirectoryRoom = 144;

std::string windows_directory() {
    char buffer[kDirectoryRoom];
    const UINT length = GetWindowsDirectory(buffer, kDirectoryRoom);
    // Zero means failure, and a length that does not fit means the buffer holds no complete path.
    if (length == 0 || length >= kDirectoryRoom) return kWindowsDirectory;
    return std::string(buffer, length);
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

}  // namespace

bool names_fixed_file(std::string_view file_name) {
    if (!names_a_directory(file_name)) return true;
    // C:\APP.INI passes, while C:APP.INI and \APP.INI fail, as they depend on the current
    // directory or drive.
    return file_name.size() >= 3 && file_name[1] == ':' && is_separator(file_name[2]);
}

std::optional<std::filesystem::path> settings_host_path(const char* file_name) {
    if (file_name == nullptr || *file_name == '\0') return std::nullopt;
    const std::string_view name(file_name);
    const std::string dos = names_a_directory(name) ? std::string(name) : windows_directory() + "\\" + std::string(name);
    const auto full = dos::full_path(dos);
    if (!full) return std::nullopt;
    return dos::host_path(*full);
}

}  // namespace plat::profile
