// Colours: RGB values, palette-relative colours and logical palettes.
#pragma once

#include "win16/types.h"

// Packs colours into 32-bit COLORREF values: red in the low byte, then green, then blue, so
// RGB(255, 128, 0) is 0x000080FF. The top byte tells the kind of reference: 0 for plain RGB, 1 for
// a palette index, 2 for a palette-relative colour. The calls further down create, select and
// query the palettes to which the last two kinds refer.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return static_cast<COLORREF>(red | (green << 8) | (static_cast<DWORD>(blue) << 16));
}
// The top byte is not checked, so on PALETTEINDEX(5) this gives 5, which is an index and no red
// level.
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color & 0xFF); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>((color >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>((color >> 16) & 0xFF); }
// A colour taken from the nearest entry of the selected logical palette.
constexpr COLORREF PALETTERGB(BYTE red, BYTE green, BYTE blue) { return 0x02000000 | RGB(red, green, blue); }
// Entry `index` of the selected logical palette.
constexpr COLORREF PALETTEINDEX(WORD index) { return 0x01000000 | index; }

// Its top byte is 0xFF, so it equals no value built by the functions above.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
using LPPALETTEENTRY = PALETTEENTRY*;

struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    // Declared with one entry but sized by the caller: 16 entries need sizeof(LOGPALETTE) + 15 *
    // sizeof(PALETTEENTRY) bytes.
    PALETTEENTRY palPalEntry[1];
};
using LPLOGPALETTE = LOGPALETTE*;

constexpr BYTE PC_RESERVED = 0x01;
constexpr BYTE PC_EXPLICIT = 0x02;
constexpr BYTE PC_NOCOLLAPSE = 0x04;

HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL force_background);
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
COLORREF GetNearestColor(HDC dc, COLORREF color);
