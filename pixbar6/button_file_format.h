// The layout of a button file (*.TBL, *.TBS): a 16-bit button count, then
// an ordinary bitmap file (its 14-byte file header counted from offset 2)
// holding the buttons side by side in one strip.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "win16/types.h"

namespace pixbar6 {

constexpr std::size_t kCountBytes = 2;
constexpr std::size_t kFileHeaderBytes = 14;
// Where the device-independent bitmap starts in the file.
constexpr std::size_t kBitmapPartOffset = kCountBytes + kFileHeaderBytes;
// Buttons narrower than this are small buttons.
constexpr int kLargeButtonWidth = 21;

// True when the 14 bytes start with the type "BM".
bool is_bitmap_file_header(std::span<const BYTE> header);

// Where the pixel rows of a device-independent bitmap start: after its
// header (either form) and its colour table. Nothing when the header or the
// rows do not lie whole within `part`, or the header is not one the display
// takes (compressed, a bit count other than 1, 4, 8 and 24, no pixels).
std::optional<std::size_t> pixel_rows_offset(std::span<const BYTE> part);

// A button's width in a strip `strip_width` wide holding `count` buttons (a
// count of 0 counts as 1).
int button_width_of(int strip_width, WORD count);

// The whole file: the count, the file header and `dib` (a 40-byte header,
// `table_entries` colour entries and the rows).
std::vector<BYTE> button_file_bytes(WORD count, std::span<const BYTE> dib, int table_entries);

}  // namespace pixbar6
