// Fonts and the text calls: metrics, extents, TextOut and ExtTextOut.
#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

#include "text_painter.h"

using namespace plat;
using namespace plat::gdi;

namespace {

constexpr BYTE kFirstChar = 0x20;
constexpr BYTE kLastChar = 0xFF;
constexpr BYTE kDefaultChar = 0x80;
constexpr BYTE kBreakChar = 0x20;
constexpr int kDigitizedAspect = 96;

// A null text gives an empty view whatever the count. A negative count means the text runs to its
// terminating zero; otherwise exactly `count` bytes are taken, zeros included. The view borrows
// the caller's memory.
std::string_view text_of(LPCSTR text, int count) {
    if (text == nullptr) return {};
    if (count < 0) return std::string_view(text);
    return std::string_view(text, static_cast<std::size_t>(count));
}

// A family asked for is kept; only FF_DONTCARE is filled in from the pitch of the sized font. With
// no family asked for, a variable pitch font gives 0x20 | 0x04 | 0x02 | 0x01 = 0x27 and a fixed
// pitch one 0x30 | 0x04 | 0x02 = 0x36.
BYTE family_bits(const LOGFONT& logical, const SizedFont& font) {
    BYTE family = logical.lfPitchAndFamily & 0xF0;
    if (family == FF_DONTCARE) family = font.metrics.fixed_pitch ? FF_MODERN : FF_SWISS;
    // The low bit set means a variable pitch.
    return static_cast<BYTE>(family | TMPF_TRUETYPE | TMPF_VECTOR | (font.metrics.fixed_pitch ? 0 : TMPF_FIXED_PITCH));
}

}  // namespace

namespace plat::gdi {

// Weight and slant come from the sized font, but underline and strikeout from the logical one,
// because draw_text_run adds those lines itself according to the logical font.
void fill_text_metrics(const LOGFONT& logical, const SizedFont& font, TEXTMETRIC& tm) {
    const FontMetrics& m = font.metrics;
    tm = TEXTMETRIC{};
    tm.tmAscent = m.ascent;
    tm.tmDescent = m.descent;
    // GetTextExtentPoint and draw_text_run use the same sum as the cell height, so the three have
    // to change together.
    tm.tmHeight = m.ascent + m.descent;
    tm.tmInternalLeading = m.internal_leading;
    tm.tmExternalLeading = m.external_leading;
    tm.tmAveCharWidth = m.average_width;
    tm.tmMaxCharWidth = m.maximum_width;
    tm.tmWeight = font.weight;
    tm.tmItalic = font.italic ? 1 : 0;
    tm.tmUnderlined = logical.lfUnderline ? 1 : 0;
    tm.tmStruckOut = logical.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = kFirstChar;
    tm.tmLastChar = kLastChar;
    tm.tmDefaultChar = kDefaultChar;
    tm.tmBreakChar = kBreakChar;
    tm.tmPitchAndFamily = family_bits(logical, font);
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmDigitizedAspectX = kDigitizedAspect;
    tm.tmDigitizedAspectY = kDigitizedAspect;
}

std::string reported_face(const LOGFONT& logical, const SizedFont& font) {
    std::string requested(logical.lfFaceName, strnlen(logical.lfFaceName, LF_FACESIZE));
    // The comparison ignores case and the caller's spelling is what comes back: a request for
    // ARIAL met by the family Arial reports ARIAL.
    if (!requested.empty() && (is_known_alias(requested) || strcasecmp(requested.c_str(), font.family.c_str()) == 0))
        return requested;
    return font.family;
}

}  // namespace plat::gdi

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strike_out, BYTE char_set, BYTE out_precision, BYTE clip_precision, BYTE quality,
                 BYTE pitch_and_family, LPCSTR face_name) {
    LOGFONT font{height, width, escapement, orientation, weight, italic, underline, strike_out, char_set,
                 out_precision, clip_precision, quality, pitch_and_family, {}};
    // The empty braces above zero the name, and copying at most LF_FACESIZE - 1 bytes keeps its
    // last byte zero. A null name leaves it empty.
    if (face_name != nullptr) std::strncpy(font.lfFaceName, face_name, LF_FACESIZE - 1);
    return CreateFontIndirect(&font);
}

HFONT CreateFontIndirect(const LOGFONT* logical) {
    if (logical == nullptr) return 0;
    auto font = std::make_shared<FontObject>();
    font->font = *logical;
    font->font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return add_object(ObjectKind::Font, font);
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* metrics) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || metrics == nullptr) return FALSE;
    // This check has to come before logical_font_of, which follows its font pointer without
    // testing it.
    SizedFont* font = font_of(*dc);
    if (font == nullptr) return FALSE;
    fill_text_metrics(logical_font_of(*dc), *font, *metrics);
    return TRUE;
}

BOOL GetTextExtentPoint(HDC handle, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || size == nullptr) return FALSE;
    SizedFont* font = font_of(*dc);
    if (font == nullptr) return FALSE;
    size->cx = text_width(*dc, *font, text_of(text, count));
    size->cy = font->metrics.ascent + font->metrics.descent;
    return TRUE;
}

// The width goes in the low word and the height in the high one: 100 by 16 pixels gives
// 0x00100064. Failure gives 0.
DWORD GetTextExtent(HDC handle, LPCSTR text, int count) {
    SIZE size{};
    if (!GetTextExtentPoint(handle, text, count, &size)) return 0;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

int GetTextFace(HDC handle, int size, LPSTR face_name) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || face_name == nullptr || size <= 0) return 0;
    SizedFont* font = font_of(*dc);
    if (font == nullptr) return 0;
    const std::string face = reported_face(logical_font_of(*dc), *font);
    // `size` counts the terminating zero but the answer does not: a size of 5 turns Arial into
    // Aria and returns 4.
    const std::size_t n = std::min(face.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(face_name, face.data(), n);
    face_name[n] = '\0';
    return static_cast<int>(n);
}

BOOL GetCharWidth(HDC handle, UINT first, UINT last, int* widths) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || widths == nullptr || first > last || last > 0xFF) return FALSE;
    SizedFont* font = font_of(*dc);
    if (font == nullptr) return FALSE;
    // Both ends are included, so `widths` needs last - first + 1 entries. These are the bare
    // advances, without the character spacing that text_width adds.
    for (UINT c = first; c <= last; ++c) widths[c - first] = font->glyph(static_cast<BYTE>(c)).advance;
    return TRUE;
}

BOOL ExtTextOut(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const int* spacing) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    SizedFont* font = font_of(*dc);
    if (font == nullptr) return FALSE;
    const std::string_view run_text = text_of(text, static_cast<int>(count));
    const UINT align = dc->state().text_align;
    POINT at{x, y};
    if (align & TA_UPDATECP) at = dc->state().position;
    const int width = spacing != nullptr ? 0 : text_width(*dc, *font, run_text);
    int measured = width;
    if (spacing != nullptr)
        for (std::size_t i = 0; i < run_text.size(); ++i) measured += spacing[i];
    POINT corner = dc->to_target(at.x, at.y);
    // TA_CENTER has both horizontal bits set, so it also serves as the mask that tells left, right
    // and centre apart. TA_BASELINE does the same for the vertical choice below.
    switch (align & TA_CENTER) {
    case TA_RIGHT: corner.x -= measured; break;
    case TA_CENTER: corner.x -= measured / 2; break;
    default: break;
    }
    // With ascent 12 and descent 3, TA_BOTTOM moves the corner up 15 and TA_BASELINE up 12;
    // draw_text_run adds the ascent back to find the baseline.
    switch (align & TA_BASELINE) {
    case TA_BOTTOM: corner.y -= font->metrics.ascent + font->metrics.descent; break;
    case TA_BASELINE: corner.y -= font->metrics.ascent; break;
    default: break;
    }
    // Declared at this level because run.clip points into it until the run is drawn.
    std::optional<RECT> clip;
    if (rect != nullptr) {
        const RECT box = dc->to_target(*rect);
        // The box is filled even for an empty text and whatever the background mode, and before
        // the run so that the glyphs lie on top.
        if (options & ETO_OPAQUE) {
            const Pattern background = solid_pattern(solid_pixel(*dc, dc->state().bk_color));
            fill(*dc, box, kRopPatCopy, &background);
        }
        if (options & ETO_CLIPPED) clip = box;
    }
    TextRun run;
    run.origin = corner;
    run.text = run_text;
    run.spacing = spacing;
    run.clip = clip ? &*clip : nullptr;
    run.fill_background = dc->state().bk_mode == OPAQUE;
    draw_text_run(*dc, *font, run);
    // Left-aligned text moves the position forward and right-aligned text moves it back; centred
    // text leaves it alone.
    if (align & TA_UPDATECP) {
        if ((align & TA_CENTER) == TA_LEFT) dc->state().position.x += measured;
        else if ((align & TA_CENTER) == TA_RIGHT) dc->state().position.x -= measured;
    }
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
    // text_of would take a negative count as text up to the terminating zero, so it is refused
    // here.
    if (count < 0) return FALSE;
    return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}
