// What a script can wait for: windows by caption and the texts that shown
// windows carry, never what is hidden.
#include <gtest/gtest.h>

#include "shown_texts.h"
#include "testing/desktop_test.h"
#include "win16/win16.h"

namespace velm::desktop {
namespace {

LRESULT CALLBACK plain_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ShownTextsTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = plain_proc;
        wc.lpszClassName = "Plain";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    static HWND top(const char* caption, DWORD shown = WS_VISIBLE) {
        return CreateWindow("Plain", caption, WS_OVERLAPPEDWINDOW | shown, 0, 0, 300, 200, 0, 0, 0, nullptr);
    }
    static HWND child(HWND parent, const char* cls, const char* text, DWORD style = 0) {
        return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 100, 60, parent, 0, 0, nullptr);
    }
    static void add_items(HWND list, UINT message, std::initializer_list<const char*> items) {
        for (const char* item : items) SendMessage(list, message, 0, reinterpret_cast<LPARAM>(item));
    }
};

TEST_F(ShownTextsTest, AWindowIsFoundByItsWholeCaptionWhileItIsShown) {
    const HWND editor = top("Picture Editor");
    top("Hidden Helper", 0);
    pump();
    EXPECT_TRUE(window_shown("Picture Editor"));
    EXPECT_FALSE(window_shown("Picture")) << "a caption is matched whole";
    EXPECT_FALSE(window_shown("picture editor")) << "and with its case";
    EXPECT_FALSE(window_shown("Hidden Helper"));

    ShowWindow(editor, SW_HIDE);
    EXPECT_FALSE(window_shown("Picture Editor"));
    SetWindowText(editor, "Picture Editor - DRAWN.BMP");
    ShowWindow(editor, SW_SHOWNORMAL);
    EXPECT_TRUE(window_shown("Picture Editor - DRAWN.BMP"));
    EXPECT_FALSE(window_shown("Picture Editor"));
}

TEST_F(ShownTextsTest, TextsAreFoundInCaptionsControlsAndListItems) {
    const HWND dialog = top("Choose Colours");
    child(dialog, "Button", "&Apply to All");
    const HWND list = child(dialog, "ListBox", "", WS_VSCROLL);
    add_items(list, LB_ADDSTRING, {"SAMPLE.DOC", "LETTER.TXT"});
    const HWND combo = child(dialog, "ComboBox", "", CBS_DROPDOWNLIST);
    add_items(combo, CB_ADDSTRING, {"Rich Text Format (*.rtf)"});
    const HWND hidden = child(dialog, "Static", "Not yet");
    ShowWindow(hidden, SW_HIDE);
    const HWND closed = top("Closed Panel", 0);
    child(closed, "Static", "Inside a hidden window");
    pump();

    for (const char* text : {"Choose Colours", "Colours", "Apply to All", "LETTER.TXT", "SAMPLE", "(*.rtf)"})
        EXPECT_TRUE(text_shown(text)) << text;
    for (const char* text : {"Not yet", "Inside a hidden window", "Closed Panel", "NOTES.TXT"})
        EXPECT_FALSE(text_shown(text)) << text;

    ShowWindow(dialog, SW_HIDE);
    EXPECT_FALSE(text_shown("LETTER.TXT")) << "the items of a hidden window's list are not shown";
}

TEST_F(ShownTextsTest, AnOwnerDrawnListWithoutStringsIsNotRead) {
    const HWND dialog = top("Pictures");
    const HWND drawn = child(dialog, "ListBox", "", LBS_OWNERDRAWFIXED);
    SendMessage(drawn, LB_ADDSTRING, 0, 0x41414141);
    pump();
    EXPECT_FALSE(text_shown("AAAA"));
}

}  // namespace
}  // namespace velm::desktop
