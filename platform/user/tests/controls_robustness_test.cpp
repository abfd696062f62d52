// Every control message with null pointers and out-of-range numbers: the
// controls answer, they never crash.
#include "controls_test_support.h"

namespace velm::user_tests {
namespace {

using ControlRobustnessTest = ControlsTest;

// Floods one control of each listed class and style with messages whose arguments are null or out
// of range, then checks that its window still exists. The table of kinds drives the first test,
// which creates, floods and destroys a control per entry. The second test sends messages to a
// destroyed control and gives a live one handles that name nothing. Most answers are ignored,
// since surviving is what is tested.
struct ControlKind {
    const char* cls;
    DWORD style;
};

constexpr ControlKind kKinds[] = {
    {"BUTTON", BS_PUSHBUTTON},   {"BUTTON", BS_AUTORADIOBUTTON}, {"BUTTON", BS_OWNERDRAW},
    {"STATIC", SS_LEFT},         {"STATIC", SS_ICON},            {"EDIT", ES_AUTOHSCROLL},
    {"EDIT", ES_MULTILINE | WS_VSCROLL}, {"LISTBOX", LBS_NOTIFY | WS_VSCROLL},
    {"LISTBOX", LBS_OWNERDRAWFIXED | LBS_EXTENDEDSEL}, {"COMBOBOX", CBS_DROPDOWN},
    {"COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED}, {"COMBOBOX", CBS_SIMPLE}, {"SCROLLBAR", SBS_VERT},
};

constexpr UINT kTextMessages[] = {WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO};
constexpr UINT kFirstControlMessage = WM_USER;
constexpr UINT kLastControlMessage = WM_USER + 0x25;

TEST_F(ControlRobustnessTest, NullPointersAndBadNumbersGetAnAnswer) {
    // 0x7FFF is the largest signed 16-bit number, and 0xFFFF is -1 when read as one.
    const WPARAM numbers[] = {0, 1, 0x7FFF, 0xFFFF};
    for (const ControlKind& kind : kKinds) {
        SCOPED_TRACE(::testing::Message() << kind.cls << " " << kind.style);
        HWND hwnd = control(kind.cls, "", kind.style, {10, 10, 200, 120}, 5);
        ASSERT_NE(hwnd, 0);
        for (WPARAM number : numbers) {
            // Numbers from WM_USER up belong to each window class, so the same number means
            // different things to a list box and an edit. The sweep sends the whole range to every
            // kind, including numbers its class may not define, with lParam null throughout.
            for (UINT message = kFirstControlMessage; message <= kLastControlMessage; ++message)
                SendMessage(hwnd, message, number, 0);
            for (UINT message : kTextMessages) SendMessage(hwnd, message, number, 0);
            pump();
        }
        // The sweep may have opened a drop-down list or captured the mouse. Both are undone here
        // so that the next kind does not start with them.
        SendMessage(hwnd, CB_SHOWDROPDOWN, FALSE, 0);
        ReleaseCapture();
        EXPECT_TRUE(IsWindow(hwnd));
        DestroyWindow(hwnd);
        pump();
    }
}

TEST_F(ControlRobustnessTest, StaleHandlesInControlMessagesFailCleanly) {
    HWND edit = control("EDIT", "text", ES_AUTOHSCROLL, {10, 10, 200, 30}, 1);
    DestroyWindow(edit);
    // The handle no longer names a window, so these calls answer 0.
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(edit, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(GetScrollPos(edit, SB_CTL), 0);
    SetScrollRange(edit, SB_VERT, 0, 10, TRUE);
    HWND label = control("STATIC", "x", SS_LEFT, {10, 40, 200, 60}, 2);
    SendMessage(label, STM_SETICON, 0xBEEF, 0);
    SendMessage(label, WM_SETFONT, 0xBEEF, TRUE);
    InvalidateRect(label, nullptr, TRUE);
    // The repaint makes the label draw after being given an icon and a font that do not exist, so
    // a bad handle that was stored would be used here.
    pump();
    EXPECT_TRUE(IsWindow(label));
}

}  // namespace
}  // namespace velm::user_tests
