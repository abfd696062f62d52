// Small helpers shared by the date and time texts.
#pragma once

#include <string>

#include "win16/types.h"

namespace datimo {

// `value` in decimal, padded on the left to `width` with `pad`.
std::string number_text(unsigned value, int width = 0, char pad = '0');

// The year of a record as a full year: a value below 1900 counts from 1900
// (94 is 1994, 126 is 2026), any other value is the year itself.
inline unsigned full_year(WORD year) { return year < 1900 ? 1900u + year : year; }
inline unsigned two_digit_year(WORD year) { return full_year(year) % 100; }

}  // namespace datimo
