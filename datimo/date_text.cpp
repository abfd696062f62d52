#include "date_text.h"

#include <cstring>

#include "long_date.h"
#include "short_date.h"

namespace datimo {

std::string format_date(const International& intl, const DayMonthNames& names, const DATETIMERECORD& date,
                        WORD flags) {
    if (flags & DATIMO_SHORTDATE) return format_short_date(intl.short_date, date, flags);
    return format_long_date(intl.long_date, names, date, flags);
}

LPSTR copy_to_buffer(const std::string& text, LPSTR buffer, std::size_t room) {
    if (!buffer || room == 0) return buffer;
    const std::size_t length = text.size() < room ? text.size() : room - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

}  // namespace datimo
