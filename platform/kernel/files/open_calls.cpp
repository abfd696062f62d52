// OpenFile, _lopen and _lcreat.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "attributes.h"
#include "dos_time.h"
#include "host_errors.h"
#include "open_files.h"
#include "win16/kernel/files.h"

namespace plat::dos {
namespace {

constexpr WORD kCreatableAttributes = _A_RDONLY | _A_HIDDEN | _A_SYSTEM;

// REPORT.TXT is bare, while C:REPORT.TXT and SUB\REPORT.TXT are not, since a drive or directory
// already says where to look.
bool bare_name(const char* name) { return std::strpbrk(name, ":\\/") == nullptr; }

void copy_path(char* buffer, const std::string& text) {
    // Longer text is cut to leave room for the terminator.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(OFS_MAXPATHNAME - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// Where OpenFile finds a bare name that it opens: the current directory,
// then the Windows directory, then the system directory.
std::optional<ResolvedPath> search_bare_name(const char* name, WORD& error) {
    auto here = resolve(name, error);
    if (here && identity_of(here->host)) return here;
    for (const char* directory : {"C:\\WINDOWS\\", "C:\\WINDOWS\\SYSTEM\\"}) {
        // Errors from the two fallback directories are dropped, so a miss is reported in terms of
        // the current directory.
        WORD ignored = 0;
        const std::string candidate = std::string(directory) + name;
        if (auto found = resolve(candidate.c_str(), ignored); found && identity_of(found->host)) return found;
    }
    // Either the name did not resolve and error is set, or it resolved to a file that does not
    // exist, and the later open or existence test reports that.
    return here;
}

void store_stamp(OFSTRUCT& of, DosStamp stamp) {
    // Date first, then time, each with its low byte first: a date of 0x1A2B is stored as 2B 1A.
    of.reserved[0] = LOBYTE(stamp.date);
    of.reserved[1] = HIBYTE(stamp.date);
    of.reserved[2] = LOBYTE(stamp.time);
    of.reserved[3] = HIBYTE(stamp.time);
}

void record_stamp(OFSTRUCT& of, HFILE file) {
    UINT date = 0;
    UINT time = 0;
    if (_dos_getftime(file, &date, &time) == 0) store_stamp(of, {date, time});
}

HFILE fail(OFSTRUCT& of, WORD error) {
    of.nErrCode = error;
    set_last_error(error);
    return HFILE_ERROR;
}

// Works from szPathName, so open_file must have filled it in before. _unlink leaves its reason in
// the last error, which fail then copies into the record. Success is 1, not a handle.
HFILE delete_file(OFSTRUCT& of) { return _unlink(of.szPathName) == 0 ? 1 : fail(of, last_error()); }

// Only a question: it holds nothing open, so share modes do not hide an
// existing file.
HFILE test_existence(const ResolvedPath& path, OFSTRUCT& of) {
    struct stat status {};
    if (::stat(path.host.c_str(), &status) != 0) return fail(of, dos_error_from_errno(errno, path.host));
    if (S_ISDIR(status.st_mode) || ::access(path.host.c_str(), R_OK) != 0) return fail(of, ERROR_ACCESS_DENIED);
    store_stamp(of, dos_stamp_of(status.st_mtime));
    const HFILE next = file_table().next_handle();
    // No file is opened, so the number returned is not a usable handle. With no next handle to
    // name, the first one stands in, because HFILE_ERROR would tell the caller that the file is
    // missing.
    return next == HFILE_ERROR ? FileTable::kFirstHandle : next;
}

// Handles plain opens and OF_CREATE, with or without OF_EXIST. The stamp is read through the
// handle, so it has to be recorded before the OF_EXIST close; after that close the returned number
// no longer refers to an open file.
HFILE open_or_create(const ResolvedPath& path, OpenRequest request, OFSTRUCT& of, UINT style) {
    if ((style & OF_CREATE) != 0) {
        request.creation = Creation::CreateOrTruncate;
        if (request.access == READ) request.access = READ_WRITE;
    }
    WORD error = 0;
    const HFILE file = open_resolved(path, request, error);
    if (file == HFILE_ERROR) return fail(of, error);
    record_stamp(of, file);
    // OF_CREATE with OF_EXIST makes the file and closes it again.
    if ((style & OF_EXIST) != 0) _lclose(file);
    return file;
}

HFILE open_file(const char* name, OFSTRUCT& of, UINT style) {
    of.cBytes = sizeof(OFSTRUCT);
    of.nErrCode = 0;
    WORD error = 0;
    auto request = request_of_mode(style, error);
    if (!request) return fail(of, error);

    // Only calls that need an existing file to open or test search the Windows directories. Parse,
    // delete and create take a bare name in the current directory, so a delete cannot reach a file
    // of the same name in C:\WINDOWS.
    const bool opens = (style & (OF_PARSE | OF_DELETE | OF_CREATE)) == 0;
    auto path = (opens && name != nullptr && bare_name(name)) ? search_bare_name(name, error) : resolve(name, error);
    if (!path) {
        WORD ignored = 0;
        if (name != nullptr) {
            // A name that parses but does not resolve still lands in szPathName, so the caller can
            // show which path failed.
            if (auto parsed = parse_path(name, Wildcards::Refused, ignored)) copy_path(of.szPathName, parsed->text());
        }
        return fail(of, error);
    }
    copy_path(of.szPathName, path->dos.text());
    of.fFixedDisk = path->drive->removable ? 0 : 1;

    // The order settles combined styles: OF_PARSE wins over everything, then OF_DELETE. OF_EXIST
    // alone only tests, but together with OF_CREATE it goes on to open_or_create.
    if ((style & OF_PARSE) != 0) return 0;
    if ((style & OF_DELETE) != 0) return delete_file(of);
    if ((style & (OF_EXIST | OF_CREATE)) == OF_EXIST) return test_existence(*path, of);
    return open_or_create(*path, *request, of, style);
}

HFILE open_by_path(LPCSTR path, const OpenRequest& request) {
    WORD error = 0;
    auto resolved = resolve(path, error);
    HFILE file = resolved ? open_resolved(*resolved, request, error) : HFILE_ERROR;
    if (file == HFILE_ERROR) set_last_error(error);
    return file;
}

}  // namespace
}  // namespace plat::dos

HFILE OpenFile(LPCSTR file_name, LPOFSTRUCT of, UINT style) {
    if (of == nullptr) {
        plat::dos::set_last_error(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    const char* name = file_name;
    // The name may sit in the record that receives the result.
    char reopened[OFS_MAXPATHNAME];
    // With OF_REOPEN the file_name argument is ignored. The copy keeps the name apart from
    // szPathName, which open_file overwrites.
    if ((style & OF_REOPEN) != 0) {
        std::memcpy(reopened, of->szPathName, sizeof reopened);
        // Ends the name even when the record came in without a terminator.
        reopened[OFS_MAXPATHNAME - 1] = '\0';
        name = reopened;
    }
    return plat::dos::open_file(name, *of, style);
}

HFILE _lopen(LPCSTR path, int mode) {
    WORD error = 0;
    auto request = plat::dos::request_of_mode(static_cast<UINT>(mode), error);
    // 0x0073 is the access bits 0x0003 plus the share bits 0x0070. request_of_mode ignores other
    // bits, so they are refused here: 0x0042 passes, 0x0142 does not.
    if (!request || (static_cast<UINT>(mode) & ~0x0073u) != 0) {
        plat::dos::set_last_error(ERROR_INVALID_ACCESS);
        return HFILE_ERROR;
    }
    return plat::dos::open_by_path(path, *request);
}

HFILE _lcreat(LPCSTR path, int attribute) {
    // Any bit besides read-only, hidden and system is refused before the path is looked at, so an
    // existing file is not truncated by a bad request.
    if ((attribute & ~plat::dos::kCreatableAttributes) != 0) {
        plat::dos::set_last_error(ERROR_ACCESS_DENIED);
        return HFILE_ERROR;
    }
    plat::dos::OpenRequest request;
    request.access = READ_WRITE;
    request.creation = plat::dos::Creation::CreateOrTruncate;
    request.attributes = static_cast<WORD>(attribute);
    return plat::dos::open_by_path(path, request);
}
