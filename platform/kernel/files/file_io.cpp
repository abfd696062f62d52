// Reading, writing, seeking and closing open files, and their date and time.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "attributes.h"
#include "dos_path.h"
#include "dos_time.h"
#include "file_table.h"
#include "host_errors.h"
#include "platform/faults.h"
#include "win16/kernel/files.h"

namespace plat::dos {
namespace {

constexpr LONG kFailed = HFILE_ERROR;

LONG failed(WORD error) {
    set_last_error(error);
    return kFailed;
}

OpenFileEntry* open_entry(HFILE file) {
    OpenFileEntry* entry = file_table().find(file);
    if (entry == nullptr) fail_with(ERROR_INVALID_HANDLE);
    return entry;
}

// A file on a removable disk that has been taken out is out of reach
// until the disk is back.
bool disk_present(const OpenFileEntry& entry) {
    // Only a removable disk can go while a file on it is open; a fixed
    // drive needs no look at the host for every read and write.
    if (const Drive* drive = drives().find(entry.drive); drive != nullptr && !drive->removable) return true;
    WORD error = 0;
    if (ready_drive(entry.drive, error) != nullptr) return true;
    set_last_error(error);
    return false;
}

LONG read_bytes(HFILE file, void* buffer, LONG count) {
    OpenFileEntry* entry = open_entry(file);
    if (entry == nullptr) return kFailed;
    if (entry->access == WRITE) return failed(ERROR_ACCESS_DENIED);
    if (!disk_present(*entry)) return kFailed;
    if (count < 0 || (buffer == nullptr && count > 0)) return failed(ERROR_INVALID_PARAMETER);
    auto* bytes = static_cast<char*>(buffer);
    LONG done = 0;
    while (done < count) {
        const ssize_t got = ::read(entry->fd.get(), bytes + done, static_cast<std::size_t>(count - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(ERROR_READ_FAULT);
        if (got == 0) break;
        done += static_cast<LONG>(got);
    }
    return done;
}

// The bytes a write may still put on the disk, as the disk-full switch has it.
std::uint64_t room_on_disk(std::uint64_t wanted) {
    const auto& left = faults().disk_bytes_left;
    return left ? std::min(wanted, *left) : wanted;
}

// A write of 0 bytes sets the end of the file to the current position.
LONG truncate_here(OpenFileEntry& entry) {
    const off_t position = ::lseek(entry.fd.get(), 0, SEEK_CUR);
    if (position < 0 || ::ftruncate(entry.fd.get(), position) != 0)
        return failed(dos_error_from_errno(errno, entry.host));
    entry.written = true;
    return 0;
}

LONG write_bytes(HFILE file, const void* buffer, LONG count) {
    OpenFileEntry* entry = open_entry(file);
    if (entry == nullptr) return kFailed;
    if (entry->access == READ) return failed(ERROR_ACCESS_DENIED);
    if (!disk_present(*entry)) return kFailed;
    if (count < 0 || (buffer == nullptr && count > 0)) return failed(ERROR_INVALID_PARAMETER);
    if (count == 0) return truncate_here(*entry);
    if (!Faults::take(faults().write_successes)) return failed(ERROR_WRITE_FAULT);

    const auto allowed = static_cast<LONG>(room_on_disk(static_cast<std::uint64_t>(count)));
    const auto* bytes = static_cast<const char*>(buffer);
    LONG done = 0;
    while (done < allowed) {
        const ssize_t put = ::write(entry->fd.get(), bytes + done, static_cast<std::size_t>(allowed - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A full disk takes what fits and reports the count it took.
            if (put < 0 && errno != ENOSPC && errno != EDQUOT && done == 0)
                return failed(dos_error_from_errno(errno, entry->host));
            break;
        }
        done += static_cast<LONG>(put);
    }
    if (auto& left = faults().disk_bytes_left) *left -= static_cast<std::uint64_t>(done);
    if (done < count) set_last_error(ERROR_HANDLE_DISK_FULL);
    entry->written = true;
    return done;
}

// Win16 byte counts of _lread and _lwrite are 16-bit; HFILE_ERROR reads as
// 0xFFFF there.
UINT as_short_count(LONG count) { return count == kFailed ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(count); }

}  // namespace
}  // namespace plat::dos

using namespace plat::dos;

UINT _lread(HFILE file, LPVOID buffer, UINT count) { return as_short_count(read_bytes(file, buffer, count)); }

UINT _lwrite(HFILE file, LPCSTR buffer, UINT count) { return as_short_count(write_bytes(file, buffer, count)); }

LONG _hread(HFILE file, LPVOID buffer, LONG count) { return read_bytes(file, buffer, count); }

LONG _hwrite(HFILE file, LPCSTR buffer, LONG count) { return write_bytes(file, buffer, count); }

LONG _llseek(HFILE file, LONG offset, int origin) {
    OpenFileEntry* entry = open_entry(file);
    if (entry == nullptr) return kFailed;
    off_t base = 0;
    switch (origin) {
    case 0: break;
    case 1: base = ::lseek(entry->fd.get(), 0, SEEK_CUR); break;
    case 2: base = ::lseek(entry->fd.get(), 0, SEEK_END); break;
    default: return failed(ERROR_INVALID_FUNCTION);
    }
    const off_t target = base + offset;
    if (base < 0 || target < 0 || target > std::numeric_limits<LONG>::max())
        return failed(ERROR_SEEK);
    if (::lseek(entry->fd.get(), target, SEEK_SET) < 0) return failed(ERROR_SEEK);
    return static_cast<LONG>(target);
}

HFILE _lclose(HFILE file) {
    std::unique_ptr<OpenFileEntry> entry = file_table().remove(file);
    if (!entry) return static_cast<HFILE>(failed(ERROR_INVALID_HANDLE));
    const bool written = entry->written;
    const std::filesystem::path host = entry->host;
    entry.reset();
    if (written) mark_archive(host);
    return 0;
}

UINT _dos_getftime(HFILE file, UINT* date, UINT* time) {
    OpenFileEntry* entry = open_entry(file);
    if (entry == nullptr) return ERROR_INVALID_HANDLE;
    if (date == nullptr || time == nullptr) return fail_with(ERROR_INVALID_PARAMETER);
    struct stat status {};
    if (::fstat(entry->fd.get(), &status) != 0) return fail_with(dos_error_from_errno(errno, entry->host));
    const DosStamp stamp = dos_stamp_of(status.st_mtime);
    *date = stamp.date;
    *time = stamp.time;
    return 0;
}

UINT _dos_setftime(HFILE file, UINT date, UINT time) {
    OpenFileEntry* entry = open_entry(file);
    if (entry == nullptr) return ERROR_INVALID_HANDLE;
    auto when = time_of({date, time});
    if (!when) return fail_with(ERROR_INVALID_PARAMETER);
    const struct timespec times[2] = {{0, UTIME_OMIT}, {*when, 0}};
    if (::futimens(entry->fd.get(), times) != 0) return fail_with(dos_error_from_errno(errno, entry->host));
    return 0;
}
