// The host side of a settings file: a cheap fingerprint of its state on
// disk, reading it whole, and replacing it so that no reader ever sees a
// half-written file.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::profile {

// Settings files larger than this are refused rather than read into memory.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 16 * 1024 * 1024;

struct FileStamp {
    enum class State { Missing, Present, Unreadable };
    State state = State::Missing;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;

    bool operator==(const FileStamp&) const = default;
};

// One stat of `path`.
FileStamp stamp_of(const std::filesystem::path& path);

// The whole file; empty when it cannot be read or is larger than the limit.
std::optional<std::string> read_settings_file(const std::filesystem::path& path);

// Replaces `path` with `bytes`: a temporary file in the same directory is
// written, flushed to the disk and renamed over the old one, which keeps
// its permissions and DOS attributes. A read-only file is left alone.
// False, with nothing changed, on any failure.
bool replace_settings_file(const std::filesystem::path& path, std::string_view bytes);

// Nanoseconds on the host's wall clock, the clock file times are taken from.
std::int64_t host_now_ns();

}  // namespace plat::profile
