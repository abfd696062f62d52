// Deleting and renaming files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "attributes.h"
#include "dos_path.h"
#include "file_table.h"
#include "host_errors.h"
#include "platform/faults.h"
#include "win16/kernel/files.h"

using namespace plat::dos;

namespace {

constexpr int kFailed = -1;

int failed(WORD error) {
    set_last_error(error);
    return kFailed;
}

}  // namespace

int _unlink(LPCSTR path) {
    WORD error = 0;
    auto resolved = resolve(path, error);
    if (!resolved) return failed(error);
    struct stat status {};
    if (resolved->dos.is_root()) return failed(ERROR_ACCESS_DENIED);
    // This stat comes first because its result feeds the directory, read-only and open-file
    // checks, and forget_attributes still needs it once the name is gone.
    if (::stat(resolved->host.c_str(), &status) != 0) return failed(dos_error_from_errno(errno, resolved->host));
    if (S_ISDIR(status.st_mode) || host_read_only(status)) return failed(ERROR_ACCESS_DENIED);
    // The host would let an open file lose its name, so the refusal has to be made here. The
    // lookup goes by device and inode, so a file opened under another host name is found too.
    if (file_table().is_open({status.st_dev, status.st_ino})) return failed(ERROR_SHARING_VIOLATION);
    if (::unlink(resolved->host.c_str()) != 0) return failed(dos_error_from_errno(errno, resolved->host));
    forget_attributes(status);
    return 0;
}

int _rename(LPCSTR old_path, LPCSTR new_path) {
    WORD error = 0;
    auto from = resolve(old_path, error);
    if (!from) return failed(error);
    auto to = resolve(new_path, error);
    if (!to) return failed(error);
    if (from->dos.drive != to->dos.drive) return failed(ERROR_NOT_SAME_DEVICE);
    if (from->dos.is_root() || to->dos.is_root()) return failed(ERROR_ACCESS_DENIED);

    struct stat status {};
    if (::stat(from->host.c_str(), &status) != 0) return failed(dos_error_from_errno(errno, from->host));
    // A directory may go from C:\A\X to C:\A\Y, but not to C:\B\X; files may change directory
    // within the drive.
    if (S_ISDIR(status.st_mode) && from->dos.parent().text() != to->dos.parent().text())
        return failed(ERROR_ACCESS_DENIED);  // directories are renamed in place only
    if (file_table().is_open({status.st_dev, status.st_ino})) return failed(ERROR_SHARING_VIOLATION);
    struct stat target {};
    // lstat does not follow links, so even a dangling symbolic link counts as an existing target.
    if (::lstat(to->host.c_str(), &target) == 0) return failed(ERROR_ACCESS_DENIED);
    // errno still comes from the lstat above. Only a missing entry lets the rename go on.
    if (errno != ENOENT) return failed(dos_error_from_errno(errno, to->host));
    // The target's directory must exist, with the name given above it.
    if (::stat(to->host.parent_path().c_str(), &target) != 0 || !S_ISDIR(target.st_mode))
        return failed(ERROR_PATH_NOT_FOUND);
    if (!plat::Faults::take(plat::faults().rename_successes)) return failed(ERROR_ACCESS_DENIED);
    // RENAME_NOREPLACE covers a target that appears after the lstat check: the host then reports
    // EEXIST, which becomes access denied, the same answer that check gives.
    if (::renameat2(AT_FDCWD, from->host.c_str(), AT_FDCWD, to->host.c_str(), RENAME_NOREPLACE) != 0)
        return failed(errno == EEXIST ? ERROR_ACCESS_DENIED : dos_error_from_errno(errno, to->host));
    return 0;
}
