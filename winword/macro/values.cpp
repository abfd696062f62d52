/*
 * Turns macro numbers into text and 32-bit integers and holds strings to their length limit,
 * throwing a macro error where a value does not fit.
 */
#include "macro/values.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "macro/macro_error.h"

namespace winword::macro {

std::string format_number(double value) {
    if (value == 0) return "0";  // minus zero too
    if (std::isnan(value)) return "NaN";
    char text[40];
    // Below 1e15 a whole number prints in full and fits the buffer easily.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

std::int32_t to_integer(double value) {
    const double rounded = std::round(value);  // halves away from zero
    // The negated test also catches NaN, which fails both comparisons.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw make_error(kOverflow, 0, "The number " + format_number(value) + " is out of range here.");
    return static_cast<std::int32_t>(rounded);
}

std::string checked_string(std::string text) {
    if (text.size() > kLongestString) throw make_error(kStringTooLong, 0);
    return text;
}

}  // namespace winword::macro
