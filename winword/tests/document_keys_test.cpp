// Moving and extending the selection in the document view with the keys
// and the mouse, as a user of the era's word processor expects.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

class DocumentKeysTest : public WordProgramTest {
protected:
    // The view's point of the first line's `character`th character, in the
    // font of the Normal style (Times New Roman, 10 points: 13 pixels).
    POINT on_first_line(const char* text, int character) {
        LOGFONT normal{};
        normal.lfHeight = -13;
        normal.lfWeight = FW_NORMAL;
        lstrcpyn(normal.lfFaceName, "Times New Roman", LF_FACESIZE);
        HFONT font = CreateFontIndirect(&normal);
        HDC dc = GetDC(document_window);
        HGDIOBJ previous = SelectObject(dc, font);
        const int x = character == 0 ? 0 : LOWORD(GetTextExtent(dc, text, character));
        SelectObject(dc, previous);
        ReleaseDC(document_window, dc);
        DeleteObject(font);
        return POINT{8 + x + 1, 12};
    }
    POINT screen_point(POINT client) {
        ClientToScreen(document_window, &client);
        return client;
    }
};

TEST_F(DocumentKeysTest, TheNavigationKeysMoveAndShiftExtends) {
    ui::click(document_window, POINT{20, 20});
    ui::type("one two\rthree four\rfive");
    pump();
    struct Step {
        BYTE key;
        bool shift, control;
        short start, end;
    };
    // one two|  three four|  five|   (positions 0-7, 8-18, 19-23)
    const Step steps[] = {
        {VK_HOME, false, true, 0, 0},    // Ctrl+Home
        {VK_RIGHT, false, true, 4, 4},   // Ctrl+Right: the next word
        {VK_DOWN, false, false, 12, 12}, // the same column a line down
        {VK_DOWN, false, false, 23, 23}, // the end of a shorter line
        {VK_UP, false, false, 12, 12},   // back up to the column it came from
        {VK_END, false, false, 18, 18},  // the end of the line
        {VK_HOME, true, false, 8, 18},   // Shift+Home selects back to its start
        {VK_LEFT, true, false, 7, 18},   // further back, the same end stays
        {VK_LEFT, true, false, 6, 18},
        {VK_RIGHT, false, false, 18, 18},// Right closes the selection at its end
        {VK_LEFT, true, true, 14, 18},   // Ctrl+Shift+Left: a word back
        {VK_END, true, true, 18, 23},    // Ctrl+Shift+End: from the anchor to the end
        {VK_HOME, false, false, 19, 19}, // the start of the last line
        {VK_PRIOR, false, false, 0, 0},  // Page Up: the first line
        {VK_NEXT, true, false, 0, 19},   // Shift+Page Down
        {VK_UP, true, false, 0, 8},
        {VK_HOME, false, true, 0, 0},
        {VK_END, true, true, 0, 23},
    };
    for (const Step& step : steps) {
        ui::press(step.key, step.shift, step.control);
        pump();
        EXPECT_EQ(selection(), (std::pair<short, short>{step.start, step.end}))
            << "key " << int(step.key) << (step.shift ? " with Shift" : "") << (step.control ? " with Ctrl" : "");
    }
}

TEST_F(DocumentKeysTest, DraggingSelectsWholeWordsWhileTheOptionIsOn) {
    const char* text = "alpha beta gamma delta";
    ui::click(document_window, POINT{20, 20});
    ui::type(text);
    pump();
    struct Case {
        short option;
        std::pair<short, short> expected;
    };
    for (const Case& c : {Case{1, {0, 17}}, Case{0, {2, 13}}}) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddShortField(&buffer, c.option, 657, kWordModeGive);
        ASSERT_EQ(dispatch(buffer, 224, false), 0);
        advance(1000);  // the press starts a drag, not a double click
        ui::drag(document_window, on_first_line(text, 2), on_first_line(text, 13));  // "al|pha ... gam|ma"
        pump();
        EXPECT_EQ(selection(), c.expected) << "option 657 = " << c.option;
    }
}

TEST_F(DocumentKeysTest, ShiftClickExtendsTheSelectionAndADoubleClickDragGoesByWords) {
    const char* text = "alpha beta gamma delta";
    ui::click(document_window, POINT{20, 20});
    ui::type(text);
    pump();
    auto set_option = [&](short on) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddShortField(&buffer, on, 657, kWordModeGive);
        ASSERT_EQ(dispatch(buffer, 224, false), 0);
    };
    struct Case {
        short option;
        std::pair<short, short> shift_click;  // from "al|pha" to "gam|ma"
        std::pair<short, short> word_drag;    // a double click on "beta", dragged to "gam|ma"
    };
    for (const Case& c : {Case{1, {0, 17}, {6, 17}}, Case{0, {2, 13}, {6, 17}}}) {
        set_option(c.option);
        advance(1000);
        ui::click(document_window, on_first_line(text, 2));
        advance(1000);
        ui::key_down(VK_SHIFT);
        ui::click(document_window, on_first_line(text, 13));
        ui::key_up(VK_SHIFT);
        pump();
        EXPECT_EQ(selection(), c.shift_click) << "Shift+click, option 657 = " << c.option;

        // The second press of a double click stays down and drags.
        advance(1000);
        const POINT on_beta = screen_point(on_first_line(text, 7));
        plat::user::post_mouse_move(on_beta);
        for (bool down : {true, false, true}) plat::user::post_mouse_button(plat::user::MouseButton::Left, down, on_beta);
        pump();
        EXPECT_EQ(selection(), (std::pair<short, short>{6, 11})) << "the word and its space";
        plat::user::post_mouse_move(screen_point(on_first_line(text, 13)));
        pump();
        EXPECT_EQ(selection(), c.word_drag) << "word by word, option 657 = " << c.option;
        plat::user::post_mouse_move(screen_point(on_first_line(text, 8)));
        pump();
        EXPECT_EQ(selection(), (std::pair<short, short>{6, 11})) << "back inside it: the word stays whole";
        plat::user::post_mouse_button(plat::user::MouseButton::Left, false, screen_point(on_first_line(text, 8)));
        pump();
    }
}

}  // namespace
}  // namespace winword_tests
