// The long date: weekday, day, month (number or name) and year laid out
// after the long date picture (for instance "dddd', 'MMMM' 'dd', 'yyyy").
#pragma once

#include <string>

#include "datimo/datimo.h"
#include "day_month_names.h"

namespace datimo {

std::string format_long_date(const std::string& picture, const DayMonthNames& names, const DATETIMERECORD& date,
                             WORD flags);

}  // namespace datimo
