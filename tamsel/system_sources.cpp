/*
 * Supplies the system's tick count, and the local time as seconds since 1970.
 */
#include "break_sources.h"

#include "win16/kernel.h"

namespace {

constexpr LONG kSecondsPerDay = 86400;
constexpr LONG kSecondsPerHour = 3600;
constexpr LONG kSecondsPerMinute = 60;

// Days from 1 January 1970 to the given date of the proleptic Gregorian calendar.
LONG days_since_1970(int year, int month, int day) {
    // January and February count with the year before, which puts a leap day at the year's end.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int year_of_era = year - era * 400;
    const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // For 1 January 1970 the era is 4 and its day 135080: 584388 + 135080 - 719468 = 0.
    return static_cast<LONG>(era) * 146097 + day_of_era - 719468;
}

}  // namespace

DWORD CSystemTickClock::GetTickCount() { return ::GetTickCount(); }

LONG CSystemCalendar::GetCurrentTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return days_since_1970(now.wYear, now.wMonth, now.wDay) * kSecondsPerDay + now.wHour * kSecondsPerHour +
           now.wMinute * kSecondsPerMinute + now.wSecond;
}
