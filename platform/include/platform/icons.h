// Making pictures inside the platform: bitmaps, icons and cursors from
// compiled resource data, and the system icons and cursors drawn by the
// platform itself. LoadBitmap, LoadIcon and LoadCursor sit on these.
#pragma once

#include <cstddef>
#include <span>

#include "win16/types.h"

namespace plat::gdi {

// Identifiers of the system icons and cursors.
inline constexpr WORD kIconApplication = 32512;
inline constexpr WORD kIconHand = 32513;
inline constexpr WORD kIconQuestion = 32514;
inline constexpr WORD kIconExclamation = 32515;
inline constexpr WORD kIconAsterisk = 32516;
inline constexpr WORD kCursorArrow = 32512;
inline constexpr WORD kCursorIBeam = 32513;
inline constexpr WORD kCursorWait = 32514;
inline constexpr WORD kCursorCross = 32515;
inline constexpr WORD kCursorUpArrow = 32516;
inline constexpr WORD kCursorSize = 32640;
inline constexpr WORD kCursorIcon = 32641;
inline constexpr WORD kCursorSizeNwse = 32642;
inline constexpr WORD kCursorSizeNesw = 32643;
inline constexpr WORD kCursorSizeWe = 32644;
inline constexpr WORD kCursorSizeNs = 32645;

// A bitmap in the display's format from a bitmap resource (type 2, a DIB
// without file header); 0 when the data is damaged or cut short.
HBITMAP create_bitmap_from_resource(std::span<const BYTE> bytes);

// An icon (resource type 3) or cursor (type 1) from its resource bytes, in
// the layout of platform/resource_formats.h. 0 when the data is damaged.
HICON create_icon_from_resource(std::span<const BYTE> bytes);
HCURSOR create_cursor_from_resource(std::span<const BYTE> bytes);

// The system icon or cursor with that identifier; 0 for an unknown one.
// They live as long as the system and DestroyIcon leaves them alone.
HICON system_icon(WORD id);
HCURSOR system_cursor(WORD id);

struct IconSize {
    int width = 0;
    int height = 0;
};
IconSize icon_size(HICON icon);  // also for cursors
POINT cursor_hot_spot(HCURSOR cursor);
// DrawIcon for a cursor handle too: the display draws the pointer with it.
bool draw_cursor(HDC dc, int x, int y, HCURSOR cursor);

}  // namespace plat::gdi
