/*
 * Builds a time text from a record, the international settings and the flags.
 */
#include "time_text.h"

#include "number_text.h"

namespace datimo {

namespace {

constexpr WORD kHoursPerHalfDay = 12;

}  // namespace

std::string format_time(const International& intl, const DATETIMERECORD& time, WORD flags) {
    const bool whole_day_clock = (flags & DATIMO_24HOUR) || intl.time_format != 0;
    unsigned hour = time.hour;
    if (!whole_day_clock) {
        // 14 becomes 2; 0 and 12 both give 0 and show as 12.
        hour %= kHoursPerHalfDay;
        if (hour == 0) hour = kHoursPerHalfDay;
    }
    std::string text = number_text(hour, intl.hour_leading_zero ? 2 : 0);
    text += intl.time_separator + number_text(time.minute, 2);
    if (!(flags & DATIMO_NOSECONDS)) text += intl.time_separator + number_text(time.second, 2);
    // Tests the stored hour, as the reduced one no longer tells morning from afternoon.
    if (!whole_day_clock) text += " " + (time.hour < kHoursPerHalfDay ? intl.morning : intl.afternoon);
    return text;
}

}  // namespace datimo
