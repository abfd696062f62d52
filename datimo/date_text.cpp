/*
 * Picks the short or the long form by one flag bit and hands finished text to callers.
 */
#include "date_text.h"

#include "long_date.h"
#include "short_date.h"
#include "win16/kernel.h"

namespace datimo {

std::string format_date(const International& intl, const DayMonthNames& names, const DATETIMERECORD& date,
                        WORD flags) {
    if (flags & DATIMO_SHORTDATE) return format_short_date(intl.short_date, date, flags);
    return format_long_date(intl.long_date, names, date, flags);
}

// Copies at most room - 1 characters and then the terminating zero.
LPSTR copy_to_buffer(const std::string& text, LPSTR buffer, int room) { return lstrcpyn(buffer, text.c_str(), room); }

}  // namespace datimo
