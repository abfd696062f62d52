#include "long_date.h"

#include "long_date_picture.h"
#include "number_text.h"

namespace datimo {

namespace {

// Letters of a field and what they ask for.
constexpr std::size_t kFullWeekdayLetters = 4;
constexpr std::size_t kFourDigitYearLetters = 3;
constexpr std::size_t kNumberMonthLetters = 1;
constexpr std::size_t kTwoDigitMonthLetters = 2;
constexpr std::size_t kShortMonthLetters = 3;
constexpr std::size_t kFullMonthLetters = 4;

std::string month_text(const LongDatePicture& picture, const DayMonthNames& names, WORD month) {
    switch (picture.month_letters()) {
    case 0:
    case kFullMonthLetters: return names.month(month, true);
    case kNumberMonthLetters: return number_text(static_cast<WORD>(month + 1));
    case kTwoDigitMonthLetters: return number_text(static_cast<WORD>(month + 1), 2);
    case kShortMonthLetters: return names.month(month, false);
    }
    return {};  // five or more: no month
}

std::string year_text(const LongDatePicture& picture, WORD year) {
    auto field = picture.find('y');
    if (!field) return {};
    if (picture.fields[*field].count >= kFourDigitYearLetters) return number_text(full_year(year));
    return number_text(two_digit_year(year));
}

}  // namespace

std::string format_long_date(const std::string& text, const DayMonthNames& names, const DATETIMERECORD& date,
                             WORD flags) {
    const LongDatePicture picture = LongDatePicture::parse(text);
    // The picture is taken to begin with its weekday; the day number is
    // the next run of d (or the first one when the picture has no weekday).
    const bool has_weekday = picture.begins_with('d');
    std::string weekday;
    if (has_weekday) weekday = names.day(date.weekday, picture.fields[0].count >= kFullWeekdayLetters);

    std::string day;
    if (auto field = picture.find('d', has_weekday ? 1 : 0))
        day = number_text(date.day, picture.fields[*field].count >= 2 ? 2 : 0);
    const std::string month = month_text(picture, names, date.month);
    const std::string year = year_text(picture, date.year);

    const std::string s1 = picture.separator(0);
    const std::string s2 = picture.separator(1);
    const std::string s3 = picture.separator(2);
    // The field after the first decides the order of the rest.
    const char order = picture.fields.size() > 1 ? picture.fields[1].letter : 0;

    std::string body;
    if (flags & DATIMO_LONG_NOYEAR) {
        if (order == 'd') body = day + s2 + month;
        else if (order == 'y') body = month + s3 + day;
        else body = month + s2 + day;
    } else {
        if (order == 'd') body = day + s2 + month + s3 + year;
        else if (order == 'y') body = year + s2 + month + s3 + day;
        else body = month + s2 + day + s3 + year;
    }
    // Literal text before the first field leads the date, weekday or not.
    if (flags & DATIMO_LONG_NOWEEKDAY) return picture.before + body;
    return picture.before + weekday + s1 + body;
}

}  // namespace datimo
