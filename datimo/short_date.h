// The short date: day, month and year as numbers, laid out after the short
// date picture (for instance "MM/dd/yy" or "dd.MM.yyyy"). The picture is
// read once, when the settings are; each date is then written straight
// into the caller's room.
#pragma once

#include <cstddef>
#include <string>

#include "datimo/datimo.h"

namespace datimo {

struct ShortDatePicture {
    enum class Order { DayFirst, YearFirst, MonthFirst };

    int day_width = 1;
    int month_width = 1;
    bool four_digit_year = false;
    char separator = '/';
    Order order = Order::MonthFirst;

    static ShortDatePicture parse(const std::string& picture);
};

// The longest short date: three fields of a 16-bit number each and two separators.
inline constexpr std::size_t kLongestField = 5;
inline constexpr std::size_t kLongestShortDate = 3 * kLongestField + 2;

// Writes the date (without a terminating zero) at `out`, which has room for
// kLongestShortDate characters, and answers how many it wrote.
std::size_t write_short_date(const ShortDatePicture& picture, const DATETIMERECORD& date, WORD flags, char* out);

std::string format_short_date(const std::string& picture, const DATETIMERECORD& date, WORD flags);

}  // namespace datimo
