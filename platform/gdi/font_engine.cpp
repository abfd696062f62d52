/*
 * Turns a LOGFONT into a sized, drawable font and lists what fontconfig has installed.
 * realize_font builds a list of family names, lets fontconfig pick the closest file, opens it
 * through FreeType, works out the metrics in pixels and attaches a rendering that holds the glyph
 * bitmaps. Work is shared at two levels: a cache keyed by the request, and a map keyed by what is
 * drawn, so different requests can meet in one rendering. Glyphs are drawn on first use. The open
 * files, the cache and the map are process-wide and take no lock, so callers must not run
 * concurrently.
 */
#include "font_engine.h"

#include "recent_cache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <tuple>

namespace plat::gdi {

namespace {

// Height of a font that asks for none, in pixels of the em square.
constexpr int kDefaultPixelSize = 16;
constexpr int kMaxPixelSize = 1000;
constexpr int kBoldWeight = 600;

// Characters 0x80..0x9F of the Windows character set; the rest is Latin-1.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t unicode_of(BYTE c) { return c >= 0x80 && c < 0xA0 ? kWindows1252High[c - 0x80] : c; }

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct Alias {
    const char* name;
    const char* kind;  // "sans", "mono", "serif"
};
// Names here must be in lower case: alias_kind lowers the face name and then compares exactly.
constexpr Alias kAliases[] = {
    {"ms sans serif", "sans"}, {"helv", "sans"},        {"system", "sans"},      {"arial", "sans"},
    {"helvetica", "sans"},     {"ms shell dlg", "sans"}, {"small fonts", "sans"}, {"courier", "mono"},
    {"courier new", "mono"},   {"fixedsys", "mono"},     {"terminal", "mono"},    {"times new roman", "serif"},
    {"tms rmn", "serif"},      {"times", "serif"},       {"ms serif", "serif"},   {"roman", "serif"},
};

// Listed in order of preference, ending in a generic name that fontconfig resolves itself. A kind
// other than mono or serif gets the sans list.
std::vector<std::string> families_of_kind(const std::string& kind) {
    if (kind == "mono") return {"Liberation Mono", "DejaVu Sans Mono", "monospace"};
    if (kind == "serif") return {"Liberation Serif", "DejaVu Serif", "serif"};
    return {"Liberation Sans", "DejaVu Sans", "sans-serif"};
}

const char* alias_kind(const std::string& face) {
    const std::string name = lower(face);
    for (const Alias& alias : kAliases)
        if (name == alias.name) return alias.kind;
    return nullptr;
}

// The library and the faces of the font files stay open for the life of
// the process: fonts still held by drawing objects at exit give their sizes
// back to them, whatever is torn down first.
struct FreeType {
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> files;  // by file and face index
    FreeType() { FT_Init_FreeType(&library); }
};

struct FontConfig {
    FontConfig() { FcInit(); }
    ~FontConfig() { FcFini(); }
};

// Code that needs only fontconfig calls this too, because the first call initialises both
// libraries. The FreeType object is never deleted, while FcFini runs at exit.
FreeType& freetype() {
    static FontConfig fontconfig;
    static FreeType* instance = new FreeType;
    return *instance;
}

FT_Face face_of_file(const std::string& file, int index) {
    FreeType& library = freetype();
    // The null stored first stays when the file can't be opened, so a bad file is tried once and
    // later calls get null from the map.
    auto [slot, added] = library.files.try_emplace({file, index}, nullptr);
    if (added && FT_New_Face(library.library, file.c_str(), index, &slot->second) != 0) slot->second = nullptr;
    return slot->second;
}

struct Match {
    std::string file;
    int index = 0;
    std::string family;
    int weight = 400;
    bool italic = false;
};

// The answer is fontconfig's closest font, which need not belong to any of the families passed in.
// The weight and slant returned are those of the font found; realize_font compares them with the
// request to decide what to synthesise.
std::optional<Match> match_font(const std::vector<std::string>& families, int weight, bool italic) {
    freetype();
    FcPattern* pattern = FcPatternCreate();
    for (const std::string& family : families)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Fontconfig has its own weight scale, on which regular is 80 rather than 400, so weights are
    // converted on the way in and out.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (found == nullptr) return std::nullopt;
    Match match;
    FcChar8* text = nullptr;
    // The strings belong to the found pattern, so they are copied before it is destroyed.
    if (FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch) match.file = reinterpret_cast<char*>(text);
    if (FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch) match.family = reinterpret_cast<char*>(text);
    FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    int fc_weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(found, FC_WEIGHT, 0, &fc_weight);
    match.weight = FcWeightToOpenType(fc_weight);
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    match.italic = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(found);
    if (match.file.empty()) return std::nullopt;
    return match;
}

// Rounds up, for a value that is not negative: 1854 units at 16 pixels in an em of 2048 are 14.48,
// giving 15, so that no partly covered row is lost.
int ceil_div(long long value, long long divisor) { return static_cast<int>((value + divisor - 1) / divisor); }

}  // namespace

// What one rendering of a face is known by: what is drawn, not what was asked.
struct RenderKey {
    std::string file;
    int index = 0;
    int x_pixels = 0;  // 0: as wide as the face is for its height
    int y_pixels = 0;
    bool synthetic_bold = false;
    bool synthetic_italic = false;
    // Lets the struct be a map key. A new setting that changes the ink must become a member, or
    // two different drawings would share one entry.
    auto operator<=>(const RenderKey&) const = default;
};

struct RenderedFace {
    FT_Face face = nullptr;  // the font file's, shared by every size
    FT_Size size = nullptr;
    bool synthetic_bold = false;
    bool synthetic_italic = false;
    // Indexed by character byte. An empty slot has not been tried yet; a filled one may still be
    // blank.
    std::array<std::optional<Glyph>, 256> glyphs;
    std::size_t glyph_bytes = 0;

    ~RenderedFace() {
        // Only the size is released here; the face belongs to the FreeType object's map.
        if (size != nullptr) FT_Done_Size(size);
    }
    const Glyph& glyph(BYTE character);
};

namespace {

// The fonts kept for reuse. UI text at the usual sizes takes a few
// kilobytes of glyphs per font; the budget bounds what huge sizes take.
constexpr std::size_t kMostCachedFonts = 128;
constexpr std::size_t kCachedGlyphBudget = 16 * 1024 * 1024;

using FontKey = std::tuple<std::vector<std::string>, int, bool, int, int>;

// A rendering shared by several fonts is counted once: two fonts on one rendering of 3000 bytes
// make 3000, not 6000.
std::size_t glyph_bytes_of(const std::list<std::pair<FontKey, std::shared_ptr<SizedFont>>>& fonts) {
    std::set<const RenderedFace*> counted;
    std::size_t bytes = 0;
    for (const auto& [key, font] : fonts)
        if (counted.insert(font->rendered.get()).second) bytes += font->rendered->glyph_bytes;
    return bytes;
}

RecentCache<FontKey, SizedFont>& font_cache() {
    static RecentCache<FontKey, SizedFont> cache(kMostCachedFonts, kCachedGlyphBudget, glyph_bytes_of);
    return cache;
}

// Renderings in use, found again by what they draw.
std::map<RenderKey, std::weak_ptr<RenderedFace>>& renderings() {
    // The pointers are weak, so this map keeps nothing alive; a rendering lasts as long as some
    // SizedFont holds it.
    static std::map<RenderKey, std::weak_ptr<RenderedFace>> in_use;
    return in_use;
}

std::shared_ptr<RenderedFace> rendering_for(const RenderKey& key, FT_Face face) {
    auto& in_use = renderings();
    if (auto it = in_use.find(key); it != in_use.end()) {
        if (auto found = it->second.lock()) return found;
    }
    std::erase_if(in_use, [](const auto& entry) { return entry.second.expired(); });
    auto rendered = std::make_shared<RenderedFace>();
    if (FT_New_Size(face, &rendered->size) != 0) return nullptr;
    rendered->face = face;
    rendered->synthetic_bold = key.synthetic_bold;
    rendered->synthetic_italic = key.synthetic_italic;
    // FT_Set_Pixel_Sizes changes the face's active size. Without this activation it would resize
    // the size of another rendering of the same file.
    FT_Activate_Size(rendered->size);
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(key.x_pixels), static_cast<FT_UInt>(key.y_pixels));
    in_use[key] = rendered;
    return rendered;
}

}  // namespace

bool is_known_alias(const std::string& face) { return alias_kind(face) != nullptr; }

// An alias is replaced by its list and the name itself is dropped. Another name goes first,
// followed by fallbacks chosen from the pitch and family bits: "Garamond" with FF_ROMAN gives
// Garamond, Liberation Serif, DejaVu Serif, serif. Fixed pitch wins over the family bits.
std::vector<std::string> families_for(const LOGFONT& font) {
    // The length is bounded because a name may fill the array without a terminator.
    std::string face(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    if (const char* kind = alias_kind(face)) return families_of_kind(kind);
    std::vector<std::string> families;
    if (!face.empty()) families.push_back(face);
    const BYTE family = font.lfPitchAndFamily & 0xF0;
    const bool fixed = (font.lfPitchAndFamily & 0x03) == FIXED_PITCH;
    const char* kind = fixed || family == FF_MODERN ? "mono" : (family == FF_ROMAN ? "serif" : "sans");
    for (std::string& fallback : families_of_kind(kind)) families.push_back(std::move(fallback));
    return families;
}

std::shared_ptr<SizedFont> realize_font(const LOGFONT& font) {
    const std::vector<std::string> families = families_for(font);
    const int weight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp(font.lfWeight, 1, 1000);
    const bool italic = font.lfItalic != 0;
    // The key holds the family list instead of the face name, so "Arial" and "Helv" with equal
    // settings find the same entry. A negative width counts as none.
    const FontKey key{families, weight, italic, font.lfHeight, std::max(0, font.lfWidth)};
    if (auto cached = font_cache().find(key)) return cached;

    const auto match = match_font(families, weight, italic);
    if (!match) return nullptr;
    FT_Face face = face_of_file(match->file, match->index);
    if (face == nullptr) return nullptr;
    const TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const long units = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    const long win_ascent = os2 != nullptr ? os2->usWinAscent : face->ascender;
    const long win_descent = os2 != nullptr ? os2->usWinDescent : -face->descender;
    // A negative height is the em square, a positive one the whole cell.
    int pixels = kDefaultPixelSize;
    // The smallest int has no positive counterpart, so it goes straight to the maximum. For a cell
    // height, take ascent 1854, descent 434 and 2048 units: height 20 gives 20 * 2048 / 2288 =
    // 17.9, so 18 pixels.
    if (font.lfHeight < 0) pixels = font.lfHeight == std::numeric_limits<int>::min() ? kMaxPixelSize : -font.lfHeight;
    else if (font.lfHeight > 0)
        pixels = std::max(1, static_cast<int>(std::lround(static_cast<double>(font.lfHeight) * units / (win_ascent + win_descent))));
    pixels = std::clamp(pixels, 1, kMaxPixelSize);

    auto sized = std::make_shared<SizedFont>();
    FontMetrics& m = sized->metrics;
    m.pixel_size = pixels;
    m.ascent = ceil_div(win_ascent * pixels, units);
    m.descent = ceil_div(win_descent * pixels, units);
    // Rounding both parts up can overshoot the cell asked for. In the example above, 18 pixels
    // give ascent 17 and descent 4, 21 in all, so the descent is cut to 3 to keep the height at
    // 20.
    if (font.lfHeight > 0 && m.ascent + m.descent > font.lfHeight) m.descent = std::max(0, font.lfHeight - m.ascent);
    m.internal_leading = std::max(0, m.ascent + m.descent - pixels);
    // FreeType's descender is normally negative, so the subtraction adds it to the ascender; what
    // the line height has beyond that is the gap.
    const long line_gap = face->height - (face->ascender - face->descender);
    m.external_leading = std::max(0, static_cast<int>(std::lround(static_cast<double>(line_gap) * pixels / units)));
    m.average_width = os2 != nullptr && os2->xAvgCharWidth > 0
                          ? static_cast<int>(std::lround(static_cast<double>(os2->xAvgCharWidth) * pixels / units))
                          : pixels / 2;
    // A width asks for characters narrower or wider than the face's own.
    int x_pixels = 0;
    if (font.lfWidth > 0 && m.average_width > 0) {
        // Scales the horizontal size by wanted over natural width: at 16 pixels with an average of
        // 8, a width of 4 gives 8 horizontal pixels.
        x_pixels = std::clamp(static_cast<int>(std::lround(static_cast<double>(pixels) * font.lfWidth / m.average_width)), 1, kMaxPixelSize);
        m.average_width = font.lfWidth;
    }
    m.maximum_width = ceil_div(static_cast<long long>(face->bbox.xMax - face->bbox.xMin) * pixels, units);
    m.underline_offset = std::max(1, static_cast<int>(std::lround(-static_cast<double>(face->underline_position) * pixels / units)));
    m.underline_thickness = std::max(1, static_cast<int>(std::lround(static_cast<double>(face->underline_thickness) * pixels / units)));
    m.strikeout_offset = os2 != nullptr ? static_cast<int>(std::lround(static_cast<double>(os2->yStrikeoutPosition) * pixels / units))
                                        : m.ascent / 3;
    m.fixed_pitch = FT_IS_FIXED_WIDTH(face);
    sized->family = match->family;
    sized->weight = weight;
    sized->italic = italic;
    // Bold is synthesised only across the threshold of 600: a request for 700 that finds 400 is
    // emboldened, one for 500 is not.
    const RenderKey render{match->file, match->index, x_pixels, pixels, weight >= kBoldWeight && match->weight < kBoldWeight,
                           italic && !match->italic};
    sized->rendered = rendering_for(render, face);
    if (sized->rendered == nullptr) return nullptr;
    // Added only once the rendering is set, since glyph_bytes_of dereferences it for the fonts in
    // the cache.
    font_cache().add(key, sized);
    return sized;
}

const Glyph& SizedFont::glyph(BYTE character) { return rendered->glyph(character); }

const Glyph& RenderedFace::glyph(BYTE character) {
    std::optional<Glyph>& slot = glyphs[character];
    if (slot) return *slot;
    // The slot is filled before drawing, so a glyph that fails to load or render stays blank with
    // no advance and is not tried again.
    slot.emplace();
    Glyph& g = *slot;
    // All sizes of a file share one face, so another rendering may have left its own size active.
    FT_Activate_Size(size);
    const FT_UInt index = FT_Get_Char_Index(face, unicode_of(character));
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return g;
    // Both effects work on the loaded glyph and must come before it is rendered to a bitmap.
    if (synthetic_bold) FT_GlyphSlot_Embolden(face->glyph);
    if (synthetic_italic) FT_GlyphSlot_Oblique(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return g;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The advance is in 64ths of a pixel; adding 32 rounds to nearest: 475 gives 7 and 490 gives
    // 8.
    g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    g.bits.resize(static_cast<std::size_t>(g.width) * g.height);
    glyph_bytes += g.bits.size();
    for (int y = 0; y < g.height; ++y) {
        // Rows are stepped by pitch, which may include padding. Pixels are packed eight to a byte,
        // highest bit first: x = 10 reads byte 1, shifted right by 5.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < g.width; ++x)
            g.bits[static_cast<std::size_t>(y) * g.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return g;
}

std::vector<std::string> installed_families() {
    freetype();
    // The set removes duplicates and sorts the names by byte value.
    std::set<std::string> names;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set != nullptr) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                names.insert(reinterpret_cast<char*>(family));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return {names.begin(), names.end()};
}

// Duplicates merge and the result is ordered by weight, upright before italic, for example (400,
// false), (700, false), (700, true). An unknown family gives an empty list.
std::vector<std::pair<int, bool>> installed_styles(const std::string& family) {
    freetype();
    std::set<std::pair<int, bool>> styles;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set != nullptr) {
        for (int i = 0; i < set->nfont; ++i) {
            int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
            FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
            styles.insert({FcWeightToOpenType(weight), slant != FC_SLANT_ROMAN});
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return {styles.begin(), styles.end()};
}

}  // namespace plat::gdi
