// Device-independent bitmaps to display-compatible bitmaps and back, with
// the default palette selected and realised on the screen's context.
#pragma once

#include <vector>

#include "win16/gdi.h"

namespace pixbar6 {

// The display's colour depth taken up to the next of 1, 4, 8 and 24.
WORD display_bit_count();
// Colour table entries of a device-independent bitmap of `bit_count` bits.
int colour_table_entries(WORD bit_count);

// A display-compatible bitmap from a header (and its colour table) and the
// pixel rows; 0 when the header is not one the display takes.
HBITMAP bitmap_from_dib(const BITMAPINFO* info, const void* rows);
// The 40-byte header, the colour table and the pixel rows of `bitmap` at
// `bit_count` bits, in one block; empty when the bitmap cannot be read.
std::vector<BYTE> dib_of_bitmap(HBITMAP bitmap, WORD bit_count);

}  // namespace pixbar6
