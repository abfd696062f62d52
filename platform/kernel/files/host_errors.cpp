/*
 * Maps the errno of a failed host call to a DOS error number and records such numbers as the last
 * error. An errno without a case of its own becomes access denied.
 */
#include "host_errors.h"

#include <cerrno>
#include <system_error>

#include "win16/kernel/files.h"

namespace plat::dos {

WORD dos_error_from_errno(int host_errno, const std::filesystem::path& host) {
    switch (host_errno) {
    case ENOENT: {
        std::error_code ec;
        // With ec the check does not throw; a parent that cannot be examined counts as missing and
        // gives path not found.
        return std::filesystem::is_directory(host.parent_path(), ec) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOSPC:
    case EDQUOT: return ERROR_HANDLE_DISK_FULL;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EIO: return ERROR_READ_FAULT;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return ERROR_ACCESS_DENIED;
    }
}

WORD fail_with(WORD error) {
    set_last_error(error);
    return error;
}

}  // namespace plat::dos
