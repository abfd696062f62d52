/*
 * Checks fonts and text output by setting what GDI measures against what it draws. A typical test
 * selects a font, asks for its metrics or an extent, draws in black on a white 24-bit bitmap and
 * finds the result with ink or count_of. Expected positions are mostly derived from the metrics
 * with a few pixels of slack, so that they do not hang on exact glyph shapes. Ink stays on the
 * bitmap until it is painted white again, which tests do between drawings they inspect separately.
 * The font list tests pass a set or a counter to their callbacks through the LPARAM.
 */
#include <cstring>
#include <set>
#include <string>

#include "gdi_test_support.h"

namespace velm::testing {
namespace {

class TextTest : public GdiTest {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 60;

    void SetUp() override {
        GdiTest::SetUp();
        set_depth(24);
        dc_ = bitmap_dc(kWidth, kHeight, 24, &bitmap_);
        // ink takes anything that is not white for drawing, so the background has to be white
        // before a test starts.
        PatBlt(dc_, 0, 0, kWidth, kHeight, WHITENESS);
        SetTextColor(dc_, RGB(0, 0, 0));
        // Transparent mode leaves the cell around the glyphs alone, so a test that needs the
        // background filled has to ask for it.
        SetBkMode(dc_, TRANSPARENT);
    }
    void TearDown() override {
        // Takes the test's last font out of the context before the base class frees the fonts that
        // were kept.
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        GdiTest::TearDown();
    }

    // A negative height asks for the character height without internal leading, a positive one for
    // the whole cell. The width of 0 leaves the natural proportions. The font is kept, so a test
    // can simply select the next one.
    HFONT font(const char* face, int height, int weight = FW_NORMAL, BYTE italic = 0, BYTE underline = 0) {
        return keep(CreateFont(height, 0, 0, 0, weight, italic, underline, 0, ANSI_CHARSET, 0, 0, 0, 0, face));
    }
    // Measures with whatever font is selected at the moment of the call, so the order of
    // SelectObject and extent matters.
    SIZE extent(const char* text) {
        SIZE size{};
        GetTextExtentPoint(dc_, text, static_cast<int>(std::strlen(text)), &size);
        return size;
    }
    // The box around every pixel that is not white.
    RECT ink() const {
        // The box starts inside out so that the first dark pixel sets all four sides. Right and
        // bottom are exclusive: a single pixel at (10, 5) gives {10, 5, 11, 6}. With no ink it
        // stays {200, 60, 0, 0}.
        RECT box{kWidth, kHeight, 0, 0};
        const auto pixels = raw_pixels(bitmap_);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixels[static_cast<std::size_t>(y * kWidth + x)] != 0xFFFFFF) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }
    // The value is a raw 0xRRGGBB pixel, not a COLORREF: blue is 0x0000FF here, while RGB(0, 0,
    // 255) is 0xFF0000.
    int count_of(std::uint32_t value) const {
        int n = 0;
        for (auto v : raw_pixels(bitmap_)) n += v == value;
        return n;
    }

    HDC dc_ = 0;
    HBITMAP bitmap_ = 0;
};

TEST_F(TextTest, TheSystemFontIsASansFontAboutThirteenPixelsHigh) {
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc_, &tm));
    EXPECT_GE(tm.tmHeight, 12);
    EXPECT_LE(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, TMPF_FIXED_PITCH);  // set means variable pitch
    char face[LF_FACESIZE] = {};
    // The returned length leaves out the terminating zero: "System" counts 6.
    EXPECT_EQ(GetTextFace(dc_, sizeof(face), face), 6);
    EXPECT_STREQ(face, "System");
}

// What TextOut draws lies in the box that GetTextExtent measures.
TEST_F(TextTest, DrawnTextFillsTheMeasuredBox) {
    for (const char* face : {"MS Sans Serif", "Times New Roman", "Courier New"}) {
        SCOPED_TRACE(face);
        PatBlt(dc_, 0, 0, kWidth, kHeight, WHITENESS);
        SelectObject(dc_, font(face, -16));
        const char* text = "Hello, World";
        const SIZE size = extent(text);
        // The older call packs the same size into one DWORD, width in the low word and height in
        // the high word.
        const DWORD packed = GetTextExtent(dc_, text, static_cast<int>(std::strlen(text)));
        EXPECT_EQ(LOWORD(packed), size.cx);
        EXPECT_EQ(HIWORD(packed), size.cy);
        TEXTMETRIC tm{};
        GetTextMetrics(dc_, &tm);
        EXPECT_EQ(size.cy, tm.tmHeight);
        // The font was requested with -16, so the cell without its internal leading must be
        // exactly 16 pixels.
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 16);
        ASSERT_TRUE(TextOut(dc_, 10, 5, text, static_cast<int>(std::strlen(text))));
        const RECT box = ink();
        // Glyphs may leave a little space inside their cells, so up to 2 blank columns are allowed
        // on the left and 3 on the right.
        EXPECT_GE(box.left, 10);
        EXPECT_LE(box.left, 12);
        EXPECT_GE(box.top, 5);
        EXPECT_LE(box.right, 10 + size.cx);
        EXPECT_GE(box.right, 10 + size.cx - 3);
        EXPECT_LE(box.bottom, 5 + size.cy);
        // "Hello" starts with a capital: ink reaches up to the cap height.
        EXPECT_LE(box.top, 5 + tm.tmAscent - 9);
        // The widths of the parts must add up to the width of the whole, so splitting a string
        // does not shift what follows.
        EXPECT_EQ(extent("Hello,").cx + extent(" World").cx, size.cx);
    }
}

TEST_F(TextTest, OpaqueBackgroundFillsExactlyTheTextCell) {
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, RGB(0, 0, 255));
    // Spaces have no ink of their own, so what appears on the bitmap is purely background.
    const SIZE size = extent("  ");
    TextOut(dc_, 3, 4, "  ", 2);
    const RECT box = ink();
    EXPECT_EQ(box.left, 3);
    EXPECT_EQ(box.top, 4);
    EXPECT_EQ(box.right, 3 + size.cx);
    EXPECT_EQ(box.bottom, 4 + size.cy);
    // The box alone could hide gaps; the count shows that each pixel in it is blue. A cell of 8 by
    // 13 would need 104.
    EXPECT_EQ(count_of(0x0000FF), size.cx * size.cy);
}

TEST_F(TextTest, HeightsWeightsAndStylesFollowTheLogicalFont) {
    SelectObject(dc_, font("Arial", 20));
    TEXTMETRIC cell{};
    GetTextMetrics(dc_, &cell);
    EXPECT_LE(cell.tmHeight, 20);  // a positive height is the whole cell
    EXPECT_GE(cell.tmHeight, 18);

    SelectObject(dc_, font("Arial", -20));
    // Measured at the same size and with the same words as the bold font below, so weight alone
    // explains the difference.
    const int normal = extent("Wide words").cx;
    SelectObject(dc_, font("Arial", -20, FW_BOLD));
    TEXTMETRIC bold{};
    GetTextMetrics(dc_, &bold);
    EXPECT_EQ(bold.tmWeight, FW_BOLD);
    EXPECT_GT(extent("Wide words").cx, normal);

    SelectObject(dc_, font("Arial", -20, FW_NORMAL, 1));
    TEXTMETRIC italic{};
    GetTextMetrics(dc_, &italic);
    EXPECT_EQ(italic.tmItalic, 1);

    // An underlined font draws a line the width of the text below the baseline.
    SelectObject(dc_, font("Arial", -20, FW_NORMAL, 0, 1));
    TEXTMETRIC under{};
    GetTextMetrics(dc_, &under);
    EXPECT_EQ(under.tmUnderlined, 1);
    // The count decides, not the string's end: 0 characters draw nothing, so no underscore can
    // pass for the underline.
    TextOut(dc_, 0, 0, "__", 0);
    TextOut(dc_, 0, 0, "ab", 2);
    const auto pixels = raw_pixels(bitmap_);
    bool full_row = false;
    // The search runs from the baseline to the bottom of the cell. Neither "a" nor "b" descends
    // that far, so a row that is black across the full width has to be the underline.
    for (int y = under.tmAscent; y < under.tmHeight && !full_row; ++y) {
        int dark = 0;
        for (int x = 0; x < extent("ab").cx; ++x) dark += pixels[static_cast<std::size_t>(y * kWidth + x)] == 0;
        full_row = dark == extent("ab").cx;
    }
    EXPECT_TRUE(full_row);
}

TEST_F(TextTest, AWidthNarrowsOrWidensTheCharacters) {
    SelectObject(dc_, font("Arial", -16));
    const int natural = extent("Narrow text").cx;
    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    // The width argument is the wanted average character width, here half the natural one rounded
    // down: 7 becomes 3.
    SelectObject(dc_, keep(CreateFont(-16, tm.tmAveCharWidth / 2, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial")));
    // The bound is three quarters, not half, which leaves room for widths rounded to whole pixels.
    EXPECT_LT(extent("Narrow text").cx, natural * 3 / 4);
    TEXTMETRIC narrow{};
    GetTextMetrics(dc_, &narrow);
    EXPECT_EQ(narrow.tmAveCharWidth, tm.tmAveCharWidth / 2);
    EXPECT_EQ(narrow.tmHeight, tm.tmHeight);
}

TEST_F(TextTest, FixedPitchFontsGiveEveryCharacterOneWidth) {
    SelectObject(dc_, font("Courier", -14));
    // The narrowest and widest letters would differ clearly in a proportional font.
    EXPECT_EQ(extent("i").cx, extent("W").cx);
    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    // The flag reads backwards: clear means fixed pitch.
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    int widths[2] = {};
    // The range includes both ends, so 'i' to 'j' fills two entries.
    ASSERT_TRUE(GetCharWidth(dc_, 'i', 'j', widths));
    EXPECT_EQ(widths[0], extent("i").cx);
}

TEST_F(TextTest, FaceNamesReportWhatWasAskedForOrWhatStandsIn) {
    char face[LF_FACESIZE] = {};
    SelectObject(dc_, font("Helv", -12));
    GetTextFace(dc_, sizeof(face), face);
    EXPECT_STREQ(face, "Helv");
    SelectObject(dc_, font("Liberation Serif", -12));
    GetTextFace(dc_, sizeof(face), face);
    EXPECT_STREQ(face, "Liberation Serif");
    // For an unknown face the name of the font actually used has to come back, not the requested
    // one.
    SelectObject(dc_, font("No Such Face", -12));
    GetTextFace(dc_, sizeof(face), face);
    EXPECT_STRNE(face, "No Such Face");
    EXPECT_GT(std::strlen(face), 0u);
    // Four bytes hold three characters and the terminating zero, and the return value counts the
    // three.
    char small[4] = {};
    EXPECT_EQ(GetTextFace(dc_, sizeof(small), small), 3);
}

TEST_F(TextTest, AlignmentMovesTheTextAroundTheReferencePoint) {
    const SIZE size = extent("Align");
    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    // The point (100, 30) is now the right end of the baseline: text runs left from it, up by the
    // ascent and down by the descent.
    SetTextAlign(dc_, TA_RIGHT | TA_BASELINE);
    TextOut(dc_, 100, 30, "Align", 5);
    RECT box = ink();
    EXPECT_LE(box.right, 100);
    EXPECT_GE(box.left, 100 - size.cx);
    EXPECT_GE(box.top, 30 - tm.tmAscent);
    EXPECT_LE(box.bottom, 30 + tm.tmDescent);

    PatBlt(dc_, 0, 0, kWidth, kHeight, WHITENESS);
    // Left and top alignment are zero flags, so this also drops the right and baseline settings
    // from above.
    SetTextAlign(dc_, TA_UPDATECP);
    MoveTo(dc_, 5, 5);
    // The coordinates (0, 0) are ignored in this mode. Text starts at the current position (5, 5),
    // which then moves right by the width of the text.
    TextOut(dc_, 0, 0, "Align", 5);
    EXPECT_EQ(GetCurrentPosition(dc_), static_cast<DWORD>(MAKELONG(5 + size.cx, 5)));
    EXPECT_GE(ink().left, 5);
}

TEST_F(TextTest, ExtTextOutFillsAndClipsToItsRectangle) {
    SetBkColor(dc_, RGB(255, 0, 0));
    const RECT r{10, 10, 30, 20};
    // The text starts left of and above the rectangle, so clipping has to cut it. ETO_OPAQUE fills
    // the rectangle even though the background mode is transparent, and a box equal to the
    // rectangle shows that the fill reaches each edge and nothing gets out.
    ExtTextOut(dc_, 5, 8, ETO_OPAQUE | ETO_CLIPPED, &r, "WWWWWWWW", 8, nullptr);
    const RECT box = ink();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.right, 30);
    EXPECT_EQ(box.bottom, 20);
    EXPECT_GT(count_of(0x000000), 0);
    // Character spacing given by the caller.
    PatBlt(dc_, 0, 0, kWidth, kHeight, WHITENESS);
    // The characters start at 0, 20 and 40, so the last one must leave ink beyond column 40.
    const int spacing[3] = {20, 20, 20};
    ExtTextOut(dc_, 0, 0, 0, nullptr, "iii", 3, spacing);
    EXPECT_GE(ink().right, 40);
}

TEST_F(TextTest, DrawTextMeasuresWrapsAndAligns) {
    const SIZE one = extent("Hello there");
    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    RECT calc{5, 5, 500, 5};
    // DT_CALCRECT writes the measured size into the rectangle, keeping its left and top, and the
    // return value is the text height.
    EXPECT_EQ(DrawText(dc_, "Hello there", -1, &calc, DT_SINGLELINE | DT_CALCRECT), tm.tmHeight);
    EXPECT_EQ(calc.right - calc.left, one.cx);
    EXPECT_EQ(calc.bottom - calc.top, tm.tmHeight);
    EXPECT_EQ(count_of(0x000000), 0);  // measuring draws nothing

    // Two pixels more than "Hello" cannot hold both words, so the line breaks at the space and
    // "there" goes below.
    RECT narrow{0, 0, extent("Hello").cx + 2, 0};
    EXPECT_EQ(DrawText(dc_, "Hello there", -1, &narrow, DT_WORDBREAK | DT_CALCRECT), 2 * tm.tmHeight);
    RECT lines{0, 0, 100, 0};
    // A "\r\n" pair is one break, as is a lone "\n"; counting both characters of the pair would
    // give four lines.
    EXPECT_EQ(DrawText(dc_, "one\r\ntwo\nthree", -1, &lines, DT_CALCRECT), 3 * tm.tmHeight);

    RECT box{0, 0, kWidth, kHeight};
    // DT_VCENTER takes effect together with DT_SINGLELINE.
    DrawText(dc_, "Hello there", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const RECT drawn = ink();
    EXPECT_NEAR((drawn.left + drawn.right) / 2, kWidth / 2, 3);
    EXPECT_GE(drawn.top, (kHeight - tm.tmHeight) / 2);
    EXPECT_LE(drawn.bottom, (kHeight + tm.tmHeight) / 2 + 1);

    PatBlt(dc_, 0, 0, kWidth, kHeight, WHITENESS);
    // Without DT_NOCLIP the text is cut at the rectangle, here after 10 columns.
    RECT clip{0, 0, 10, kHeight};
    DrawText(dc_, "Hello there", -1, &clip, DT_SINGLELINE);
    EXPECT_LE(ink().right, 10);
}

TEST_F(TextTest, MnemonicsAreUnderlinedAndDoubledAmpersandsShown) {
    // The left side is 0, so right is the width itself. Each measuring call rewrites it, which is
    // why one rectangle serves all three.
    RECT measure{0, 0, 500, 0};
    DrawText(dc_, "&File", -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    // extent gives "&" no special meaning, so it can measure the text as it should appear once the
    // prefix is handled.
    EXPECT_EQ(measure.right, extent("File").cx);
    DrawText(dc_, "A&&B", -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(measure.right, extent("A&B").cx);
    DrawText(dc_, "A&&B", -1, &measure, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(measure.right, extent("A&&B").cx);

    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    RECT box{0, 0, kWidth, kHeight};
    DrawText(dc_, "&File", -1, &box, DT_SINGLELINE);
    const auto with_prefix = raw_pixels(bitmap_);
    PatBlt(dc_, 0, 0, kWidth, kHeight, WHITENESS);
    DrawText(dc_, "File", -1, &box, DT_SINGLELINE);
    const auto without = raw_pixels(bitmap_);
    // The only difference is a line under the F, one pixel below the baseline.
    const int f_width = extent("F").cx;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto i = static_cast<std::size_t>(y * kWidth + x);
            // The box starts at (0, 0), so metrics serve directly as bitmap coordinates. Row
            // tmAscent is the first below the baseline, and the line sits one row further down.
            const bool underline = y == tm.tmAscent + 1 && x < f_width;
            if (underline) EXPECT_EQ(with_prefix[i], 0u) << x << "," << y;
            else EXPECT_EQ(with_prefix[i], without[i]) << x << "," << y;
        }
}

TEST_F(TextTest, TabsExpandToEightAverageCharacters) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    RECT r{0, 0, 500, 0};
    DrawText(dc_, "a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    // The tab moves to a stop measured from the start of the line, so the width of "a" does not
    // count: with an average of 6, "b" starts at 48.
    EXPECT_EQ(r.right, 8 * tm.tmAveCharWidth + extent("b").cx);
}

// The data argument carries the address of a set of names, which folds repeated names into one.
// Returning 1 keeps the enumeration going.
int CALLBACK collect_family(const LOGFONT* font, const TEXTMETRIC* tm, int type, LPARAM data) {
    auto* names = reinterpret_cast<std::set<std::string>*>(data);
    names->insert(font->lfFaceName);
    EXPECT_EQ(type, TRUETYPE_FONTTYPE);
    EXPECT_GT(tm->tmHeight, 0);
    return 1;
}

// Counts its calls through the data argument; returning 0 ends the enumeration.
int CALLBACK stop_at_first(const LOGFONT*, const TEXTMETRIC*, int, LPARAM data) {
    ++*reinterpret_cast<int*>(data);
    return 0;
}

TEST_F(TextTest, FontListHoldsInstalledFamiliesAndTheWindowsNames) {
    std::set<std::string> names;
    // The result is what the last callback returned, so 1 means the list ran to its end.
    EXPECT_EQ(EnumFontFamilies(dc_, nullptr, collect_family, reinterpret_cast<LPARAM>(&names)), 1);
    for (const char* name : {"Arial", "Courier New", "MS Sans Serif", "Times New Roman", "Liberation Sans"})
        EXPECT_TRUE(names.count(name)) << name;

    std::set<std::string> styles;
    // With a face name the call lists that face's variants. However many there are, they must all
    // carry the name "Arial".
    EnumFonts(dc_, "Arial", collect_family, reinterpret_cast<LPARAM>(&styles));
    EXPECT_EQ(styles, std::set<std::string>{"Arial"});
    int calls = 0;
    EXPECT_EQ(EnumFonts(dc_, nullptr, stop_at_first, reinterpret_cast<LPARAM>(&calls)), 0);
    EXPECT_EQ(calls, 1);
    calls = 0;
    EnumFonts(dc_, "No Such Face", stop_at_first, reinterpret_cast<LPARAM>(&calls));
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace velm::testing
