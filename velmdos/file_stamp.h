// DOS date and time stamps of files, unpacked into DATIMO's record.
#pragma once

#include "datimo/datimo.h"

namespace velmdos {

inline constexpr WORD kFirstDosYear = 1980;

// Date: day in bits 0-4, month (1-12) in bits 5-8, years since 1980 in
// bits 9-15. Time: seconds / 2 in bits 0-4, minutes in 5-10, hours in 11-15.
// The weekday is left as it was.
void unpack_stamp(WORD date, WORD time, DATETIMERECORD& record);

}  // namespace velmdos
