// DATIMO's exports, its start routine and its exit procedure. The library
// has one copy of its settings and names for all its callers.
#include <string>

#include "datimo/datimo.h"
#include "date_text.h"
#include "intl_profile.h"
#include "short_date.h"
#include "time_text.h"
#include "version_text.h"
#include "win16/kernel.h"
#include "win16/kernel/calendar.h"

namespace {

struct Library {
    HINSTANCE instance = 0;
    datimo::International intl;
    // Derived from intl.short_date, so the two must change together; read_settings_and_names sets
    // both.
    datimo::ShortDatePicture short_picture;  // intl.short_date, read once
    datimo::DayMonthNames names;
};

// Built on first use, so it is there when LibMain stores the instance.
Library& library() {
    static Library the_library;
    return the_library;
}

// Settings always; names only while their first slot is empty, so they are
// read once per load.
void read_settings_and_names() {
    Library& lib = library();
    lib.intl = datimo::read_international_from_win_ini();
    lib.short_picture = datimo::ShortDatePicture::parse(lib.intl.short_date);
    if (!lib.names.loaded()) datimo::load_names_from(lib.instance, lib.names);
}

DATETIMERECORD now() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    DATETIMERECORD record{};
    record.second = local.wSecond;
    record.minute = local.wMinute;
    record.hour = local.wHour;
    record.day = local.wDay;
    // The system counts months from 1 and the record from 0, so January goes from 1 to 0.
    record.month = static_cast<WORD>(local.wMonth - 1);
    record.year = local.wYear;
    record.weekday = local.wDayOfWeek;
    return record;
}

// A short date is written straight into the caller's buffer from the picture parsed earlier,
// without building a string. Long dates, and calls with a null buffer, take the slower way through
// format_date and the bounded copy.
LPSTR write_date(LPSTR buffer, const DATETIMERECORD& record, WORD flags) {
    const Library& lib = library();
    if (buffer != nullptr && (flags & DATIMO_SHORTDATE)) {
        static_assert(datimo::kLongestShortDate < DATIMO_DATE_ROOM);
        // write_short_date gives back the length it wrote, which is where the terminating zero
        // goes. Nothing checks the room at run time; the assertion above keeps the longest text
        // and its zero within it.
        buffer[datimo::write_short_date(lib.short_picture, record, flags, buffer)] = '\0';
        return buffer;
    }
    return datimo::copy_to_buffer(datimo::format_date(lib.intl, lib.names, record, flags), buffer, DATIMO_DATE_ROOM);
}

LPSTR write_time(LPSTR buffer, const DATETIMERECORD& record, WORD flags) {
    return datimo::copy_to_buffer(datimo::format_time(library().intl, record, flags), buffer, DATIMO_TIME_ROOM);
}

}  // namespace

extern "C" {

int LibMain(HINSTANCE instance, WORD data_segment, WORD heap_size, LPSTR command_line) {
    // Must come first: the names are loaded from the string table of this instance.
    library().instance = instance;
    read_settings_and_names();
    return 1;
}

int WEP(int exit_type) {
    // Assigning an empty Library also clears the names, so loaded() turns false and a later start
    // reads them again.
    library() = Library{};
    return 1;
}

HINSTANCE GETDATIMOHINST() { return library().instance; }

LPSTR GETDATIMOVERSION(LPSTR buffer) {
    return datimo::copy_to_buffer(datimo::version_text(), buffer, DATIMO_VERSION_ROOM);
}

LPSTR TIMEGETCURDATE(LPSTR buffer, WORD flags) { return write_date(buffer, now(), flags); }

LPSTR TIMEGETCURTIME(LPSTR buffer, WORD flags) { return write_time(buffer, now(), flags); }

LPSTR TIMEFORMATDATE(LPSTR buffer, LPDATETIMERECORD record, WORD flags) {
    // A missing record gives an empty text instead of being read.
    if (!record) return datimo::copy_to_buffer("", buffer, DATIMO_DATE_ROOM);
    return write_date(buffer, *record, flags);
}

LPSTR TIMEFORMATTIME(LPSTR buffer, LPDATETIMERECORD record, WORD flags) {
    if (!record) return datimo::copy_to_buffer("", buffer, DATIMO_TIME_ROOM);
    return write_time(buffer, *record, flags);
}

// Lets callers pick up changed settings without reloading the library.
void TIMERESETINTERNATIONAL() { read_settings_and_names(); }

}  // extern "C"
