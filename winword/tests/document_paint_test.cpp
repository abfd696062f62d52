// What the document view of the running program draws for its text, and
// what a print of it puts on its pages.
#include <gtest/gtest.h>

#include "model/document.h"
#include "print/pdf_printer.h"
#include "program/screen_text.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

class DocumentPaintTest : public WordProgramTest {
protected:
    // The pixels of the first line's band left of `right` that have `color`.
    int pixels_of(COLORREF color, int right) {
        pump();
        HideCaret(document_window);
        HDC dc = GetDC(document_window);
        int count = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < right; ++x) count += GetPixel(dc, x, y) == color;
        ReleaseDC(document_window, dc);
        ShowCaret(document_window);
        return count;
    }
};

// A tab shows as room up to its stop: no character of its own, and the
// selection's colour all over it once it is selected.
TEST_F(DocumentPaintTest, ATabShowsAsRoomThatTheSelectionFills) {
    ui::click(document_window, POINT{20, 20});
    ui::press(VK_TAB);
    ui::type("x");
    pump();
    // The text after the tab begins at its stop, half an inch in.
    const int tab_end = static_cast<int>(winword::kScreenDpi / 2);
    EXPECT_EQ(pixels_of(GetSysColor(COLOR_WINDOWTEXT), tab_end - 2), 0) << "nothing is drawn for the tab";

    ui::press(VK_HOME);
    ui::press(VK_RIGHT, /*shift=*/true);
    const int highlighted = pixels_of(GetSysColor(COLOR_HIGHLIGHT), tab_end - 2);
    EXPECT_GT(highlighted, 8 * (tab_end - 10)) << "the selected tab is filled";
}

// A page break shows as a dotted line across the view, under the text it
// follows, and the text after it starts the next line.
TEST_F(DocumentPaintTest, APageBreakShowsAsADottedLineAcrossTheView) {
    ui::click(document_window, POINT{20, 20});
    ui::type("ab");
    ui::press(VK_RETURN, false, /*control=*/true);
    ui::type("cd");
    pump();
    HideCaret(document_window);
    HDC dc = GetDC(document_window);
    int dotted_rows = 0;
    for (int y = 0; y < 40; ++y) {
        int dots = 0;
        for (int x = 100; x < 300; ++x) dots += GetPixel(dc, x, y) == GetSysColor(COLOR_WINDOWTEXT);
        dotted_rows += dots > 50;
    }
    ReleaseDC(document_window, dc);
    ShowCaret(document_window);
    EXPECT_EQ(dotted_rows, 1);
}

// A page break ends its page in print, wherever the page has room left.
TEST_F(DocumentPaintTest, APageBreakStartsANewPrintedPage) {
    const struct {
        const char* text;
        int pages;
    } kCases[] = {
        {"one", 1},
        {"one\ftwo", 2},
        {"one\f\ftwo", 3},
        {"one\vtwo", 1},  // a line break is no page break
        {"one\rtwo\f", 2},  // the paragraph's mark after the break, on a page of its own
    };
    for (const auto& c : kCases) {
        winword::Document document;
        document.type(c.text);
        const winword::PrintResult printed = winword::print_to_pdf(document, "C:\\PRINT\\BREAKS.PDF");
        ASSERT_TRUE(printed.ok) << printed.message;
        EXPECT_EQ(printed.pages, c.pages) << c.text;
    }
}

}  // namespace
}  // namespace winword_tests
