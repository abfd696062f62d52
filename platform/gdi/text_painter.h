// Measuring and drawing a run of text with a context's font and colours.
#pragma once

#include <string>
#include <string_view>

#include "font_engine.h"
#include "painter.h"

namespace plat::gdi {

// The font selected into the context (the system font when it has none).
SizedFont* font_of(DeviceContext& dc);
const LOGFONT& logical_font_of(DeviceContext& dc);

// Width of the text in pixels, with the context's character spacing.
int text_width(DeviceContext& dc, SizedFont& font, std::string_view text);

struct TextRun {
    POINT origin;           // top-left of the text cell, target coordinates
    std::string_view text;
    const int* spacing = nullptr;  // advance of each character, or null
    const RECT* clip = nullptr;    // target coordinates, or null
    bool fill_background = false;  // the cell box in the background colour first
};

// The metrics of a sized font as GetTextMetrics reports them.
void fill_text_metrics(const LOGFONT& logical, const SizedFont& font, TEXTMETRIC& tm);
// The face name a font reports: the requested one when it is a known
// Windows name or installed, else the family that stands in for it.
std::string reported_face(const LOGFONT& logical, const SizedFont& font);

// Draws the run; answers its width.
int draw_text_run(DeviceContext& dc, SizedFont& font, const TextRun& run);

}  // namespace plat::gdi
