// Whole-file saves of DOS callers.
#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "dos_path.h"
#include "file_replacement.h"
#include "file_table.h"
#include "host_errors.h"
#include "win16/kernel/files.h"

namespace plat::dos {
namespace {

WORD dos_error_of_write(int host_errno, const std::filesystem::path& host) {
    // The general mapping takes EIO for a read fault; in a save it means that writing failed.
    return host_errno == EIO ? ERROR_WRITE_FAULT : dos_error_from_errno(host_errno, host);
}

// A file that the platform holds open is not replaced under its holder.
WORD check_not_open(const ResolvedPath& path) {
    struct stat status {};
    // A path that cannot be examined counts as not open, so a save to a new name passes.
    if (::stat(path.host.c_str(), &status) != 0) return 0;
    return file_table().is_open({status.st_dev, status.st_ino}) ? ERROR_SHARING_VIOLATION : 0;
}

}  // namespace

UINT replace_file(LPCSTR path, const void* bytes, DWORD size) {
    // Null bytes are accepted with size 0 and give empty content.
    if (bytes == nullptr && size > 0) return fail_with(ERROR_INVALID_PARAMETER);
    WORD error = 0;
    auto target = resolve(path, error);
    if (!target) return fail_with(error);
    if (target->dos.is_root()) return fail_with(ERROR_ACCESS_DENIED);
    if ((error = check_not_open(*target)) != 0) return fail_with(error);
    const std::string_view content(static_cast<const char*>(bytes), bytes == nullptr ? 0 : size);
    if (int failed = replace_host_file(target->host, content); failed != 0)
        return fail_with(dos_error_of_write(failed, target->host));
    return 0;
}

// Unlike _rename, this accepts an existing target, and it returns the DOS error itself instead of
// -1.
UINT rename_over(LPCSTR finished, LPCSTR target) {
    WORD error = 0;
    auto from = resolve(finished, error);
    if (!from) return fail_with(error);
    auto to = resolve(target, error);
    if (!to) return fail_with(error);
    if (from->dos.drive != to->dos.drive) return fail_with(ERROR_NOT_SAME_DEVICE);
    if (from->dos.is_root() || to->dos.is_root()) return fail_with(ERROR_ACCESS_DENIED);
    // Both ends are checked, since the rename takes the name from one file and replaces the other.
    // The first error found is the one reported.
    if ((error = check_not_open(*from)) != 0 || (error = check_not_open(*to)) != 0) return fail_with(error);
    // ENOENT is looked up against the source, so its directory decides between file not found and
    // path not found; other failures are looked up against the target.
    if (int failed = rename_host_file_over(from->host, to->host); failed != 0)
        return fail_with(dos_error_of_write(failed, failed == ENOENT ? from->host : to->host));
    return 0;
}

}  // namespace plat::dos
