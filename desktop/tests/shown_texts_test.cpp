// What a script can wait for: windows by caption and the texts that shown
// windows carry, never what is hidden.
#include <gtest/gtest.h>

#include <functional>

#include "platform/input.h"
#include "shown_texts.h"
#include "testing/desktop_test.h"
#include "win16/win16.h"

namespace velm::desktop {
namespace {

// What an owner does once its menu or its message box waits for the user.
std::function<void()> g_when_idle;

// WM_ENTERIDLE reaches the owner while a menu or message box waits for input. Running the callback
// here lets a test look at the screen inside TrackPopupMenu or MessageBox, before they return.
LRESULT CALLBACK plain_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENTERIDLE && g_when_idle) {
        // Taken out and cleared before it runs, so that a further WM_ENTERIDLE finds nothing and
        // the callback runs once. The explicit null is needed because a moved-from std::function
        // may hold anything.
        const std::function<void()> once = std::move(g_when_idle);
        g_when_idle = nullptr;
        once();
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The keys are posted, not handled here: the waiting menu or box reads them after the callback has
// returned, and closes.
void press_escape() {
    plat::user::post_key(VK_ESCAPE, 1, true);
    plat::user::post_key(VK_ESCAPE, 1, false);
}

class ShownTextsTest : public velm::testing::DesktopTest {
protected:
    void TearDown() override {
        // The callbacks capture a test's locals by reference, and those are gone by now; one that
        // never ran must not be called during teardown.
        g_when_idle = nullptr;
        DesktopTest::TearDown();
    }
    void SetUp() override {
        DesktopTest::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = plain_proc;
        wc.lpszClassName = "Plain";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // Passing 0 for the second argument makes the window without WS_VISIBLE, so it exists but is
    // hidden.
    static HWND top(const char* caption, DWORD shown = WS_VISIBLE) {
        return CreateWindow("Plain", caption, WS_OVERLAPPEDWINDOW | shown, 0, 0, 300, 200, 0, 0, 0, nullptr);
    }
    static HWND child(HWND parent, const char* cls, const char* text, DWORD style = 0) {
        return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 100, 60, parent, 0, 0, nullptr);
    }
    // LB_ADDSTRING and CB_ADDSTRING both take the string in lParam, so one helper fills list boxes
    // and combo boxes.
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
    // Renamed while hidden: once shown again it must be found by the new caption alone, although
    // the old one is its beginning.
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
    // Two ways to be hidden: this control is hidden itself in a shown window, while the one in
    // "Closed Panel" has WS_VISIBLE but a hidden parent.
    const HWND hidden = child(dialog, "Static", "Not yet");
    ShowWindow(hidden, SW_HIDE);
    const HWND closed = top("Closed Panel", 0);
    child(closed, "Static", "Inside a hidden window");
    pump();

    // Unlike a caption in window_shown, part of a text is enough here: "SAMPLE" is found in
    // "SAMPLE.DOC", and "(*.rtf)" in the combo box's item.
    for (const char* text : {"Choose Colours", "Colours", "Apply to All", "LETTER.TXT", "SAMPLE", "(*.rtf)"})
        EXPECT_TRUE(text_shown(text)) << text;
    for (const char* text : {"Not yet", "Inside a hidden window", "Closed Panel", "NOTES.TXT"})
        EXPECT_FALSE(text_shown(text)) << text;

    ShowWindow(dialog, SW_HIDE);
    EXPECT_FALSE(text_shown("LETTER.TXT")) << "the items of a hidden window's list are not shown";
}

TEST_F(ShownTextsTest, AnOwnerDrawnListWithoutStringsIsNotRead) {
    const HWND dialog = top("Pictures");
    // Without LBS_HASSTRINGS an owner-drawn list keeps the lParam as a plain 32-bit value, so
    // there is no text to fetch.
    const HWND drawn = child(dialog, "ListBox", "", LBS_OWNERDRAWFIXED);
    // Each byte is 0x41, the letter A, so a reader that took the item's value for characters would
    // find "AAAA".
    SendMessage(drawn, LB_ADDSTRING, 0, 0x41414141);
    pump();
    EXPECT_FALSE(text_shown("AAAA"));
}

TEST_F(ShownTextsTest, TheItemsOfAnOpenMenuAndTheWordsOfAMessageBoxAreShown) {
    const HWND owner = top("Owner");
    pump();
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 1, "Save &As...");
    AppendMenu(menu, MF_STRING, 2, "sentence");
    // Filled in by the callback while the menu is open and checked after it has closed.
    bool menu_shown = false, item_shown = false, label_shown = false;
    g_when_idle = [&] {
        menu_shown = true;
        item_shown = text_shown("sentence");
        label_shown = text_shown("Save As...");
        press_escape();
    };
    // Returns only when the menu has closed, so the callback has to press Escape or the test would
    // hang here.
    TrackPopupMenu(menu, 0, 40, 40, 0, owner, nullptr);
    DestroyMenu(menu);
    ASSERT_TRUE(menu_shown);
    EXPECT_TRUE(item_shown);
    EXPECT_TRUE(label_shown) << "an item is read as it shows, without its mnemonic's '&'";
    EXPECT_FALSE(text_shown("sentence")) << "the menu has closed";

    bool box_text_shown = false;
    // Set anew, since plain_proc cleared the first callback when it ran.
    g_when_idle = [&] {
        box_text_shown = text_shown("could not be copied");
        press_escape();
    };
    MessageBox(owner, "The file could not be copied.", "Copy a File", MB_OK);
    EXPECT_TRUE(box_text_shown);
    EXPECT_FALSE(text_shown("could not be copied"));
}

}  // namespace
}  // namespace velm::desktop
