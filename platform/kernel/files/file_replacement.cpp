/*
 * Replaces host files by renaming a finished file over them, and sweeps up temporaries whose
 * writers have gone. Both replacing functions first inspect the target, then lock the new file,
 * flush it, rename it, sync the directory and hand over the DOS attributes, stopping with an errno
 * if a step up to the rename fails. Writer and sweep meet only through flock: the writer holds a
 * shared lock, and the sweep deletes only what it can lock exclusively. The fault switches are
 * consulted before the real calls, so a simulated failure takes the same way out as a real one.
 */
#include "file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "attributes.h"
#include "file_table.h"
#include "platform/faults.h"
#include "platform/host_files.h"
#include "win16/kernel/files.h"

namespace plat::dos {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr std::string_view kTemporarySuffix = ".tmp";
// Entries directly in the swept directory have depth 0. Those at depth 32 are still examined, but
// directories among them are not entered.
constexpr int kDeepestSweep = 32;

// A failure the fault switches call for, before the real call is made.
bool switched_off(std::optional<int>& successes) { return !Faults::take(successes); }

// The simulated disk budget is all or nothing here: with 100 bytes left, a write of 150 returns
// ENOSPC and leaves the 100 uncharged.
int write_all(int fd, std::string_view bytes) {
    if (switched_off(faults().write_successes)) return EIO;
    if (auto& left = faults().disk_bytes_left) {
        if (*left < bytes.size()) return ENOSPC;
        *left -= bytes.size();
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // Treated as a full disk, since retrying a write that makes no progress could loop
        // forever.
        if (written == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int flush(int fd) {
    if (switched_off(faults().flush_successes)) return EIO;
    return ::fsync(fd) == 0 ? 0 : errno;
}

int rename_over(const fs::path& from, const fs::path& to) {
    if (switched_off(faults().rename_successes)) return EIO;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A rename changes the directory, not the file, so the directory needs its own fsync to survive a
// crash. Failure is ignored because the new file is already in place.
void sync_directory(const fs::path& directory) {
    UniqueFd fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// Staying in the same directory matters because rename cannot cross file systems. The first call
// in process 812 for REPORT.TXT gives ".REPORT.TXT.812.0.tmp"; the atomic counter keeps names
// apart between threads. is_replacement_name() must be changed along with this form.
fs::path temporary_name_beside(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name(1, '.');
    name.append(path.filename().string()).append(1, '.').append(std::to_string(::getpid()));
    name.append(1, '.').append(std::to_string(counter++)).append(kTemporarySuffix);
    return path.parent_path() / name;
}

// Removes the temporary file unless the rename has taken it over.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const fs::path& path() const { return path_; }
    // An empty path tells the destructor that there is nothing to unlink.
    void release() { path_.clear(); }

private:
    fs::path path_;
};

// What the file about to be replaced leaves to its successor.
struct Predecessor {
    bool exists = false;
    struct stat status {};
    std::optional<WORD> attributes;
};

int inspect(const fs::path& target, Predecessor& old) {
    // A missing target is no error: exists stays false and the caller creates the file.
    if (::stat(target.c_str(), &old.status) != 0) return errno == ENOENT ? 0 : errno;
    old.exists = true;
    if (S_ISDIR(old.status.st_mode)) return EISDIR;
    if (!S_ISREG(old.status.st_mode)) return EINVAL;
    // A read-only file cannot be changed, as on DOS.
    if (host_read_only(old.status)) return EACCES;
    WORD error = 0;
    // A failure here does not stop the replacement; the empty value makes hand_over_attributes()
    // fall back to mark_archive().
    old.attributes = read_attributes(target, error);
    return 0;
}

// The new file takes over the old one's hidden and system bits, and is
// marked for archiving as every file DOS writes.
void hand_over_attributes(const fs::path& target, const Predecessor& old) {
    // Uses the status taken before the rename, because the path now leads to the new file.
    if (old.exists) forget_attributes(old.status);
    if (old.attributes) write_attributes(target, static_cast<WORD>(*old.attributes | _A_ARCH));
    else mark_archive(target);
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool same_without_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

// ".<name>.<pid>.<n>.tmp"
bool is_replacement_name(std::string_view name) {
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporarySuffix)) return false;
    name.remove_suffix(kTemporarySuffix.size());
    // Read from the right, as the original name may itself contain dots: ".A.TXT.812.0.tmp" loses
    // ".tmp", "0" and "812", which leaves ".A.TXT".
    for (int field = 0; field < 2; ++field) {
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || !all_digits(name.substr(dot + 1))) return false;
        name = name.substr(0, dot);
    }
    return name.size() > 1;
}

// "~STGnnnn.TMP", n hexadecimal.
bool is_storage_save_name(std::string_view name) {
    // The length is tested first so that the fixed substr positions are within the name.
    if (name.size() != 12 || !same_without_case(name.substr(0, 4), "~STG") || !same_without_case(name.substr(8), ".TMP"))
        return false;
    const std::string_view number = name.substr(4, 4);
    return std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Takes the file away when no process holds it open for writing any more.
void remove_if_abandoned(const fs::path& path) {
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a FIFO with a matching
    // name from stalling the sweep.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    // This fails at once while a writer holds its shared lock. The kernel drops that lock when the
    // writer's last descriptor closes, even if the process was killed.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    if (::unlink(path.c_str()) == 0) forget_attributes(status);
}

}  // namespace

void mark_in_progress(int fd) { ::flock(fd, LOCK_SH | LOCK_NB); }

int replace_host_file(const fs::path& host, std::string_view bytes) {
    Predecessor old;
    if (int error = inspect(host, old); error != 0) return error;
    if (switched_off(faults().write_open_successes)) return EACCES;
    const mode_t mode = old.exists ? (old.status.st_mode & 07777) : kNewFileMode;
    // Declared before the descriptor, so on an early return the file is closed first and unlinked
    // afterwards.
    TemporaryFile temporary(temporary_name_beside(host));
    // O_EXCL refuses an existing name instead of truncating a file that someone else made.
    UniqueFd out(::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (out.get() < 0) {
        temporary.release();  // never made: nothing of another's to remove
        return errno;
    }
    mark_in_progress(out.get());
    if (old.exists) ::fchmod(out.get(), mode);  // the umask must not narrow an existing file's mode
    if (int error = write_all(out.get(), bytes); error != 0) return error;
    if (int error = flush(out.get()); error != 0) return error;
    // Renamed while still open, so that no sweep takes it for a leftover.
    if (int error = rename_over(temporary.path(), host); error != 0) return error;
    // The temporary name is gone once the rename succeeds, and nothing after this point is
    // reported as an error.
    temporary.release();
    sync_directory(host.parent_path());
    hand_over_attributes(host, old);
    return 0;
}

// Unlike replace_host_file(), this leaves the source file where it is on failure; cleaning it up
// is up to the caller or a later sweep.
int rename_host_file_over(const fs::path& finished, const fs::path& target) {
    Predecessor old;
    if (int error = inspect(target, old); error != 0) return error;
    UniqueFd fd(::open(finished.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return EINVAL;
    mark_in_progress(fd.get());
    if (old.exists) ::fchmod(fd.get(), old.status.st_mode & 07777);
    // fsync works on the file rather than on this descriptor's own writes, so a read-only
    // descriptor also flushes what was written earlier through another.
    if (int error = flush(fd.get()); error != 0) return error;
    if (int error = rename_over(finished, target); error != 0) return error;
    sync_directory(target.parent_path());
    hand_over_attributes(target, old);
    return 0;
}

bool is_unfinished_write_name(std::string_view name) {
    return is_replacement_name(name) || is_storage_save_name(name) || same_without_case(name, "~WWSAVE.TMP");
}

void remove_unfinished_writes(const fs::path& directory) {
    std::error_code error;
    fs::recursive_directory_iterator it(directory, fs::directory_options::skip_permission_denied, error), end;
    for (; !error && it != end; it.increment(error)) {
        if (it.depth() >= kDeepestSweep) it.disable_recursion_pending();
        // Kept apart from the loop's error, so an entry whose type cannot be read is skipped
        // without ending the sweep.
        std::error_code kind_error;
        // is_regular_file() follows links, hence the separate symlink test.
        if (!it->is_regular_file(kind_error) || it->is_symlink(kind_error)) continue;
        if (is_unfinished_write_name(it->path().filename().string())) remove_if_abandoned(it->path());
    }
}

}  // namespace plat::dos

namespace plat {

int write_host_file(const std::filesystem::path& path, std::string_view bytes) {
    return dos::replace_host_file(path, bytes);
}

}  // namespace plat
