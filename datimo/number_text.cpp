/*
 * Writes an unsigned number as padded decimal text; the width is a minimum, so 1994 at width 2
 * stays 1994.
 */
#include "number_text.h"

#include <charconv>

namespace datimo {

std::string number_text(unsigned value, int width, char pad) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const int length = static_cast<int>(end - digits);
    std::string text;
    if (length < width) text.assign(static_cast<std::size_t>(width - length), pad);
    text.append(digits, end);
    return text;
}

}  // namespace datimo
