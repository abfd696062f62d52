/*
 * Lays a document out in lines with the measures of the PDF's own fonts, then spreads the lines
 * over Letter pages and writes the result as a file. PageMeasurer gives the layout its widths and
 * heights and gives draw_piece() the same fonts, so text takes up the room it was measured for.
 * The layout is one long column in hundredths of a point; print_to_pdf() cuts it into pages, and
 * draw_piece() turns its positions into PDF coordinates. printed_line_starts() repeats the layout
 * alone, to tell where printed lines break.
 */
#include "print/pdf_printer.h"

#include <hpdf.h>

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
constexpr double kFontUnits = 1000;  // a PDF font's measures per em

struct PdfDeleter {
    void operator()(HPDF_Doc pdf) const { HPDF_Free(pdf); }
};
using Pdf = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, PdfDeleter>;

// The library calls this on an error with the pointer given to HPDF_New. The flag is set and never
// cleared here, so the drawing calls need no checks of their own and one test at the end covers
// them.
void note_error(HPDF_STATUS, HPDF_STATUS, void* failed) { *static_cast<bool*>(failed) = true; }

// The standard PDF face nearest a font: the sans-serif, fixed-pitch and
// serif families in their bold and italic forms.
std::string face_of(const CharacterFormat& format) {
    std::string family = format.font;
    for (char& c : family) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool sans = family.find("arial") != std::string::npos || family.find("helv") != std::string::npos ||
                      family.find("sans") != std::string::npos;
    const bool fixed = family.find("courier") != std::string::npos || family.find("mono") != std::string::npos;
    // Sans is tested first, so a name with both "sans" and "mono" in it becomes Helvetica.
    const char* base = sans ? "Helvetica" : fixed ? "Courier" : "Times";
    const bool roman = !sans && !fixed;
    std::string face = base;
    if (format.bold || format.italic) face += "-";
    if (format.bold) face += "Bold";
    if (format.italic) face += roman ? "Italic" : "Oblique";
    // Of the three families just the serif one has a suffix in its plain form, Times-Roman. Its
    // slanted form is called Italic, while the other two use Oblique.
    if (roman && !format.bold && !format.italic) face += "-Roman";
    return face;
}

// Text as the page shows it: the Windows character set, control
// characters as spaces.
std::string shown(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return out;
}

class PageMeasurer : public TextMeasurer {
public:
    explicit PageMeasurer(HPDF_Doc pdf) : pdf_(pdf) {}
    HPDF_Font font(const CharacterFormat& format) { return HPDF_GetFont(pdf_, face_of(format).c_str(), "WinAnsiEncoding"); }
    FontMetrics metrics(const CharacterFormat& format) override {
        HPDF_Font f = font(format);
        // Layout units for one font unit. At 24 half-points, which is 12 points, that is 12 * 100
        // / 1000 = 1.2, so an ascent of 751 gives 901. The descent is negative in the font and is
        // turned positive for the layout.
        const double scale = format.half_points / 2.0 * kUnitsPerPoint / kFontUnits;
        return {static_cast<int>(HPDF_Font_GetAscent(f) * scale), static_cast<int>(-HPDF_Font_GetDescent(f) * scale)};
    }
    int width(const CharacterFormat& format, std::string_view text) override {
        // Measured after the same change of control characters that drawing makes, so both see the
        // same text.
        const std::string bytes = shown(text);
        const HPDF_TextWidth measured =
            HPDF_Font_TextWidth(font(format), reinterpret_cast<const HPDF_BYTE*>(bytes.data()), static_cast<HPDF_UINT>(bytes.size()));
        return static_cast<int>(measured.width * (format.half_points / 2.0) * kUnitsPerPoint / kFontUnits);
    }
    double units_per_twip() const override { return kUnitsPerPoint / formats::kTwipsPerPoint; }

private:
    HPDF_Doc pdf_;
};

// `top` is where the layout's own top would lie on this page, in points from the paper's upper
// edge; it is negative on later pages.
void draw_piece(HPDF_Page page, PageMeasurer& measurer, const Document& document, const LayoutLine& line,
                const LayoutPiece& piece, double top) {
    const double size = piece.format.half_points / 2.0;
    const double x = kSideMargin + (line.x + piece.x) / kUnitsPerPoint;
    // PDF counts upward from the bottom of the page, the layout downward. With a top of 72 and a
    // baseline 1000 units down, this is 792 - (72 + 10) = 710.
    const double baseline = kPageHeight - (top + (line.top + line.baseline) / kUnitsPerPoint);
    if (!piece.blank) {
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, measurer.font(piece.format), static_cast<HPDF_REAL>(size));
        HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(baseline),
                          shown(std::string_view(document.text()).substr(piece.start, piece.end - piece.start)).c_str());
        HPDF_Page_EndText(page);
    }
    // Outside the test for blanks, so underlined blanks get their line too. At 12 points the bar
    // is 0.8 thick and reaches from 0.8 to 1.6 below the baseline.
    if (piece.format.underline) {
        const double thickness = size / 15;
        HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(baseline - 2 * thickness),
                            static_cast<HPDF_REAL>(piece.width / kUnitsPerPoint), static_cast<HPDF_REAL>(thickness));
        HPDF_Page_Fill(page);
    }
}

HPDF_Page new_page(HPDF_Doc pdf) {
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(kPageWidth));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(kPageHeight));
    return page;
}

// (612 - 2 * 90) * 100 = 43200 units. Printing and printed_line_starts() must use the same width,
// or their line breaks would differ.
int text_width() { return static_cast<int>((kPageWidth - 2 * kSideMargin) * kUnitsPerPoint); }

}  // namespace

PrintResult print_to_pdf(const Document& document, const std::string& dos_path) {
    PrintResult result;
    // Declared before the document, which keeps a pointer to it, and so destroyed after it.
    bool failed = false;
    Pdf pdf(HPDF_New(note_error, &failed));
    if (!pdf) {
        result.message = "There is no memory to print.";
        return result;
    }
    HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
    PageMeasurer measurer(pdf.get());
    const DocumentLayout layout(document, text_width(), measurer);
    // (792 - 2 * 72) * 100 = 64800 units of height between the margins.
    const int room = static_cast<int>((kPageHeight - 2 * kTopMargin) * kUnitsPerPoint);
    // Lines go on a page while they fit; a line taller than a page gets one.
    int page_top = 0;
    HPDF_Page page = new_page(pdf.get());
    result.pages = 1;
    // A page break ends its page.
    bool break_before = false;
    for (const LayoutLine& line : layout.lines()) {
        if (break_before || (line.top + line.height - page_top > room && line.top > page_top)) {
            page = new_page(pdf.get());
            ++result.pages;
            page_top = line.top;
        }
        // Acts on the next line, so a page break at the very end of the document adds no empty
        // page. The first test guards the index for a line without characters.
        break_before = line.end > line.start && document.text()[line.end - 1] == kPageBreak;
        for (const LayoutPiece& piece : line.pieces)
            draw_piece(page, measurer, document, line, piece, kTopMargin - page_top / kUnitsPerPoint);
    }
    std::vector<HPDF_BYTE> bytes;
    if (!failed && HPDF_SaveToStream(pdf.get()) == HPDF_OK) {
        HPDF_UINT32 size = HPDF_GetStreamSize(pdf.get());
        bytes.resize(size);
        if (HPDF_ReadFromStream(pdf.get(), bytes.data(), &size) != HPDF_OK && size != bytes.size()) failed = true;
        bytes.resize(size);
    } else {
        failed = true;
    }
    if (failed || bytes.empty()) {
        result.message = "The printed pages could not be made.";
        return result;
    }
    // The result is ignored because the folder may already be there; if it could not be made,
    // writing the file below reports the failure.
    _mkdir(kPrintFolder);
    if (plat::dos::replace_file(dos_path.c_str(), bytes.data(), static_cast<DWORD>(bytes.size())) != 0) {
        result.message = "The print file " + dos_path + " could not be written.";
        return result;
    }
    result.ok = true;
    return result;
}

// One list for each paragraph, holding the offsets from its start at which its second and later
// lines begin. A paragraph at 100 with lines at 100, 170 and 240 gives 70 and 140; a paragraph of
// one line gives an empty list, as do all of them when no PDF can be made.
std::vector<std::vector<std::size_t>> printed_line_starts(const Document& document) {
    bool failed = false;
    Pdf pdf(HPDF_New(note_error, &failed));
    std::vector<std::vector<std::size_t>> starts(document.paragraph_count());
    if (!pdf) return starts;
    PageMeasurer measurer(pdf.get());
    const DocumentLayout layout(document, text_width(), measurer);
    for (const LayoutLine& line : layout.lines()) {
        const std::size_t paragraph = document.paragraph_at(line.start);
        const std::size_t first = document.paragraph_range(paragraph).first;
        if (line.start > first) starts[paragraph].push_back(line.start - first);
    }
    return starts;
}

// Makes a DOS file name from the letters and digits before the first dot: "C:\DOCS\My report.DOC"
// becomes MYREPO.PDF, or MYREPO1.PDF when that is taken.
std::string print_file_for(const std::string& document_name) {
    std::size_t slash = document_name.find_last_of("\\:");
    std::string base = slash == std::string::npos ? document_name : document_name.substr(slash + 1);
    base = base.substr(0, base.find('.'));
    std::string clean;
    for (char c : base)
        if (std::isalnum(static_cast<unsigned char>(c))) clean.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (clean.empty()) clean = "PRINT";
    // Six characters leave room for a number up to 99 within the eight of a DOS name.
    clean = clean.substr(0, 6);
    const std::string folder = std::string(kPrintFolder) + "\\";
    // Earlier prints stay: a number is added when the name is taken.
    for (int number = 0; number < 100; ++number) {
        const std::string path = folder + clean + (number == 0 ? "" : std::to_string(number)) + ".PDF";
        UINT attributes = 0;
        // An error from the attribute query is taken to mean that no such file exists and the name
        // is free.
        if (_dos_getfileattr(path.c_str(), &attributes) != 0) return path;
    }
    return folder + clean + ".PDF";
}

}  // namespace winword
