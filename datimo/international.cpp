/*
 * Reads each setting through the caller's source, with a default for each key, and cuts text
 * values to a fixed length.
 */
#include "international.h"

namespace datimo {

namespace {

// The longest value kept of each text key.
constexpr std::size_t kSeparatorLength = 1;
constexpr std::size_t kMarkerLength = 4;
// Enough for "MM/dd/yyyy", which has 10 characters; anything past the eleventh is dropped.
constexpr std::size_t kShortPictureLength = 11;
constexpr std::size_t kLongPictureLength = 34;

std::string read_text(const IntlSource& source, const char* key, const std::string& default_value,
                      std::size_t longest) {
    std::string value = source.text(key, default_value.c_str());
    // A longer value is cut, not refused: a separator of "--" is kept as "-".
    if (value.size() > longest) value.resize(longest);
    return value;
}

}  // namespace

International read_international(const IntlSource& source) {
    // A fresh record supplies the fallbacks, so the defaults are stated once, in the member
    // initialisers of International.
    const International defaults;
    International intl;
    intl.time_format = source.integer("iTime", defaults.time_format);
    intl.hour_leading_zero = source.integer("iTLzero", defaults.hour_leading_zero);
    intl.date_separator = read_text(source, "sDate", defaults.date_separator, kSeparatorLength);
    intl.time_separator = read_text(source, "sTime", defaults.time_separator, kSeparatorLength);
    intl.morning = read_text(source, "s1159", defaults.morning, kMarkerLength);
    intl.afternoon = read_text(source, "s2359", defaults.afternoon, kMarkerLength);
    intl.short_date = read_text(source, "sShortDate", defaults.short_date, kShortPictureLength);
    intl.long_date = read_text(source, "sLongDate", defaults.long_date, kLongPictureLength);
    return intl;
}

}  // namespace datimo
