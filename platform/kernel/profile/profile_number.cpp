/*
 * Converts the leading digits of a settings value to a UINT, so 12ab gives 12.
 */
#include "profile_number.h"

#include <limits>

#include "ini_text.h"

namespace plat::profile {

UINT read_profile_number(std::string_view value, UINT fallback) {
    value = trim_blanks(value);
    if (value.empty()) return fallback;
    constexpr unsigned long kLargest = std::numeric_limits<UINT>::max();
    constexpr unsigned kDecimal = 10;
    unsigned long number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        number = number * kDecimal + static_cast<unsigned>(c - '0');
        // Testing after each digit keeps the number within kLargest before the next
        // multiplication, so a long row of digits cannot wrap round to a small result.
        if (number > kLargest) return static_cast<UINT>(kLargest);
    }
    return static_cast<UINT>(number);
}

}  // namespace plat::profile
