// VELMDOS's exports and its exit procedure. TIMEFORMATDATE and
// TIMEFORMATTIME are DATIMO's, imported by ordinal.
#include <algorithm>

#include "copy_file.h"
#include "datimo/datimo.h"
#include "dos_byte_reader.h"
#include "dos_copy_services.h"
#include "exe_description.h"
#include "file_stamp.h"
#include "velmdos/velmdos.h"
#include "win16/kernel.h"

namespace {

// The short date with leading zeros on day and month; hours, minutes and
// seconds by the user's settings (2 is no time flag: the settings' clock,
// seconds shown).
constexpr WORD kFileDateFlags = DATIMO_SHORTDATE | DATIMO_SHORT_TWODIGITS;
constexpr WORD kFileTimeFlags = 2;

// The record handed to DATIMO, one for all callers, filled on each request.
DATETIMERECORD g_file_time;

// A failed open may come without a code, and passing its 0 on would read as success.
WORD error_or(WORD error, WORD fallback) { return error != 0 ? error : fallback; }

}  // namespace

extern "C" {

// Nothing is held that would need giving back; 1 reports success.
int WEP(int exit_type) { return 1; }

WORD VELMDOS_COPYFILE(LPCSTR source, LPCSTR target, WORD keep) {
    // The source is tested first, so when both are null the answer is that the source was not
    // opened.
    if (!source) return VELMDOS_COPY_SOURCE_NOT_OPENED;
    if (!target) return VELMDOS_COPY_TARGET_NOT_CREATED;
    velmdos::DosCopyServices services;
    return static_cast<WORD>(velmdos::copy_file(services, source, target, keep != 0));
}

WORD VELMDOS_GETFILEATTRIB(LPCSTR path, LPWORD attributes) {
    UINT found = 0;
    const WORD error = path ? static_cast<WORD>(_dos_getfileattr(path, &found)) : ERROR_INVALID_PARAMETER;
    // A failure stores 0, so a caller that ignores the result does not work with an old value.
    if (attributes) *attributes = error == 0 ? static_cast<WORD>(found) : 0;
    return error;
}

WORD VELMDOS_SETFILEATTRIB(LPCSTR path, WORD attributes) {
    if (!path) return ERROR_INVALID_PARAMETER;
    return static_cast<WORD>(_dos_setfileattr(path, attributes));
}

WORD VELMDOS_GETFILEDATETIME(LPCSTR path, LPSTR date_text, LPSTR time_text) {
    if (!path) return ERROR_INVALID_PARAMETER;
    OFSTRUCT of{};
    // Sharing denies nothing, so a file that another program has open can still be looked at where
    // that program permits it.
    const HFILE file = OpenFile(path, &of, OF_READ | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR) return error_or(of.nErrCode, ERROR_FILE_NOT_FOUND);
    UINT date = 0, time = 0;
    const WORD error = static_cast<WORD>(_dos_getftime(file, &date, &time));
    // Closed before the error is tested, so both ways out give the handle back.
    _lclose(file);
    if (error != 0) return error;

    // g_file_time is shared, so nothing may refill it between here and the second format call.
    velmdos::unpack_stamp(static_cast<WORD>(date), static_cast<WORD>(time), g_file_time);
    char text[DATIMO_DATE_ROOM] = {};
    // DATIMO writes into a local buffer of its own room, and the copy is then cut to VELMDOS's
    // room, which the caller's buffer must have. Either text may be left out by passing null.
    if (date_text) lstrcpyn(date_text, TIMEFORMATDATE(text, &g_file_time, kFileDateFlags), VELMDOS_DATE_ROOM);
    char clock[DATIMO_TIME_ROOM] = {};
    if (time_text) lstrcpyn(time_text, TIMEFORMATTIME(clock, &g_file_time, kFileTimeFlags), VELMDOS_TIME_ROOM);
    return 0;
}

WORD VELMDOS_GETDEFFILESTUFF(LPCSTR path, LPSTR description) {
    if (!path || !description) return 0;
    velmdos::ExeDescription result;
    OFSTRUCT of{};
    const HFILE file = OpenFile(path, &of, OF_READ | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR) {
        result = velmdos::describe_unopened(path);
    } else {
        velmdos::DosByteReader reader(file);
        // The reader works through the open handle, so the description has to be complete before
        // the file is closed.
        result = velmdos::describe_executable(reader, path);
        _lclose(file);
    }
    lstrcpyn(description, result.text.c_str(), VELMDOS_DESCRIPTION_ROOM);
    return result.described ? 1 : 0;
}

// MAKELONG takes the low word first: minor low, major high. VELMFILE tests the high word when it
// loads.
DWORD VELMDOS_GETVERSION() { return static_cast<DWORD>(MAKELONG(VELMDOS_VERSION_MINOR, VELMDOS_VERSION_MAJOR)); }

DWORD VELMDOS_GETDISKFREESPACE(WORD drive) {
    diskfree_t space{};
    // An error also answers 0, so a caller cannot tell a missing drive from a full one.
    if (_dos_getdiskfree(drive, &space) != 0) return 0;
    // Widening the first factor makes the whole product 64 bits wide. In 32 bits exactly 4 GiB
    // would wrap to 0 and look like a full disk; here it is capped at 4294967295.
    const unsigned long long bytes = static_cast<unsigned long long>(space.avail_clusters) *
                                     space.sectors_per_cluster * space.bytes_per_sector;
    return static_cast<DWORD>(std::min<unsigned long long>(bytes, 0xFFFFFFFFull));
}

}  // extern "C"
