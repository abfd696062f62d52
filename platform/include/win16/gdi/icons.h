// Icons and cursors.
#pragma once

#include "win16/types.h"

// The masks are monochrome rows padded to 16 bits; `xor_bits` has
// `planes` x `bits_per_pixel` bits per pixel (1 for a monochrome icon).
HICON CreateIcon(HINSTANCE instance, int width, int height, BYTE planes, BYTE bits_per_pixel,
                 const void* and_bits, const void* xor_bits);
HCURSOR CreateCursor(HINSTANCE instance, int x_hotspot, int y_hotspot, int width, int height,
                     const void* and_bits, const void* xor_bits);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
// Draws the icon at (x, y): the AND mask first, then the XOR image.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
