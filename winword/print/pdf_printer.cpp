#include "print/pdf_printer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cctype>
#include <memory>
#include <vector>

#include "view/document_layout.h"
#include "win16/kernel.h"

namespace winword {

namespace {

// Letter paper and the margins of a new document, in points.
constexpr double kPageWidth = 612;
constexpr double kPageHeight = 792;
constexpr double kSideMargin = 90;
constexpr double kTopMargin = 72;
// The layout's units are hundredths of a point, so that it works in whole numbers.
constexpr double kUnitsPerPoint = 100;

// Windows-1252 text as UTF-8, which cairo draws.
std::string utf8_of(std::string_view text) {
    static const char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                       0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t code = byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte < 0x20 ? U' ' : byte;
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

void use_font(cairo_t* cr, const CharacterFormat& format) {
    cairo_select_font_face(cr, format.font.c_str(), format.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           format.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, format.half_points / 2.0);
}

class PageMeasurer : public TextMeasurer {
public:
    explicit PageMeasurer(cairo_t* cr) : cr_(cr) {}
    FontMetrics metrics(const CharacterFormat& format) override {
        use_font(cr_, format);
        cairo_font_extents_t extents;
        cairo_font_extents(cr_, &extents);
        return {static_cast<int>(extents.ascent * kUnitsPerPoint), static_cast<int>(extents.descent * kUnitsPerPoint)};
    }
    int width(const CharacterFormat& format, std::string_view text) override {
        use_font(cr_, format);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, utf8_of(text).c_str(), &extents);
        return static_cast<int>(extents.x_advance * kUnitsPerPoint);
    }
    double units_per_twip() const override { return kUnitsPerPoint / 20; }

private:
    cairo_t* cr_;
};

cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::vector<unsigned char>*>(closure)->insert(static_cast<std::vector<unsigned char>*>(closure)->end(),
                                                               data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

void draw_piece(cairo_t* cr, const Document& document, const LayoutLine& line, const LayoutPiece& piece, double top) {
    use_font(cr, piece.format);
    const double x = kSideMargin + (line.x + piece.x) / kUnitsPerPoint;
    const double y = top + (line.top + line.baseline) / kUnitsPerPoint;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8_of(std::string_view(document.text()).substr(piece.start, piece.end - piece.start)).c_str());
    if (piece.format.underline) {
        const double thickness = piece.format.half_points / 30.0;
        cairo_rectangle(cr, x, y + thickness * 1.5, piece.width / kUnitsPerPoint, thickness);
        cairo_fill(cr);
    }
}

// The fonts cairo looked up are kept in caches of its own; they go once
// nothing of cairo is in use, so that nothing stays behind a print.
void release_font_caches() { cairo_debug_reset_static_data(); }

}  // namespace

PrintResult print_to_pdf(const Document& document, const std::string& dos_path) {
    PrintResult result;
    std::vector<unsigned char> bytes;
    {
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
            cairo_pdf_surface_create_for_stream(collect, &bytes, kPageWidth, kPageHeight));
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        PageMeasurer measurer(cr.get());
        const int width = static_cast<int>((kPageWidth - 2 * kSideMargin) * kUnitsPerPoint);
        const int room = static_cast<int>((kPageHeight - 2 * kTopMargin) * kUnitsPerPoint);
        DocumentLayout layout(document, width, measurer);
        // Lines go on a page while they fit; a line taller than a page gets one.
        int page_top = 0;
        result.pages = 1;
        for (const LayoutLine& line : layout.lines()) {
            if (line.top + line.height - page_top > room && line.top > page_top) {
                cairo_show_page(cr.get());
                ++result.pages;
                page_top = line.top;
            }
            for (const LayoutPiece& piece : line.pieces)
                draw_piece(cr.get(), document, line, piece, kTopMargin - page_top / kUnitsPerPoint);
        }
        cairo_show_page(cr.get());
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) result.message = "The printed pages could not be made.";
    }
    release_font_caches();
    if (!result.message.empty()) return result;
    _mkdir(kPrintFolder);
    if (plat::dos::replace_file(dos_path.c_str(), bytes.data(), static_cast<DWORD>(bytes.size())) != 0) {
        result.message = "The print file " + dos_path + " could not be written.";
        return result;
    }
    result.ok = true;
    return result;
}

std::vector<std::vector<std::size_t>> printed_line_starts(const Document& document) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    PageMeasurer measurer(cr.get());
    DocumentLayout layout(document, static_cast<int>((kPageWidth - 2 * kSideMargin) * kUnitsPerPoint), measurer);
    std::vector<std::vector<std::size_t>> starts(document.paragraph_count());
    for (const LayoutLine& line : layout.lines()) {
        const std::size_t paragraph = document.paragraph_at(line.start);
        const std::size_t first = document.paragraph_range(paragraph).first;
        if (line.start > first) starts[paragraph].push_back(line.start - first);
    }
    cr.reset();
    surface.reset();
    release_font_caches();
    return starts;
}

std::string print_file_for(const std::string& document_name) {
    std::size_t slash = document_name.find_last_of("\\:");
    std::string base = slash == std::string::npos ? document_name : document_name.substr(slash + 1);
    base = base.substr(0, base.find('.'));
    std::string clean;
    for (char c : base)
        if (std::isalnum(static_cast<unsigned char>(c))) clean.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (clean.empty()) clean = "PRINT";
    clean = clean.substr(0, 6);
    const std::string folder = std::string(kPrintFolder) + "\\";
    // Earlier prints stay: a number is added when the name is taken.
    for (int number = 0; number < 100; ++number) {
        const std::string path = folder + clean + (number == 0 ? "" : std::to_string(number)) + ".PDF";
        UINT attributes = 0;
        if (_dos_getfileattr(path.c_str(), &attributes) != 0) return path;
    }
    return folder + clean + ".PDF";
}

}  // namespace winword
