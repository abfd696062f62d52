// One entry of a settings file, told apart from a missing one.
#pragma once

#include "win16/types.h"

namespace torvin {

// Copies the entry into `buffer` (cut to `size`); false, with the buffer
// empty, when the file has no such entry.
bool read_entry(LPCSTR file, LPCSTR section, LPCSTR key, LPSTR buffer, int size);

// Decimal texts of the numbers used as keys and values.
constexpr int kNumberRoom = 12;
void format_unsigned(DWORD value, char (&text)[kNumberRoom]);
void format_signed(LONG value, char (&text)[kNumberRoom]);

}  // namespace torvin
