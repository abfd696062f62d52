/*
 * Finds the font a context draws with, measures text in it and paints a run onto the context's
 * target surface. font_of has to succeed before the logical font is asked for or anything is
 * measured. draw_text_run adds up the advances first, since the background cell and the underline
 * need the full width, then paints background, glyphs and lines in that order. Each of them is cut
 * to the run's own limit as well as drawn through the context.
 */
#include "text_painter.h"

#include <cstring>

namespace plat::gdi {

namespace {

// Glyph pixels in the text colour, inside `limit` and the context's clip.
void draw_glyph(DeviceContext& dc, Surface& surface, const Glyph& glyph, int x, int y, Pixel ink, const RECT& limit) {
    const RECT box = intersect(RECT{x, y, x + glyph.width, y + glyph.height}, limit);
    if (rect_empty(box)) return;
    for (const RECT& clip : dc.clip()) {
        const RECT r = intersect(box, clip);
        for (int py = r.top; py < r.bottom; ++py) {
            // Glyph bits hold one byte per pixel, in rows of `width`. They are indexed from the
            // glyph's own corner, not the clipped box, so a glyph cut at the left or top still
            // shows the right part.
            const BYTE* bits = glyph.bits.data() + static_cast<std::size_t>(py - y) * glyph.width;
            Pixel* row = surface.row(py);
            for (int px = r.left; px < r.right; ++px)
                if (bits[px - x]) row[px] = ink;
        }
    }
}

}  // namespace

SizedFont* font_of(DeviceContext& dc) {
    FontObject* font = find_font(dc.state().font);
    if (font == nullptr) font = find_font(stock_object(SYSTEM_FONT));
    if (font == nullptr) return nullptr;
    // The sized font is made at first use and kept in the font object, which owns it; the pointer
    // returned is borrowed.
    if (font->realized == nullptr) font->realized = realize_font(font->font);
    return font->realized.get();
}

// Makes the same choice as font_of but does not test the result, so call it only after font_of has
// answered a font.
const LOGFONT& logical_font_of(DeviceContext& dc) {
    FontObject* font = find_font(dc.state().font);
    if (font == nullptr) font = find_font(stock_object(SYSTEM_FONT));
    return font->font;
}

int text_width(DeviceContext& dc, SizedFont& font, std::string_view text) {
    int width = 0;
    for (char c : text) width += font.glyph(static_cast<BYTE>(c)).advance + dc.state().char_extra;
    return width;
}

int draw_text_run(DeviceContext& dc, SizedFont& font, const TextRun& run) {
    Surface* surface = dc.target();
    int width = 0;
    for (std::size_t i = 0; i < run.text.size(); ++i)
        width += run.spacing != nullptr ? run.spacing[i]
                                        : font.glyph(static_cast<BYTE>(run.text[i])).advance + dc.state().char_extra;
    // Without a target nothing is drawn, but the caller still gets the width.
    if (surface == nullptr) return width;
    const FontMetrics& m = font.metrics;
    const RECT limit = run.clip != nullptr ? *run.clip : RECT{-0x40000000, -0x40000000, 0x40000000, 0x40000000};
    const RECT cell{run.origin.x, run.origin.y, run.origin.x + width, run.origin.y + m.ascent + m.descent};
    if (run.fill_background) {
        const Pattern background = solid_pattern(solid_pixel(dc, dc.state().bk_color));
        fill(dc, intersect(cell, limit), kRopPatCopy, &background);
    }
    const Pixel ink = solid_pixel(dc, dc.state().text_color);
    const int baseline = run.origin.y + m.ascent;
    int pen = run.origin.x;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
        const Glyph& glyph = font.glyph(static_cast<BYTE>(run.text[i]));
        // `top` counts upwards from the baseline: with the baseline at 112 and a top of 9, the
        // glyph's first row is 103.
        draw_glyph(dc, *surface, glyph, pen + glyph.left, baseline - glyph.top, ink, limit);
        pen += run.spacing != nullptr ? run.spacing[i] : glyph.advance + dc.state().char_extra;
    }
    const LOGFONT& logical = logical_font_of(dc);
    const Pattern ink_pattern = solid_pattern(ink);
    if (logical.lfUnderline) {
        const int top = baseline + m.underline_offset;
        fill(dc, intersect(RECT{run.origin.x, top, run.origin.x + width, top + m.underline_thickness}, limit), kRopPatCopy, &ink_pattern);
    }
    if (logical.lfStrikeOut) {
        const int top = baseline - m.strikeout_offset;
        fill(dc, intersect(RECT{run.origin.x, top, run.origin.x + width, top + m.underline_thickness}, limit), kRopPatCopy, &ink_pattern);
    }
    dc.touched();
    return width;
}

}  // namespace plat::gdi
