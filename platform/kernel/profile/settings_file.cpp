/*
 * Does the host file work for the settings cache: stamping a file, reading it whole and replacing
 * it. The cache stamps a path first and reads only what is present, and its clock and the stamps
 * share one nanosecond scale so that they can be compared.
 */
#include "settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "../files/file_replacement.h"
#include "../files/file_table.h"

namespace plat::profile {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::size_t kReadChunkBytes = 64 * 1024;

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

}  // namespace

FileStamp stamp_of(const std::filesystem::path& path) {
    struct stat info {};
    FileStamp stamp;
    if (::stat(path.c_str(), &info) != 0) {
        // Missing leads to an empty document that a write may turn into a new file. Other errors
        // must stay distinct, or an edit could replace a file whose content was never seen.
        stamp.state = (errno == ENOENT || errno == ENOTDIR) ? FileStamp::State::Missing : FileStamp::State::Unreadable;
        return stamp;
    }
    stamp.state = S_ISREG(info.st_mode) ? FileStamp::State::Present : FileStamp::State::Unreadable;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified_ns = nanoseconds(info.st_mtim);
    // The change time also moves when a program sets the modification time back after a write.
    stamp.changed_ns = nanoseconds(info.st_ctim);
    return stamp;
}

std::optional<std::string> read_settings_file(const std::filesystem::path& path) {
    // O_NONBLOCK: a FIFO put where the file should be must not hang the open.
    dos::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return std::nullopt;
    struct stat info {};
    // Checks the opened file itself, since the path may lead to another file than when it was
    // stamped.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // Refuses an oversized file before reading any of it.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxSettingsFileBytes) return std::nullopt;
    std::string bytes;
    std::vector<char> chunk(kReadChunkBytes);
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got < 0) {
            // A signal interrupted the read before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        // The file may grow while it is read; the limit still holds.
        if (bytes.size() + static_cast<std::size_t>(got) > kMaxSettingsFileBytes) return std::nullopt;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return bytes;
}

bool replace_settings_file(const std::filesystem::path& path, std::string_view bytes) {
    // Zero is the success code of the replacement.
    return dos::replace_host_file(path, bytes) == 0;
}

std::int64_t host_now_ns() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

}  // namespace plat::profile
