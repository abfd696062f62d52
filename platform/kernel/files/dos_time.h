// DOS date and time words and host times, in local time.
#pragma once

#include <ctime>
#include <optional>

#include "win16/types.h"

namespace plat::dos {

struct DosStamp {
    WORD date = 0;  // bits 0-4 day, 5-8 month, 9-15 year - 1980
    WORD time = 0;  // bits 0-4 seconds / 2, 5-10 minutes, 11-15 hours
};

// The stamp of a host time, cut to two seconds; times outside what the
// words can hold (1980 to 2107) are clamped to the nearest end.
DosStamp dos_stamp_of(std::time_t time);
// The host time of a stamp; empty for a stamp whose fields are no date or
// time (month 13, day 0, 25 o'clock, ...).
std::optional<std::time_t> time_of(DosStamp stamp);

}  // namespace plat::dos
