#include "settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <vector>

#include "../files/attributes.h"
#include "platform/faults.h"
#include "win16/kernel/files.h"

namespace plat::profile {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr std::size_t kReadChunkBytes = 64 * 1024;

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// Closes a descriptor when it leaves scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the close succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Removes the temporary file unless the rename has taken it over.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void release() { path_.clear(); }

private:
    std::filesystem::path path_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The platform's disk-full switch: the write fails when the bytes do not fit.
bool take_disk_space(std::size_t bytes) {
    auto& left = faults().disk_bytes_left;
    if (!left) return true;
    if (*left < bytes) return false;
    *left -= bytes;
    return true;
}

std::filesystem::path temporary_name_beside(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name(1, '.');
    name.append(path.filename().string()).append(1, '.').append(std::to_string(::getpid()));
    name.append(1, '.').append(std::to_string(counter++)).append(".tmp");
    return path.parent_path() / name;
}

bool sync_directory(const std::filesystem::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

}  // namespace

FileStamp stamp_of(const std::filesystem::path& path) {
    struct stat info {};
    FileStamp stamp;
    if (::stat(path.c_str(), &info) != 0) {
        stamp.state = (errno == ENOENT || errno == ENOTDIR) ? FileStamp::State::Missing : FileStamp::State::Unreadable;
        return stamp;
    }
    stamp.state = S_ISREG(info.st_mode) ? FileStamp::State::Present : FileStamp::State::Unreadable;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified_ns = nanoseconds(info.st_mtim);
    stamp.changed_ns = nanoseconds(info.st_ctim);
    return stamp;
}

std::optional<std::string> read_settings_file(const std::filesystem::path& path) {
    // O_NONBLOCK: a FIFO put where the file should be must not hang the open.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxSettingsFileBytes) return std::nullopt;
    std::string bytes;
    std::vector<char> chunk(kReadChunkBytes);
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got < 0) {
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
    mode_t mode = kNewFileMode;
    struct stat old_status {};
    std::optional<WORD> attributes;
    const bool replacing = ::stat(path.c_str(), &old_status) == 0;
    if (replacing) {
        if (!S_ISREG(old_status.st_mode)) return false;
        // A read-only file cannot be changed, as on DOS.
        if (dos::host_read_only(old_status)) return false;
        mode = old_status.st_mode & 07777;
        WORD error = 0;
        attributes = dos::read_attributes(path, error);
    } else if (errno != ENOENT) {
        return false;
    }
    if (!take_disk_space(bytes.size())) return false;

    TemporaryFile temporary(temporary_name_beside(path));
    FileDescriptor out(::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!out.valid()) return false;
    if (replacing) ::fchmod(out.get(), mode);  // the umask must not narrow an existing file's mode
    if (!write_all(out.get(), bytes) || ::fsync(out.get()) != 0 || !out.close()) return false;
    if (::rename(temporary.path().c_str(), path.c_str()) != 0) return false;
    temporary.release();
    sync_directory(path.parent_path());

    // The new file takes over the old one's hidden and system bits, and is
    // marked for archiving as every file DOS writes.
    if (replacing) dos::forget_attributes(old_status);
    if (attributes) dos::write_attributes(path, static_cast<WORD>(*attributes | _A_ARCH));
    else dos::mark_archive(path);
    return true;
}

std::int64_t host_now_ns() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

}  // namespace plat::profile
