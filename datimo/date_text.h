// A date as text: the short or the long form, as the flags ask.
#pragma once

#include <string>

#include "datimo/datimo.h"
#include "day_month_names.h"
#include "international.h"

namespace datimo {

std::string format_date(const International& intl, const DayMonthNames& names, const DATETIMERECORD& date,
                        WORD flags);

// Copies `text` into a caller's buffer of `room` bytes, cut to fit, and
// gives the buffer back.
LPSTR copy_to_buffer(const std::string& text, LPSTR buffer, int room);

}  // namespace datimo
