#include "number_text.h"

#include <cstdio>

namespace datimo {

std::string number_text(unsigned value, int width, char pad) {
    char digits[16];
    int length = std::snprintf(digits, sizeof digits, "%u", value);
    std::string text;
    if (length < width) text.assign(static_cast<std::size_t>(width - length), pad);
    text.append(digits, static_cast<std::size_t>(length));
    return text;
}

}  // namespace datimo
