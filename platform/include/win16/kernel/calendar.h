// The current local date and time of the platform clock.
#pragma once

#include "win16/types.h"

struct SYSTEMTIME {
    WORD wYear;       // the full year
    WORD wMonth;      // 1-12
    WORD wDayOfWeek;  // 0 = Sunday
    WORD wDay;        // 1-31
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// The calendar time of the platform clock (real or manual) in the host's
// local time zone. A null pointer is ignored.
void GetLocalTime(LPSYSTEMTIME time);
