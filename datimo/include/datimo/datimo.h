// DATIMO's exports: dates and times as text, by the user's international
// settings. Callers include this header to call the library (through an
// import of their module definition) and to build the date-time record.
#pragma once

#include "win16/types.h"

// The record the two format functions read. The field order is that of the
// usual broken-down time record; the year may be full (1994) or counted from
// 1900 (94, 126).
struct DATETIMERECORD {
    WORD second;
    WORD minute;
    WORD hour;     // 0-23
    WORD day;      // day of the month, 1-31
    WORD month;    // 0-11
    WORD year;
    WORD weekday;  // 0 = Sunday
};
using LPDATETIMERECORD = DATETIMERECORD*;

// Date flags.
constexpr WORD DATIMO_SHORTDATE = 1;
// Short date: month and year only; long date: leave out the weekday.
constexpr WORD DATIMO_SHORT_MONTHYEAR = 2;
constexpr WORD DATIMO_LONG_NOWEEKDAY = 2;
// Short date: day and month only; long date: leave out the year.
constexpr WORD DATIMO_SHORT_DAYMONTH = 4;
constexpr WORD DATIMO_LONG_NOYEAR = 4;
// Short date: day and month always with two digits.
constexpr WORD DATIMO_SHORT_TWODIGITS = 8;

// Time flags.
constexpr WORD DATIMO_24HOUR = 1;
constexpr WORD DATIMO_NOSECONDS = 4;

// Room a caller gives for a date text and for a time text (with the
// terminating zero); no text written is longer.
constexpr int DATIMO_DATE_ROOM = 80;
constexpr int DATIMO_TIME_ROOM = 32;
constexpr int DATIMO_VERSION_ROOM = 16;

extern "C" {
HINSTANCE GETDATIMOHINST();
LPSTR GETDATIMOVERSION(LPSTR buffer);
LPSTR TIMEGETCURDATE(LPSTR buffer, WORD flags);
LPSTR TIMEGETCURTIME(LPSTR buffer, WORD flags);
LPSTR TIMEFORMATDATE(LPSTR buffer, LPDATETIMERECORD record, WORD flags);
LPSTR TIMEFORMATTIME(LPSTR buffer, LPDATETIMERECORD record, WORD flags);
void TIMERESETINTERNATIONAL();
}
