/*
 * Writes a numeric date from a picture boiled down to widths, order and separator. Parsing and
 * writing are apart so that one parsed picture can serve many dates; format_short_date does both
 * for a single one. Inside the writer, small lambdas each put one part and advance the shared out
 * pointer, so the order of the calls is the order of the text.
 */
#include "short_date.h"

#include <algorithm>

#include "number_text.h"

namespace datimo {

namespace {

constexpr std::size_t kLettersForFourDigitYear = 3;

using Order = ShortDatePicture::Order;

// Only the first character decides; anything but d or y, such as a quote, gives month first.
Order order_of(const std::string& picture) {
    if (picture.empty()) return Order::MonthFirst;
    if (picture.front() == 'd') return Order::DayFirst;
    if (picture.front() == 'y') return Order::YearFirst;
    return Order::MonthFirst;
}

// The separator is the character after the last M of the picture.
char separator_of(const std::string& picture) {
    const std::size_t last_month = picture.rfind('M');
    if (last_month == std::string::npos || last_month + 1 == picture.size()) return '/';
    return picture[last_month + 1];
}

// Counts the letter anywhere in the picture, not just in one run: d/M/d has a count of two for d.
std::size_t count(const std::string& picture, char letter) {
    return static_cast<std::size_t>(std::count(picture.begin(), picture.end(), letter));
}

// A 16-bit `value` in decimal at `out`, padded on the left to `width`
// with `pad`; answers the end.
char* put_number(char* out, unsigned value, int width, char pad = '0') {
    // The digits come out lowest first, so 305 is stored as 5, 0, 3 and read back from the end.
    // Five places suffice only while callers pass 16-bit values.
    char digits[kLongestField];
    int length = 0;
    do {
        digits[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = length; i < width; ++i) *out++ = pad;
    while (length > 0) *out++ = digits[--length];
    return out;
}

}  // namespace

ShortDatePicture ShortDatePicture::parse(const std::string& picture) {
    ShortDatePicture parsed;
    parsed.day_width = count(picture, 'd') >= 2 ? 2 : 1;
    parsed.month_width = count(picture, 'M') >= 2 ? 2 : 1;
    parsed.four_digit_year = count(picture, 'y') >= kLettersForFourDigitYear;
    parsed.separator = separator_of(picture);
    parsed.order = order_of(picture);
    return parsed;
}

std::size_t write_short_date(const ShortDatePicture& picture, const DATETIMERECORD& date, WORD flags, char* out) {
    const bool force_two_digits = flags & DATIMO_SHORT_TWODIGITS;
    const int day_width = force_two_digits ? 2 : picture.day_width;
    const int month_width = force_two_digits ? 2 : picture.month_width;
    const char separator = picture.separator;
    const Order order = picture.order;
    char* const start = out;
    auto day = [&] { out = put_number(out, date.day, day_width); };
    // Records count months from 0. The cast wraps 65535 + 1 to 0, which keeps the number within
    // the five digits the room allows.
    auto month = [&] { out = put_number(out, static_cast<WORD>(date.month + 1), month_width); };
    // Four-digit years are right-aligned with blanks, except where the year
    // leads the month-and-year form; two-digit years always keep both digits.
    auto year = [&](bool leads) {
        if (picture.four_digit_year) out = put_number(out, full_year(date.year), 4, leads ? '0' : ' ');
        else out = put_number(out, two_digit_year(date.year), 2);
    };
    auto then = [&] { *out++ = separator; };

    // The day-and-month flag wins when both flags are set.
    if (flags & DATIMO_SHORT_DAYMONTH) {
        if (order == Order::MonthFirst) month(), then(), day();
        else day(), then(), month();
    } else if (flags & DATIMO_SHORT_MONTHYEAR) {
        if (order == Order::YearFirst) year(true), then(), month();
        else month(), then(), year(false);
    } else if (order == Order::DayFirst) {
        day(), then(), month(), then(), year(false);
    } else if (order == Order::YearFirst) {
        year(false), then(), month(), then(), day();
    } else {
        month(), then(), day(), then(), year(false);
    }
    return static_cast<std::size_t>(out - start);
}

std::string format_short_date(const std::string& picture, const DATETIMERECORD& date, WORD flags) {
    char text[kLongestShortDate];
    // No terminating zero is written, so the returned count sets the string's length.
    return std::string(text, write_short_date(ShortDatePicture::parse(picture), date, flags, text));
}

}  // namespace datimo
