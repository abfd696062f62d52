/*
 * Trims texts inside their own buffer, so a result is never longer than its input.
 */
#include "trimming.h"

#include <cstring>

namespace selbox {

namespace {

constexpr unsigned char kSpace = ' ';
constexpr unsigned char kLastControl = 31;
constexpr unsigned char kDelete = 127;

bool trailing_junk(char c) {
    // Where char is signed, 0xA0 would be negative and pass for a control character without this
    // cast.
    const auto code = static_cast<unsigned char>(c);
    return code == kSpace || code <= kLastControl || code == kDelete;
}

}  // namespace

void trim_left(char* text) {
    std::size_t spaces = 0;
    while (static_cast<unsigned char>(text[spaces]) == kSpace) ++spaces;
    // The ranges overlap, hence memmove; the + 1 takes the terminating zero along.
    if (spaces > 0) std::memmove(text, text + spaces, std::strlen(text + spaces) + 1);
}

void trim_right(char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0 && trailing_junk(text[length - 1])) --length;
    text[length] = '\0';
}

void trim(char* text) {
    trim_left(text);
    trim_right(text);
}

bool is_blank(char* text) {
    trim_right(text);
    return text[0] == '\0';
}

}  // namespace selbox
