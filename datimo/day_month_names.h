// The day and month names of the string table, loaded once into slots of
// fixed length.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "win16/types.h"

namespace datimo {

// String numbers of the first name of each table.
inline constexpr UINT kFirstDayName = 1024;
inline constexpr UINT kFirstShortDayName = 1031;
inline constexpr UINT kFirstMonthName = 1040;
inline constexpr UINT kFirstShortMonthName = 1056;

struct DayMonthNames {
    std::array<std::string, 7> days;
    std::array<std::string, 7> short_days;
    std::array<std::string, 12> months;
    std::array<std::string, 12> short_months;

    bool loaded() const { return !days[0].empty(); }
    void clear() { *this = DayMonthNames{}; }

    // Empty for a number out of range.
    const std::string& day(WORD weekday, bool full) const;
    const std::string& month(WORD month, bool full) const;
};

// Reads a string of the table; empty when it is missing.
using StringLoader = std::function<std::string(UINT id)>;

// Fills every slot, each cut to its length; missing strings leave it empty.
void load_names(DayMonthNames& names, const StringLoader& load);

}  // namespace datimo
