// A time of day as text: 12- or 24-hour clock, separator and markers of the
// international settings.
#pragma once

#include <string>

#include "datimo/datimo.h"
#include "international.h"

namespace datimo {

std::string format_time(const International& intl, const DATETIMERECORD& time, WORD flags);

}  // namespace datimo
