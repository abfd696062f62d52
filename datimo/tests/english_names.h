// An English names table for the unit tests, laid out as the string table.
#pragma once

#include <map>
#include <string>

#include "day_month_names.h"

namespace datimo::testing {

// Fills the names through load_names, so that tests get them by way of string ids and slots as any
// other table would give them. Short names are the first three letters, as Wed for Wednesday.
inline DayMonthNames english_names() {
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    std::map<UINT, std::string> table;
    for (UINT i = 0; i < 7; ++i) {
        table[kFirstDayName + i] = kDays[i];
        table[kFirstShortDayName + i] = std::string(kDays[i]).substr(0, 3);
    }
    for (UINT i = 0; i < 12; ++i) {
        table[kFirstMonthName + i] = kMonths[i];
        table[kFirstShortMonthName + i] = std::string(kMonths[i]).substr(0, 3);
    }
    DayMonthNames names;
    // Ids outside the table give an empty string; the count check keeps operator[] from adding
    // entries.
    load_names(names, [&](UINT id) { return table.count(id) ? table[id] : std::string(); });
    return names;
}

}  // namespace datimo::testing
