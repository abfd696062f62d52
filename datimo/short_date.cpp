#include "short_date.h"

#include <algorithm>

#include "number_text.h"

namespace datimo {

namespace {

constexpr char kDefaultSeparator = '/';
constexpr std::size_t kLettersForFourDigitYear = 3;

enum class Order { DayFirst, YearFirst, MonthFirst };

Order order_of(const std::string& picture) {
    if (picture.empty()) return Order::MonthFirst;
    if (picture.front() == 'd') return Order::DayFirst;
    if (picture.front() == 'y') return Order::YearFirst;
    return Order::MonthFirst;
}

// The separator is the character after the last M of the picture.
std::string separator_of(const std::string& picture) {
    std::size_t last_month = picture.rfind('M');
    if (last_month == std::string::npos || last_month + 1 == picture.size()) return std::string(1, kDefaultSeparator);
    return std::string(1, picture[last_month + 1]);
}

std::size_t count(const std::string& picture, char letter) {
    return static_cast<std::size_t>(std::count(picture.begin(), picture.end(), letter));
}

}  // namespace

std::string format_short_date(const std::string& picture, const DATETIMERECORD& date, WORD flags) {
    const bool force_two_digits = flags & DATIMO_SHORT_TWODIGITS;
    const int day_width = force_two_digits || count(picture, 'd') >= 2 ? 2 : 1;
    const int month_width = force_two_digits || count(picture, 'M') >= 2 ? 2 : 1;
    const bool four_digit_year = count(picture, 'y') >= kLettersForFourDigitYear;
    const std::string separator = separator_of(picture);
    const Order order = order_of(picture);

    const std::string day = number_text(date.day, day_width);
    const std::string month = number_text(static_cast<WORD>(date.month + 1), month_width);
    // Four-digit years are right-aligned with blanks, except where the year
    // leads the month-and-year form; two-digit years always keep both digits.
    const bool year_leads = order == Order::YearFirst && (flags & DATIMO_SHORT_MONTHYEAR) &&
                            !(flags & DATIMO_SHORT_DAYMONTH);
    const std::string year = four_digit_year ? number_text(full_year(date.year), 4, year_leads ? '0' : ' ')
                                             : number_text(two_digit_year(date.year), 2);

    if (flags & DATIMO_SHORT_DAYMONTH) {
        if (order == Order::MonthFirst) return month + separator + day;
        return day + separator + month;
    }
    if (flags & DATIMO_SHORT_MONTHYEAR) {
        if (order == Order::YearFirst) return year + separator + month;
        return month + separator + year;
    }
    switch (order) {
    case Order::DayFirst: return day + separator + month + separator + year;
    case Order::YearFirst: return year + separator + month + separator + day;
    case Order::MonthFirst: break;
    }
    return month + separator + day + separator + year;
}

}  // namespace datimo
