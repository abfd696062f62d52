/*
 * Turns the platform clock's calendar time into local date and time fields, in whole seconds.
 */
#include "win16/kernel/calendar.h"

#include <ctime>

#include "platform/system.h"

namespace {

constexpr int kYearsBeforeTm = 1900;

}  // namespace

void GetLocalTime(LPSYSTEMTIME time) {
    if (!time) return;
    const std::time_t now = plat::system().clock().calendar();
    std::tm local{};
    // On failure the caller gets all zeros rather than stale fields.
    if (!localtime_r(&now, &local)) {
        *time = SYSTEMTIME{};
        return;
    }
    // tm counts years from 1900 and months from 0: 95 and 0 become 1995 and 1.
    time->wYear = static_cast<WORD>(local.tm_year + kYearsBeforeTm);
    time->wMonth = static_cast<WORD>(local.tm_mon + 1);
    time->wDayOfWeek = static_cast<WORD>(local.tm_wday);
    time->wDay = static_cast<WORD>(local.tm_mday);
    time->wHour = static_cast<WORD>(local.tm_hour);
    time->wMinute = static_cast<WORD>(local.tm_min);
    time->wSecond = static_cast<WORD>(local.tm_sec);
    time->wMilliseconds = 0;
}
