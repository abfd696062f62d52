// Edit controls through their messages and the keyboard and mouse:
// selection, line access, limits, notices, styles, cut and paste, undo.
#include <cstring>

#include "controls_test_support.h"

namespace velm::user_tests {
namespace {

using velm::testing::ui::click;
using velm::testing::ui::press;
using velm::testing::ui::type;

using EditTest = ControlsTest;

// One line of text, 300 by 24. kMultiRect starts at y = 50, below this one's bottom at 34, so the
// two do not overlap.
constexpr RECT kSingleRect{10, 10, 310, 34};
constexpr RECT kMultiRect{10, 50, 310, 250};

LPARAM text_param(const char* text) { return reinterpret_cast<LPARAM>(text); }

// Gives the selection as start and end, the end being one past the last selected character. Equal
// numbers mean a bare caret. Each is 16 bits wide in the answer, so this serves only texts of up
// to 65535 characters.
std::pair<int, int> selection(HWND edit) {
    const DWORD packed = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
    return {LOWORD(packed), HIWORD(packed)};
}

TEST_F(EditTest, TypingInsertsAtTheCaretAndTellsTheParent) {
    HWND edit = control("EDIT", "", WS_BORDER, kSingleRect, 12);
    SetFocus(edit);
    pump();
    EXPECT_EQ(notice_codes(edit), std::vector<WORD>{EN_SETFOCUS});
    clear_log();
    type("Hello");
    EXPECT_EQ(text_of(edit), "Hello");
    EXPECT_EQ(selection(edit), (std::pair<int, int>{5, 5}));
    const auto codes = notice_codes(edit);
    // Each of the five letters gives EN_UPDATE and then EN_CHANGE, 5 * 2 = 10 notices.
    ASSERT_EQ(codes.size(), 10u);
    EXPECT_EQ(codes[0], EN_UPDATE);
    EXPECT_EQ(codes[1], EN_CHANGE);
    EXPECT_EQ(notices()[0].id, 12);
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
}

TEST_F(EditTest, EditingKeysMoveSelectAndDelete) {
    HWND edit = control("EDIT", "abcdef", WS_BORDER | ES_AUTOHSCROLL, kSingleRect, 1);
    SetFocus(edit);
    // The caret stands between c and d: Backspace takes the c before it, and Delete then takes the
    // d after it.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(3, 3));
    press(VK_BACK);
    pump();
    EXPECT_EQ(text_of(edit), "abdef");
    press(VK_DELETE);
    pump();
    EXPECT_EQ(text_of(edit), "abef");
    press(VK_HOME);
    // The second argument of press() holds Shift and the third holds Control. Two steps from the
    // start select "ab", which the X typed next replaces.
    press(VK_RIGHT, true);
    press(VK_RIGHT, true);
    pump();
    EXPECT_EQ(selection(edit), (std::pair<int, int>{0, 2}));
    type("X");
    EXPECT_EQ(text_of(edit), "Xef");
    press(VK_END);
    press(VK_LEFT, true);
    pump();
    EXPECT_EQ(selection(edit), (std::pair<int, int>{2, 3}));
    // With 2 to 3 selected and the caret at 2, a plain Left only drops the selection. Moving as
    // well would give 1.
    press(VK_LEFT);
    pump();
    EXPECT_EQ(selection(edit), (std::pair<int, int>{2, 2})) << "Left drops a selection at its start";
}

TEST_F(EditTest, ControlWithArrowsStepsByWords) {
    HWND edit = control("EDIT", "one two three", ES_AUTOHSCROLL | WS_BORDER, kSingleRect, 1);
    SetFocus(edit);
    press(VK_HOME);
    // The words begin at 0, 4 and 8, and each step lands on the beginning of a word, past the
    // space. With Shift the start stays at 4 while the caret goes on to 8.
    press(VK_RIGHT, false, true);
    pump();
    EXPECT_EQ(selection(edit), (std::pair<int, int>{4, 4}));
    press(VK_RIGHT, true, true);
    pump();
    EXPECT_EQ(selection(edit), (std::pair<int, int>{4, 8}));
    press(VK_LEFT, false, true);
    pump();
    EXPECT_EQ(selection(edit), (std::pair<int, int>{4, 4}));
}

TEST_F(EditTest, SetSelTakesTheOldPackingAndMinusOne) {
    HWND edit = control("EDIT", "0123456789", WS_BORDER, kSingleRect, 1);
    struct Case {
        WORD start;
        WORD end;
        std::pair<int, int> expected;
    };
    // The cases run one after the other on the same edit. A start after the end is swapped, 0xFFFF
    // as the end means the end of the text, and 300 is cut to the length, 10. A start of 0xFFFF
    // drops the selection: the 3 to 10 left by the case before becomes a caret at 10.
    const Case cases[] = {
        {2, 5, {2, 5}}, {5, 2, {2, 5}}, {0, 0xFFFF, {0, 10}}, {3, 300, {3, 10}}, {0xFFFF, 0, {10, 10}},
    };
    for (const Case& c : cases) {
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(c.start, c.end));
        EXPECT_EQ(selection(edit), c.expected) << c.start << "," << c.end;
    }
}

TEST_F(EditTest, ReplaceSelHonoursTheLimitAndSaysWhenFull) {
    HWND edit = control("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, kSingleRect, 4);
    SendMessage(edit, EM_LIMITTEXT, 5, 0);
    SendMessage(edit, EM_REPLACESEL, 0, text_param("abc"));
    clear_log();
    // Only 5 - 3 = 2 characters still fit, so "de" goes in and "fgh" is dropped. A text that is
    // too long is cut and not refused as a whole, and the parent is told with EN_MAXTEXT.
    SendMessage(edit, EM_REPLACESEL, 0, text_param("defgh"));
    EXPECT_EQ(text_of(edit), "abcde");
    const auto codes = notice_codes(edit);
    EXPECT_NE(std::find(codes.begin(), codes.end(), EN_MAXTEXT), codes.end());
    clear_log();
    SetFocus(edit);
    type("z");
    EXPECT_EQ(text_of(edit), "abcde");
    EXPECT_NE(std::find(notice_codes(edit).begin(), notice_codes(edit).end(), EN_MAXTEXT), notice_codes(edit).end());
}

TEST_F(EditTest, WithoutAutoScrollTheTextMustFitTheWidth) {
    HWND edit = control("EDIT", "", WS_BORDER, {10, 10, 60, 34}, 1);
    SetFocus(edit);
    type("wwwwwwwwwwwwwwwwwwww");
    const std::string kept = text_of(edit);
    // How many letters fit in an edit 50 pixels wide depends on the font, so the test asks only
    // that some were kept and some refused. The second edit is just as wide, and there
    // ES_AUTOHSCROLL alone lets in the full 20.
    EXPECT_LT(kept.size(), 20u);
    EXPECT_GT(kept.size(), 0u);
    HWND scrolling = control("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, {10, 40, 60, 64}, 2);
    SetFocus(scrolling);
    type("wwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(text_of(scrolling).size(), 20u);
}

TEST_F(EditTest, LinesOfAMultiLineEdit) {
    // Line breaks count as two characters. "first" is at 0 to 4, "second line" at 7 to 17, the
    // empty line at 20 and "last" at 22; the numbers below follow from this.
    HWND edit = control("EDIT", "first\r\nsecond line\r\n\r\nlast", ES_MULTILINE | ES_AUTOHSCROLL | WS_BORDER, kMultiRect, 1);
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 7);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 3, 0), 22);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 4, 0), -1);
    // EM_LINELENGTH takes a character position, not a line number. Position 8 is in "second line",
    // which has 11 characters, and 20 is the empty line.
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 8, 0), 11);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 20, 0), 0);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 9, 0), 1);
    // A position past the end counts as being in the last line, while EM_LINEINDEX above answers
    // -1 for a line that does not exist.
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 100, 0), 3);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(9, 9));
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 0xFFFF, 0), 7) << "-1 is the caret's line";
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 0xFFFF, 0), 1);
    // The unselected characters of the lines the selection touches.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(2, 9));
    // The selection runs from 2 to 9. That leaves "fi" in front of it in the first line, 2
    // characters, and positions 9 to 17 after it in the second, 9 characters.
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0xFFFF, 0), 2 + 9);

    char buffer[32];
    // EM_GETLINE reads the room from the first word of the buffer, so it must be written there
    // before each call; the text then overwrites it. No terminating zero is counted on, which is
    // why the strings below are built with a length.
    WORD room = 6;
    std::memcpy(buffer, &room, sizeof room);
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)), 6);
    EXPECT_EQ(std::string(buffer, 6), "second");
    room = 30;
    std::memcpy(buffer, &room, sizeof room);
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 3, reinterpret_cast<LPARAM>(buffer)), 4);
    EXPECT_EQ(std::string(buffer, 4), "last");
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 9, reinterpret_cast<LPARAM>(buffer)), 0);
}

TEST_F(EditTest, EnterAndArrowsInAMultiLineEdit) {
    HWND edit = control("EDIT", "", ES_MULTILINE | WS_BORDER, kMultiRect, 1);
    SetFocus(edit);
    // The newline acts as Enter, and the edit stores it as the pair \r\n.
    type("ab\ncd");
    EXPECT_EQ(text_of(edit), "ab\r\ncd");
    press(VK_UP);
    pump();
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 0xFFFF, 0), 0);
    // End stops before the \r\n, so the mark goes to the end of "ab" and not to the start of the
    // next line.
    press(VK_END);
    type("!");
    EXPECT_EQ(text_of(edit), "ab!\r\ncd");
}

TEST_F(EditTest, LongLinesWrapWithoutHorizontalScrolling) {
    HWND edit = control("EDIT", "", ES_MULTILINE | WS_BORDER, {10, 10, 110, 200}, 1);
    SetWindowText(edit, "one two three four five six seven eight nine ten");
    // The text has no line breaks of its own, so lines beyond the first come from wrapping at the
    // width of 100 pixels. The second edit has the same width and text but scrolls sideways, and
    // keeps one line.
    EXPECT_GT(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 2);
    HWND wide = control("EDIT", "", ES_MULTILINE | ES_AUTOHSCROLL | WS_BORDER, {120, 10, 220, 200}, 2);
    SetWindowText(wide, "one two three four five six seven eight nine ten");
    EXPECT_EQ(SendMessage(wide, EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(EditTest, StylesChangeWhatIsTypedAndWhatIsAllowed) {
    HWND upper = control("EDIT", "", ES_UPPERCASE | ES_AUTOHSCROLL, kSingleRect, 1);
    SetFocus(upper);
    type("MixEd");
    EXPECT_EQ(text_of(upper), "MIXED");
    HWND lower = control("EDIT", "", ES_LOWERCASE | ES_AUTOHSCROLL, {10, 40, 310, 64}, 2);
    SetFocus(lower);
    type("MixEd");
    EXPECT_EQ(text_of(lower), "mixed");
    HWND read_only = control("EDIT", "fixed", ES_READONLY | ES_AUTOHSCROLL, {10, 70, 310, 94}, 3);
    SetFocus(read_only);
    // Tries both ways of changing the text: a letter to add and a backspace to delete.
    type("x\b");
    EXPECT_EQ(text_of(read_only), "fixed");
    // Lifts the style while the control exists. The caret is then sent to the end, so that the
    // mark has a known place.
    SendMessage(read_only, EM_SETREADONLY, FALSE, 0);
    press(VK_END);
    type("!");
    EXPECT_EQ(text_of(read_only), "fixed!");
}

TEST_F(EditTest, APasswordShowsOnlyItsCharacterAndIsNeverCopied) {
    HWND password = control("EDIT", "", ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER, kSingleRect, 1);
    EXPECT_EQ(SendMessage(password, EM_GETPASSWORDCHAR, 0, 0), '*');
    SetFocus(password);
    type("secret");
    EXPECT_EQ(text_of(password), "secret") << "the program still reads the text";
    HWND other = control("EDIT", "clip", ES_AUTOHSCROLL, {10, 40, 310, 64}, 2);
    // Puts a known text on the clipboard first. If copying or cutting the password worked,
    // "secret" would replace it, and the paste at the end would show that.
    SendMessage(other, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(other, WM_COPY, 0, 0);
    SendMessage(password, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(password, WM_COPY, 0, 0);
    // Cutting has to fail as a whole: deleting the text without having copied it would lose it.
    SendMessage(password, WM_CUT, 0, 0);
    EXPECT_EQ(text_of(password), "secret");
    SendMessage(other, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(other, WM_PASTE, 0, 0);
    EXPECT_EQ(text_of(other), "clip") << "the clipboard still holds the plain text";
}

TEST_F(EditTest, CutPasteClearAndUndo) {
    HWND edit = control("EDIT", "Hello world", ES_AUTOHSCROLL | WS_BORDER, kSingleRect, 1);
    // Positions 5 to 11 hold " world" with its leading space, which is why the paste at the front
    // gives " worldHello".
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(5, 11));
    SendMessage(edit, WM_CUT, 0, 0);
    EXPECT_EQ(text_of(edit), "Hello");
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0));
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(text_of(edit), " worldHello");
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    // Undo takes back the paste alone. The cut before it stays done, so the text is "Hello" and
    // not "Hello world".
    EXPECT_TRUE(SendMessage(edit, EM_UNDO, 0, 0));
    EXPECT_EQ(text_of(edit), "Hello");
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 1));
    SendMessage(edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(text_of(edit), "ello");
}

TEST_F(EditTest, DialogCodesLeaveEnterToTheDialogUnlessTheEditWantsIt) {
    struct Case {
        DWORD style;
        WPARAM key;
        bool wants_all;
    };
    // A multi-line edit asks for its keys with two exceptions: Return, unless ES_WANTRETURN is
    // set, and Escape even then. A single-line edit leaves Return to the dialog, which can press
    // its default button.
    const Case cases[] = {
        {ES_AUTOHSCROLL, VK_RETURN, false},          {ES_MULTILINE, 'A', true},
        {ES_MULTILINE, VK_RETURN, false},            {ES_MULTILINE | ES_WANTRETURN, VK_RETURN, true},
        {ES_MULTILINE | ES_WANTRETURN, VK_ESCAPE, false},
    };
    for (const Case& c : cases) {
        HWND edit = control("EDIT", "", c.style, kMultiRect, 1);
        // The key message goes along in lParam, because the answer depends on which key is being
        // asked about.
        MSG msg{edit, WM_KEYDOWN, c.key, 0, 0, {0, 0}};
        const LRESULT code = SendMessage(edit, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&msg));
        EXPECT_EQ((code & DLGC_WANTALLKEYS) != 0, c.wants_all) << c.style << " key " << c.key;
        EXPECT_TRUE(code & DLGC_HASSETSEL);
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, GetTextCopiesNoMoreThanTheBufferHolds) {
    HWND edit = control("EDIT", "abcdefgh", ES_AUTOHSCROLL, kSingleRect, 1);
    char buffer[8];
    // The filler shows how far the control writes. A size of 4 counts the terminating zero, so
    // "abc" and the zero fill places 0 to 3 and the Z at 4 must be left alone.
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'Z');
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 8);
    // With no room at all, not even for the terminating zero, the answer is 0 characters.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
}

TEST_F(EditTest, SetTextClearsTheModifiedFlagAndTells) {
    HWND edit = control("EDIT", "", ES_AUTOHSCROLL, kSingleRect, 1);
    // Replacing the selection counts as a change by the user and sets the flag, whereas
    // SetWindowText() clears it. The parent gets EN_UPDATE and EN_CHANGE for the latter too.
    SendMessage(edit, EM_REPLACESEL, 0, text_param("typed"));
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    clear_log();
    SetWindowText(edit, "set");
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(notice_codes(edit), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
    SendMessage(edit, EM_SETMODIFY, TRUE, 0);
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
}

TEST_F(EditTest, ClickingPlacesTheCaretAndDraggingSelects) {
    HWND edit = control("EDIT", "iiiiiiiiii", ES_AUTOHSCROLL | WS_BORDER, kSingleRect, 1);
    // One pixel in from the left edge is at the first letter, so the caret goes to 0. The click
    // also has to bring the focus, which the test has not set.
    click(edit, {1, 5});
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(selection(edit), (std::pair<int, int>{0, 0}));
    clear_log();
    // Ten narrow letters end well before x = 280, so the drag ends past the text and the selection
    // stops at its length, 10.
    velm::testing::ui::drag(edit, {1, 5}, {280, 5});
    EXPECT_EQ(selection(edit), (std::pair<int, int>{0, 10}));
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(EditTest, FocusLeavingTellsTheParentAndHidesTheSelection) {
    HWND edit = control("EDIT", "selected", ES_AUTOHSCROLL, kSingleRect, 1);
    HWND other = control("EDIT", "", ES_AUTOHSCROLL, {10, 40, 310, 64}, 2);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    // Painting waits in the message queue, so the pixels are right only after it has been run. The
    // same holds after the focus moves on.
    pump();
    EXPECT_EQ(pixel(edit, {3, 8}), rgb_of_sys_color(COLOR_HIGHLIGHT));
    clear_log();
    SetFocus(other);
    pump();
    EXPECT_EQ(notice_codes(edit), std::vector<WORD>{EN_KILLFOCUS});
    // The edit was made without ES_NOHIDESEL, so its selection is no longer highlighted once the
    // focus is elsewhere.
    EXPECT_NE(pixel(edit, {3, 8}), rgb_of_sys_color(COLOR_HIGHLIGHT));
}

TEST_F(EditTest, AHorizontalScrollBarAppearsForALineWiderThanTheEdit) {
    HWND edit = control("EDIT", "", ES_MULTILINE | ES_AUTOHSCROLL | WS_HSCROLL | WS_BORDER, {10, 10, 110, 100}, 1);
    // The style was asked for at creation, but its bit is off while the bar is hidden. Read it as
    // whether the bar shows now, not as whether the edit may have one.
    EXPECT_FALSE(GetWindowLong(edit, GWL_STYLE) & WS_HSCROLL) << "nothing to scroll yet";
    SetWindowText(edit, "a line much wider than the edit control is");
    EXPECT_TRUE(GetWindowLong(edit, GWL_STYLE) & WS_HSCROLL);
    int low = -1, high = -1;
    GetScrollRange(edit, SB_HORZ, &low, &high);
    EXPECT_GT(high, 0);
    SendMessage(edit, WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(GetScrollPos(edit, SB_HORZ), 1);
}

TEST_F(EditTest, AVerticalScrollBarFollowsTheLinesAndScrollsTheText) {
    HWND edit = control("EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, {10, 10, 200, 80}, 1);
    std::string text;
    for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\r\n";
    SetWindowText(edit, text.c_str());
    int low = -1, high = -1;
    GetScrollRange(edit, SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    // Each of the 20 lines ends in a line break, so an empty line follows as the 21st. Lines count
    // from 0, which makes 20 the last position.
    EXPECT_EQ(high, 20);
    clear_log();
    SendMessage(edit, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    EXPECT_EQ(GetScrollPos(edit, SB_VERT), 1);
    EXPECT_EQ(notice_codes(edit), std::vector<WORD>{EN_VSCROLL});
    SendMessage(edit, WM_VSCROLL, SB_BOTTOM, 0);
    // The bottom position puts the last line at the top of the view, so the text can scroll until
    // only that empty line is left in sight.
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 20);
    SendMessage(edit, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

}  // namespace
}  // namespace velm::user_tests
