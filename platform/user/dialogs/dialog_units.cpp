/*
 * Measures a font to get its base units and converts rectangles between dialog units and pixels.
 * GetDialogBaseUnits measures the system font, while MapDialogRect uses the base units stored in
 * the dialog's DialogInfo.
 */
#include "dialog_units.h"

#include "dialog_state.h"

namespace plat::user {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = sizeof(kAlphabet) - 1;
constexpr int kHorizontalUnitsPerChar = 4;
constexpr int kVerticalUnitsPerChar = 8;

int scale(int value, int base, int units) {
    // Rounded to the nearest pixel, negative values alike.
    const long product = static_cast<long>(value) * base;
    // Half a unit is added to the magnitude before dividing. With value 7, base 6 and 4 units, 42
    // + 2 over 4 gives 11, and -7 gives -11.
    return static_cast<int>(product >= 0 ? (product + units / 2) / units : -((-product + units / 2) / units));
}

}  // namespace

BaseUnits base_units_of(HFONT font) {
    HDC dc = GetDC(0);
    if (!dc) return {8, 16};
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    SIZE extent{};
    GetTextExtentPoint(dc, kAlphabet, kAlphabetLength, &extent);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    // The average width over the alphabet, rounded.
    BaseUnits base{(extent.cx / (kAlphabetLength / 2) + 1) / 2, static_cast<int>(metrics.tmHeight)};
    if (base.x <= 0) base.x = metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 1;
    if (base.y <= 0) base.y = 1;
    return base;
}

RECT dialog_units_to_pixels(const RECT& units, BaseUnits base) {
    // Edges are rounded one by one, so a width can differ by a pixel from the same width scaled
    // alone: at base 6, left 1 and right 4 give 2 and 6, while 3 units alone give 5.
    return {scale(units.left, base.x, kHorizontalUnitsPerChar), scale(units.top, base.y, kVerticalUnitsPerChar),
            scale(units.right, base.x, kHorizontalUnitsPerChar), scale(units.bottom, base.y, kVerticalUnitsPerChar)};
}

}  // namespace plat::user

LONG GetDialogBaseUnits() {
    const plat::user::BaseUnits base = plat::user::base_units_of(0);
    return MAKELONG(static_cast<WORD>(base.x), static_cast<WORD>(base.y));
}

void MapDialogRect(HWND dialog, RECT* rect) {
    if (!rect) return;
    auto info = plat::user::dialog_info(dialog);
    if (!info) return;
    *rect = plat::user::dialog_units_to_pixels(*rect, {info->base_x, info->base_y});
}
