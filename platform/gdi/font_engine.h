// Faces from fontconfig, sized and rendered by FreeType in monochrome, with
// their glyphs cached. A font handle resolves to a SizedFont once. Fonts
// that come out at the same rendered size share one rendering and its
// glyphs; the cache keeps the fonts used most recently, within a number and
// a budget of glyph memory.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win16/gdi/text.h"

namespace plat::gdi {

struct Glyph {
    int advance = 0;     // pixels to the next character
    int left = 0;        // bitmap offset from the pen position
    int top = 0;         // rows from the bitmap's top to the baseline
    int width = 0;
    int height = 0;
    std::vector<BYTE> bits;  // width x height, 1 = ink
};

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0;
    int external_leading = 0;
    int average_width = 0;
    int maximum_width = 0;
    int underline_offset = 0;  // below the baseline
    int underline_thickness = 1;
    int strikeout_offset = 0;  // above the baseline
    int pixel_size = 0;        // the em square
    bool fixed_pitch = false;
};

// One face at one rendered size, with the glyphs drawn so far.
struct RenderedFace;

struct SizedFont {
    std::shared_ptr<RenderedFace> rendered;
    std::string family;  // what fontconfig found
    int weight = 400;
    bool italic = false;
    FontMetrics metrics;

    // The glyph of a character of the Windows character set.
    const Glyph& glyph(BYTE character);
};

// The sized font for a LOGFONT, found or made; null when no font is installed.
std::shared_ptr<SizedFont> realize_font(const LOGFONT& font);
// The family a face name is drawn with (aliases of the Windows names lead
// to the installed fonts).
std::vector<std::string> families_for(const LOGFONT& font);
bool is_known_alias(const std::string& face);
// Families installed, as fontconfig lists them.
std::vector<std::string> installed_families();
// Styles (weight, italic) installed for a family.
std::vector<std::pair<int, bool>> installed_styles(const std::string& family);

}  // namespace plat::gdi
