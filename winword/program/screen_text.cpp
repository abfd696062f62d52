/*
 * Turns character formats into screen fonts and measures text with them for the layout. Fonts and
 * their metrics sit in one cache shared by every measurer, and no code here deletes them. A
 * ScreenMeasurer borrows a device context, selects the needed font before measuring, and puts the
 * original font back when it is destroyed, so it must go before the context is released.
 */
#include "program/screen_text.h"

#include <cstring>
#include <map>
#include <tuple>

namespace winword {

namespace {

using FontKey = std::tuple<std::string, int, bool, bool, bool>;

FontKey key_of(const CharacterFormat& format) {
    return {format.font, format.half_points, format.bold, format.italic, format.underline};
}

struct CachedFont {
    HFONT font = 0;
    FontMetrics metrics;
    bool measured = false;
};

// References into a std::map stay valid when entries are added, so cached() can hand them out.
std::map<FontKey, CachedFont>& font_cache() {
    static std::map<FontKey, CachedFont> cache;
    return cache;
}

CachedFont& cached(const CharacterFormat& format) {
    CachedFont& entry = font_cache()[key_of(format)];
    if (entry.font == 0) {
        LOGFONT logical{};
        // A negative height asks for the character height without internal leading. Adding 72,
        // half the divisor, rounds: 20 half-points give 1992 / 144 = 13 pixels.
        logical.lfHeight = -((format.half_points * kScreenDpi + 72) / 144);  // half-points to pixels
        logical.lfWeight = format.bold ? FW_BOLD : FW_NORMAL;
        logical.lfItalic = format.italic ? 1 : 0;
        logical.lfUnderline = format.underline ? 1 : 0;
        // The zeroed record supplies the terminator when a long name is cut.
        std::strncpy(logical.lfFaceName, format.font.c_str(), LF_FACESIZE - 1);
        entry.font = CreateFontIndirect(&logical);
    }
    return entry;
}

}  // namespace

HFONT screen_font(const CharacterFormat& format) { return cached(format).font; }

ScreenMeasurer::ScreenMeasurer(HDC dc) : dc_(dc), original_(SelectObject(dc, GetStockObject(ANSI_VAR_FONT))) {}

ScreenMeasurer::~ScreenMeasurer() { SelectObject(dc_, original_); }

void ScreenMeasurer::select(const CharacterFormat& format) {
    // If no font could be made, the one already selected stays.
    if (HFONT font = screen_font(format)) SelectObject(dc_, font);
}

FontMetrics ScreenMeasurer::metrics(const CharacterFormat& format) {
    CachedFont& entry = cached(format);
    if (!entry.measured) {
        select(format);
        TEXTMETRIC text{};
        GetTextMetrics(dc_, &text);
        entry.metrics = {text.tmAscent, text.tmDescent + text.tmExternalLeading};
        entry.measured = true;
    }
    return entry.metrics;
}

int ScreenMeasurer::width(const CharacterFormat& format, std::string_view text) {
    if (text.empty()) return 0;
    select(format);
    // The extent packs the width in the low word and the height in the high one.
    return LOWORD(GetTextExtent(dc_, text.data(), static_cast<int>(text.size())));
}

}  // namespace winword
