// Scrolling the document view of the running program: its vertical scroll
// bar, the view following the insertion point, Page Up and Page Down.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/document_files.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

// Scrolls a document of 150 short paragraphs by keys, scroll bar messages and mouse drags, and
// checks which line ends up at the top and whether the caret can be seen. The fixture writes the
// document before the program starts, and the tests that need it load it through the Open dialog.
// The scroll bar serves as the measure throughout: its position is the top line's index, and the
// upper end of its range is the furthest the view can go.
constexpr int kParagraphs = 150;

class ScrollingTest : public WordProgramTest {
protected:
    // The file is written here so that it is already on the disk when the program comes up.
    void before_start() override {
        std::filesystem::create_directories(drive_c("DOCS"));
        winword::formats::DocumentContent content;
        for (int i = 1; i <= kParagraphs; ++i)
            content.paragraphs.push_back({"Paragraph " + std::to_string(i) + " of a long document.", "Normal"});
        ASSERT_TRUE(winword::formats::write_document("C:\\DOCS\\LONG.DOC", winword::formats::Format::Word6, content).ok());
    }
    void open_long_document() {
        // Ctrl+O, since the third argument is the control key.
        ui::press('O', false, true);
        pump();
        const HWND open = ui::find_by_caption("Open");
        ASSERT_NE(open, 0);
        SetDlgItemText(open, 1152, "C:\\DOCS\\LONG.DOC");
        ui::press(VK_RETURN);
        pump();
    }
    int top_line() { return GetScrollPos(document_window, SB_VERT); }
    int last_top_line() {
        int lowest = 0, highest = 0;
        GetScrollRange(document_window, SB_VERT, &lowest, &highest);
        return highest;
    }
    // The insertion point's place in the window, and whether it is inside.
    POINT caret() {
        POINT at{};
        GetCaretPos(&at);
        return at;
    }
    // The caret's position is its top edge in client coordinates, so 10 pixels below it must fit
    // in the window too.
    bool caret_in_sight() {
        RECT area;
        GetClientRect(document_window, &area);
        const POINT at = caret();
        return at.y >= 0 && at.y + 10 <= area.bottom;
    }
};

TEST_F(ScrollingTest, TheViewFollowsTheInsertionPointThroughALongDocument) {
    open_long_document();
    // Keys go to the window with the focus, so the document view must have it before any are
    // pressed.
    SetFocus(document_window);
    pump();
    EXPECT_EQ(top_line(), 0);
    const int last = last_top_line();
    // With one line to a paragraph, these bounds put the last top line between 121 and 149, so the
    // window shows fewer than 30 lines.
    EXPECT_GT(last, kParagraphs - 30) << "most of the document lies below the window";
    EXPECT_LT(last, kParagraphs);

    ui::press(VK_END, false, true);  // Ctrl+End
    pump();
    EXPECT_EQ(top_line(), last) << "the end of the document in sight";
    EXPECT_TRUE(caret_in_sight());
    ui::press(VK_HOME, false, true);
    pump();
    EXPECT_EQ(top_line(), 0);
    EXPECT_TRUE(caret_in_sight());

    // Down at the window's last line moves the view one line.
    int downs = 0;
    // The limit of 100 ends the loop if the view never moves, and the check after it then fails.
    while (top_line() == 0 && downs < 100) {
        ui::press(VK_DOWN);
        pump();
        ++downs;
    }
    EXPECT_EQ(top_line(), 1) << "after " << downs << " lines";
    EXPECT_TRUE(caret_in_sight());
    EXPECT_GT(downs, 10) << "a window of lines before the view moves";

    // Typing at the end keeps the new lines in sight.
    ui::press(VK_END, false, true);
    // Each pass adds one short paragraph, which takes one line, so five passes push the last top
    // line down by exactly 5.
    for (int i = 0; i < 5; ++i) ui::type("\rmore");
    pump();
    EXPECT_EQ(top_line(), last_top_line());
    EXPECT_EQ(last_top_line(), last + 5);
    EXPECT_TRUE(caret_in_sight());
}

TEST_F(ScrollingTest, PageDownAndPageUpMoveTheViewWithTheInsertionPoint) {
    open_long_document();
    SetFocus(document_window);
    ui::press(VK_DOWN);
    ui::press(VK_DOWN);
    pump();
    // Two lines down first, so the row to be kept is not simply the window's top row.
    const int row = caret().y;
    int top = top_line();
    for (int page = 0; page < 3; ++page) {
        ui::press(VK_NEXT);
        pump();
        EXPECT_GT(top_line(), top + 10) << "a page further";
        EXPECT_EQ(caret().y, row) << "the insertion point stays where it was in the window";
        top = top_line();
    }
    ui::press(VK_PRIOR);
    pump();
    EXPECT_LT(top_line(), top);
    EXPECT_EQ(caret().y, row);

    // The middle of the document with a selection, for the eye.
    for (int page = 0; page < 3; ++page) ui::press(VK_NEXT);
    pump();
    EXPECT_GT(top_line(), last_top_line() / 3);
    EXPECT_LT(top_line(), 2 * last_top_line() / 3);
    ui::press(VK_DOWN, true);
    ui::press(VK_DOWN, true);
    ui::press(VK_END, true);
    pump();
    EXPECT_LT(selection().first, selection().second);
    plat::gdi::save_screen_png(screenshot_folder() / "winword_long_document_scrolled.png");
}

TEST_F(ScrollingTest, TheScrollBarMovesTheViewAndLeavesTheInsertionPoint) {
    open_long_document();
    SetFocus(document_window);
    pump();
    // Kept to show at the end that scrolling moved only the view.
    const std::pair<short, short> at_start = selection();
    // A click on the bar's down arrow: one line.
    RECT frame;
    // The scroll bar lies outside the client area, so the click is worked out from the window's
    // outer rectangle: half an arrow in from the right and bottom edges.
    GetWindowRect(document_window, &frame);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    ui::click_screen(POINT{frame.right - arrow / 2 - 1, frame.bottom - arrow / 2 - 1});
    pump();
    EXPECT_EQ(top_line(), 1);
    EXPECT_EQ(selection(), at_start);
    // Sends one scroll code and returns the resulting top line. The position matters only for the
    // thumb codes.
    auto scroll = [&](WPARAM code, int position = 0) {
        SendMessage(document_window, WM_VSCROLL, code, MAKELPARAM(position, 0));
        pump();
        return top_line();
    };
    EXPECT_GT(scroll(SB_PAGEDOWN), 11) << "a page down";
    const int paged = top_line();
    EXPECT_EQ(scroll(SB_LINEUP), paged - 1);
    EXPECT_EQ(scroll(SB_THUMBPOSITION, 60), 60);
    EXPECT_EQ(scroll(SB_BOTTOM), last_top_line());
    EXPECT_EQ(scroll(SB_LINEDOWN), last_top_line()) << "no further than the end";
    // A thumb position far past the range must stop at the last top line.
    EXPECT_EQ(scroll(SB_THUMBTRACK, 30000), last_top_line());
    EXPECT_EQ(scroll(SB_TOP), 0);
    EXPECT_EQ(scroll(SB_LINEUP), 0);
    EXPECT_EQ(selection(), at_start) << "scrolling leaves the selection alone";
    // The first key afterwards brings the insertion point back into sight.
    SendMessage(document_window, WM_VSCROLL, SB_BOTTOM, 0);
    ui::press(VK_RIGHT);
    pump();
    EXPECT_EQ(top_line(), 0);
    EXPECT_TRUE(caret_in_sight());
}

TEST_F(ScrollingTest, ASelectionDraggedPastTheWindowsEdgeScrollsTheView) {
    open_long_document();
    RECT area;
    GetClientRect(document_window, &area);
    POINT from{20, 30}, below{20, area.bottom + 20}, above{20, -20};
    // Posted mouse input uses screen coordinates. The loop goes over pointers so that the three
    // points themselves are converted.
    for (POINT* point : {&from, &below, &above}) ClientToScreen(document_window, point);
    plat::user::post_mouse_move(from);
    // The button stays down until the end of the test, so every move in between extends the same
    // selection.
    plat::user::post_mouse_button(plat::user::MouseButton::Left, true, from);
    plat::user::post_mouse_move(below);
    pump();
    const int scrolled = top_line();
    EXPECT_GT(scrolled, 0) << "the view follows the end of the selection down";
    EXPECT_TRUE(caret_in_sight());
    // The same point is posted again: a move event alone must scroll further, even though the
    // mouse has not changed place.
    plat::user::post_mouse_move(below);
    pump();
    EXPECT_GT(top_line(), scrolled) << "and further at each move";
    const int lowest = top_line();
    plat::user::post_mouse_move(above);
    pump();
    EXPECT_LT(top_line(), lowest) << "and back up past the top edge";
    EXPECT_TRUE(caret_in_sight());
    plat::user::post_mouse_button(plat::user::MouseButton::Left, false, above);
    pump();
    EXPECT_NE(selection().first, selection().second);
}

TEST_F(ScrollingTest, AShortDocumentKeepsItsBarButDoesNotScroll) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Short.");
    pump();
    EXPECT_TRUE(GetWindowLong(document_window, GWL_STYLE) & WS_VSCROLL) << "the bar stays, so the lines keep their width";
    // A standard scroll bar disappears when both ends of its range are equal, so a range of 0 to 1
    // keeps it on show although there is nothing to scroll.
    EXPECT_EQ(last_top_line(), 1);
    SendMessage(document_window, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessage(document_window, WM_VSCROLL, SB_BOTTOM, 0);
    pump();
    EXPECT_EQ(top_line(), 0);
}

}  // namespace
}  // namespace winword_tests
