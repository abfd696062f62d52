// The short date: day, month and year as numbers, laid out after the short
// date picture (for instance "MM/dd/yy" or "dd.MM.yyyy").
#pragma once

#include <string>

#include "datimo/datimo.h"

namespace datimo {

std::string format_short_date(const std::string& picture, const DATETIMERECORD& date, WORD flags);

}  // namespace datimo
