/*
 * Opens host files for the DOS file calls and enters them in the shared file table. A mode word is
 * first split into an OpenRequest; a resolved path is then checked against the file on disk and
 * the files already open, and only after that does the host open run. This order matters because a
 * creating open truncates the file at once. Failures come back through the error argument, and
 * setting the last DOS error is left to the caller.
 */
#include "open_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "attributes.h"
#include "file_replacement.h"
#include "host_errors.h"
#include "platform/faults.h"
#include "win16/kernel/files.h"

namespace plat::dos {

namespace {

constexpr UINT kAccessMask = 0x0003;
constexpr UINT kShareMask = 0x0070;
constexpr mode_t kNewFileMode = 0666;

int host_flags(const OpenRequest& request) {
    int flags = O_CLOEXEC;
    switch (request.access) {
    case WRITE: flags |= O_WRONLY; break;
    case READ_WRITE: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (request.creation == Creation::CreateOrTruncate) flags |= O_CREAT | O_TRUNC;
    return flags;
}

// The checks DOS makes before it touches the file: no directory, no write
// to a read-only file, no clash with the share modes of open files.
WORD check_existing(const struct stat& status, const OpenRequest& request) {
    if (S_ISDIR(status.st_mode)) return ERROR_ACCESS_DENIED;
    // Truncating changes the file, so a create counts as a write whatever access it asks for.
    const bool writes = request.access != READ || request.creation == Creation::CreateOrTruncate;
    if (writes && host_read_only(status)) return ERROR_ACCESS_DENIED;
    if (file_table().conflicts({status.st_dev, status.st_ino}, request.access, request.share))
        return ERROR_SHARING_VIOLATION;
    return 0;
}

}  // namespace

std::optional<OpenRequest> request_of_mode(UINT mode, WORD& error) {
    OpenRequest request;
    request.access = static_cast<int>(mode & kAccessMask);
    request.share = static_cast<int>(mode & kShareMask);
    // Access 3 and share values above 0x40, such as 0x50, are refused. Bits outside the two masks
    // are ignored, which lets OpenFile pass its whole style word.
    if (request.access > READ_WRITE || request.share > static_cast<int>(OF_SHARE_DENY_NONE)) {
        error = ERROR_INVALID_ACCESS;
        return std::nullopt;
    }
    return request;
}

std::optional<FileIdentity> identity_of(const std::filesystem::path& host) {
    struct stat status {};
    if (::stat(host.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

HFILE open_resolved(const ResolvedPath& path, const OpenRequest& request, WORD& error) {
    // Checked before the host open, so that a create does not empty a file for which no handle is
    // left.
    if (file_table().full()) {
        error = ERROR_TOO_MANY_OPEN_FILES;
        return HFILE_ERROR;
    }
    if (path.dos.is_root()) {
        error = ERROR_ACCESS_DENIED;
        return HFILE_ERROR;
    }
    struct stat status {};
    const bool exists = ::stat(path.host.c_str(), &status) == 0;
    if (exists) {
        if ((error = check_existing(status, request)) != 0) return HFILE_ERROR;
    } else if (request.creation == Creation::OpenExisting) {
        // errno still comes from the failed stat. For a create that failure is no error yet, as
        // the open below makes the file or reports why it cannot.
        error = dos_error_from_errno(errno, path.host);
        return HFILE_ERROR;
    }
    const bool writes = request.access != READ || request.creation == Creation::CreateOrTruncate;
    if (writes && !Faults::take(faults().write_open_successes)) {
        error = ERROR_ACCESS_DENIED;
        return HFILE_ERROR;
    }

    UniqueFd fd(::open(path.host.c_str(), host_flags(request), kNewFileMode));
    // The second look at the file is needed because a newly created one had no device and inode at
    // the first stat.
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
        error = dos_error_from_errno(errno, path.host);
        return HFILE_ERROR;
    }
    if (writes) mark_in_progress(fd.get());
    if (request.creation == Creation::CreateOrTruncate) {
        // A new file's attributes, archive among them, as DOS gives them.
        if (WORD failed = write_attributes(path.host, request.attributes | _A_ARCH); failed != 0) {
            error = failed;
            return HFILE_ERROR;
        }
    }

    auto entry = std::make_unique<OpenFileEntry>();
    entry->fd = std::move(fd);
    entry->host = path.host;
    entry->drive = path.dos.drive;
    // Later share checks, deletes and renames find the open file by this pair, not by its name.
    entry->identity = {status.st_dev, status.st_ino};
    entry->access = request.access;
    entry->share = request.share;
    return file_table().add(std::move(entry));
}

}  // namespace plat::dos
