// Feeds arbitrary bytes to the DOS path parser as a path a program passed,
// and to the wildcard matcher as a name and a pattern.
//
// The target stops the run when a full path is not canonical (too long,
// lower case, `.` or `..` left, empty components), when taking a full path
// apart again changes it, when a host path leaves its drive, or when a
// valid name fails to match itself.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "../platform/kernel/files/dos_names.h"
#include "platform/dos_paths.h"

namespace {

constexpr std::size_t kMaxPath = 128;

void check(bool holds) {
    if (!holds) std::abort();
}

// A drive C: with a few directories, removed when the run ends; A: has no disk.
class TemporaryDrive {
public:
    TemporaryDrive() {
        char pattern[] = "/tmp/velm-dos-path-fuzz-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) std::abort();
        root_ = pattern;
        std::filesystem::create_directories(root_ / "WINDOWS" / "SYSTEM");
        std::filesystem::create_directories(root_ / "WinWord");
        plat::dos::drives().set('C', root_, false);
        plat::dos::drives().set('A', root_ / "no_disk", true);
    }
    ~TemporaryDrive() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

const std::filesystem::path& drive_root() {
    static const TemporaryDrive drive;
    return drive.root();
}

void check_full_path(const std::string& full) {
    check(full.size() < kMaxPath);
    check(full.size() >= 3 && full[1] == ':' && full[2] == '\\');
    check(full.find("\\\\") == std::string::npos);
    check(full.size() == 3 || full.back() != '\\');
    for (char c : full) check(!(c >= 'a' && c <= 'z') && c != '/');
    check(full.find("\\.\\") == std::string::npos && full.find("\\..") == std::string::npos);
    check(plat::dos::full_path(full) == full);
}

void check_host_path(const std::filesystem::path& host) {
    const std::filesystem::path relative = host.lexically_relative(drive_root());
    check(!relative.empty());
    for (const auto& part : relative) check(part != "..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drive_root();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string path = input.substr(0, input.find('\0'));

    if (auto full = plat::dos::full_path(path)) check_full_path(*full);
    if (auto host = plat::dos::host_path(path)) check_host_path(*host);

    const std::size_t split = input.find('\n');
    const std::string name = input.substr(0, split);
    if (plat::dos::valid_name(name)) {
        check(plat::dos::matches_pattern(plat::dos::upper(name), name));
        check(plat::dos::matches_pattern(name, "*.*"));
    }
    if (split != std::string::npos) plat::dos::matches_pattern(name, input.substr(split + 1));
    return 0;
}
