// Current drives and directories of a task, and making and removing
// directories.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "attributes.h"
#include "dos_path.h"
#include "host_errors.h"
#include "platform/system.h"
#include "win16/kernel/files.h"

using namespace plat::dos;

namespace {

constexpr int kNoDirectory = -1;
constexpr mode_t kNewDirectoryMode = 0777;

int failed(WORD error) {
    set_last_error(error);
    return kNoDirectory;
}

char* copy_directory(char* buffer, int size, const std::string& text) {
    // The text needs one byte more than its length for the terminating zero: "C:\WIN" has 6
    // characters, so a size of 6 is refused and 7 is enough.
    if (buffer == nullptr || size <= 0 || text.size() >= static_cast<std::size_t>(size)) {
        set_last_error(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::memcpy(buffer, text.data(), text.size() + 1);
    return buffer;
}

bool host_directory(const std::filesystem::path& host) {
    struct stat status {};
    return ::stat(host.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether `path` is the current directory of a task on its drive.
bool someones_current_directory(const DosPath& path) {
    // Drops the "C:\" in front, the same cut set_current_directory makes before it stores a
    // directory. Both sides are upper case from text(), so a plain comparison is enough. A current
    // directory further down does not match.
    const std::string below_root = path.text().substr(3);
    for (plat::Task* task : plat::system().scheduler().tasks()) {
        if (task->current_dirs[static_cast<std::size_t>(path.drive - 'A')] == below_root) return true;
    }
    return false;
}

}  // namespace

int _getdrive() { return current_drive_number() + 1; }

int _chdrive(int drive) {
    // Callers count drives from 1 and the task from 0: drive 3 is looked up as 'C' and stored as
    // 2.
    if (drive < 1 || drive > 26 || drives().find(static_cast<char>('A' + drive - 1)) == nullptr)
        return failed(ERROR_INVALID_DRIVE);
    set_current_drive(drive - 1);
    return 0;
}

char* _getdcwd(int drive, char* buffer, int size) {
    // Drive 0 stands for the current one. A negative argument stays negative and fails the range
    // check.
    const int number = drive == 0 ? current_drive_number() : drive - 1;
    if (number < 0 || number >= 26 || drives().find(static_cast<char>('A' + number)) == nullptr) {
        set_last_error(ERROR_INVALID_DRIVE);
        return nullptr;
    }
    std::string text{static_cast<char>('A' + number), ':', '\\'};
    text += current_directory(number);
    return copy_directory(buffer, size, text);
}

char* _getcwd(char* buffer, int size) { return _getdcwd(0, buffer, size); }

int _chdir(LPCSTR path) {
    WORD error = 0;
    auto resolved = resolve(path, error);
    if (!resolved) return failed(error);
    // resolve also succeeds for names that do not exist yet, so the directory has to be checked on
    // the host.
    if (!host_directory(resolved->host)) return failed(ERROR_PATH_NOT_FOUND);
    // Changes the directory kept for the drive in the path. The current drive stays the same, even
    // when the path names another one.
    set_current_directory(resolved->dos.drive - 'A', resolved->dos);
    return 0;
}

int _mkdir(LPCSTR path) {
    WORD error = 0;
    auto resolved = resolve(path, error);
    if (!resolved) return failed(error);
    if (resolved->dos.is_root()) return failed(ERROR_ACCESS_DENIED);
    // Components not found on the host come out of resolve in upper case, so making "newdir"
    // creates NEWDIR.
    if (::mkdir(resolved->host.c_str(), kNewDirectoryMode) != 0) {
        // DOS answers "access denied" for a name that is taken.
        return failed(errno == EEXIST ? ERROR_ACCESS_DENIED : dos_error_from_errno(errno, resolved->host));
    }
    return 0;
}

int _rmdir(LPCSTR path) {
    WORD error = 0;
    auto resolved = resolve(path, error);
    if (!resolved) return failed(error);
    if (resolved->dos.is_root()) return failed(ERROR_ACCESS_DENIED);
    if (!host_directory(resolved->host)) return failed(ERROR_PATH_NOT_FOUND);
    if (someones_current_directory(resolved->dos)) return failed(ERROR_CURRENT_DIRECTORY);
    // Device and inode are needed after the removal, when the path no longer leads to them.
    struct stat status {};
    ::stat(resolved->host.c_str(), &status);
    if (::rmdir(resolved->host.c_str()) != 0) {
        // A directory that still holds entries is "access denied" too.
        return failed(errno == ENOTEMPTY || errno == EEXIST ? ERROR_ACCESS_DENIED
                                                            : dos_error_from_errno(errno, resolved->host));
    }
    // Comes after a successful rmdir, since a directory that stays must keep its attributes.
    forget_attributes(status);
    return 0;
}
