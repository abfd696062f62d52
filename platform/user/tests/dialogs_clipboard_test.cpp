// The clipboard: opening, ownership passing between windows and tasks,
// data that belongs to the clipboard, formats and delayed rendering.
#include <cstring>

#include "window_test_support.h"

namespace velm::user_tests {
namespace {

// Copies the text with its terminator into a moveable block, the kind the clipboard takes: "one"
// needs 4 bytes. After a successful SetClipboardData the block belongs to the clipboard, and the
// caller must not free it.
HGLOBAL text_block(const char* text) {
    const std::size_t size = std::strlen(text) + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(size));
    std::memcpy(GlobalLock(block), text, size);
    GlobalUnlock(block);
    return block;
}

std::string text_of_block(HGLOBAL block) {
    const char* p = static_cast<const char*>(GlobalLock(block));
    // A zero or freed handle cannot be locked. The marker makes a comparison fail with a readable
    // text instead of reading through null.
    if (!p) return "<no block>";
    // The search for the terminator stops at the block's size, so text without one is not read
    // past its end.
    std::string text(p, strnlen(p, GlobalSize(block)));
    GlobalUnlock(block);
    return text;
}

class ClipboardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        first_ = make_window("First", WS_OVERLAPPEDWINDOW, {0, 0, 100, 100});
        second_ = make_window("Second", WS_OVERLAPPEDWINDOW, {0, 0, 100, 100});
    }
    // Puts text on the clipboard as `owner` would.
    HGLOBAL put_text(HWND owner, const char* text) {
        EXPECT_TRUE(OpenClipboard(owner));
        // Emptying does more than remove old data: it makes the window that opened the clipboard
        // its owner. So it has to come after opening and before setting the new data.
        EXPECT_TRUE(EmptyClipboard());
        HGLOBAL set = SetClipboardData(CF_TEXT, text_block(text));
        EXPECT_TRUE(CloseClipboard());
        return set;
    }
    HWND first_ = 0, second_ = 0;
};

TEST_F(ClipboardTest, OwnershipPassesToTheWindowThatEmptiesIt) {
    const HGLOBAL old_data = put_text(first_, "first text");
    ASSERT_NE(old_data, 0);
    EXPECT_EQ(GetClipboardOwner(), first_);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    clear_log();

    ASSERT_TRUE(OpenClipboard(second_));
    ASSERT_TRUE(EmptyClipboard());
    // The old owner hears that its data is gone, once, although another window did the emptying.
    EXPECT_EQ(messages_of(first_, {WM_DESTROYCLIPBOARD}).size(), 1u);
    EXPECT_EQ(GetClipboardOwner(), second_);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    // The data the clipboard held went with the emptying.
    EXPECT_EQ(GlobalSize(old_data), 0u);
    EXPECT_EQ(GlobalLock(old_data), nullptr);
    // Still inside the same opening, so `second_` is the owner of this text.
    SetClipboardData(CF_TEXT, text_block("second text"));
    EXPECT_TRUE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(first_));
    EXPECT_EQ(text_of_block(GetClipboardData(CF_TEXT)), "second text");
    EXPECT_TRUE(CloseClipboard());
    // Destroying the owner leaves the data without an owner.
    DestroyWindow(second_);
    EXPECT_EQ(GetClipboardOwner(), 0);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(ClipboardTest, OnlyTheOpenerMayUseItAndOnlyWhileOpen) {
    EXPECT_EQ(SetClipboardData(CF_TEXT, text_block("not open")), 0);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), 0);
    ASSERT_TRUE(OpenClipboard(first_));
    EXPECT_EQ(GetOpenClipboardWindow(), first_);
    EXPECT_FALSE(OpenClipboard(second_));
    EXPECT_FALSE(OpenClipboard(0x7F00));  // no such window

    // Another task cannot open, empty or close it either.
    bool other_opened = true, other_closed = true;
    // Both flags start as true, so the checks also fail if the task never runs. The task writes to
    // them by reference, and pump() lets it run before they are read.
    ASSERT_NE(system().scheduler().spawn("OTHER", 0, 0, [&] {
        other_opened = OpenClipboard(0) != 0;
        other_closed = CloseClipboard() != 0;
    }), 0);
    pump();
    EXPECT_FALSE(other_opened);
    EXPECT_FALSE(other_closed);
    // The other task's attempt to close had no effect, so the opening by `first_` is still there
    // to be closed.
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GetOpenClipboardWindow(), 0);
}

TEST_F(ClipboardTest, FormatsAreCountedEnumeratedInOrderAndBitmapsFreedOnEmpty) {
    const UINT private_format = RegisterClipboardFormat("Velm Buttons");
    // Registered formats have numbers from 0xC000 up, apart from the predefined ones such as
    // CF_TEXT. The same name gives the same number again.
    ASSERT_GE(private_format, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("Velm Buttons"), private_format);
    EXPECT_NE(RegisterClipboardFormat("Other"), private_format);
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);
    char name[8] = {};
    // The buffer has 8 bytes, so 7 characters and the terminator fit: "Velm Buttons" is cut to
    // "Velm Bu", and the count leaves out the terminator.
    EXPECT_EQ(GetClipboardFormatName(private_format, name, sizeof name), 7);
    EXPECT_STREQ(name, "Velm Bu");
    // Predefined formats have no registered name to return.
    EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, sizeof name), 0);

    const HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
    ASSERT_TRUE(OpenClipboard(first_));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, text_block("one"));
    EXPECT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
    SetClipboardData(private_format, text_block("two"));
    EXPECT_EQ(CountClipboardFormats(), 3);
    // Enumeration starts with 0, and each answer is passed in to get the next one, until 0 comes
    // back. The order is that in which the formats were set.
    EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), CF_BITMAP);
    EXPECT_EQ(EnumClipboardFormats(CF_BITMAP), private_format);
    EXPECT_EQ(EnumClipboardFormats(private_format), 0u);
    EXPECT_EQ(GetClipboardData(CF_BITMAP), bitmap);
    // Setting a format again replaces (and frees) its data.
    const HGLOBAL replaced = GetClipboardData(CF_TEXT);
    SetClipboardData(CF_TEXT, text_block("three"));
    EXPECT_EQ(GlobalSize(replaced), 0u);
    // Replacing the text keeps the count at 3, as no new format was added.
    EXPECT_EQ(CountClipboardFormats(), 3);
    EXPECT_EQ(text_of_block(GetClipboardData(CF_TEXT)), "three");

    BITMAP info{};
    // The bitmap is alive up to the emptying, so the failing GetObject below shows that
    // EmptyClipboard deleted it.
    EXPECT_NE(GetObject(bitmap, sizeof info, &info), 0);
    EmptyClipboard();
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), 0);
    EXPECT_EQ(CountClipboardFormats(), 0);
    CloseClipboard();
}

TEST_F(ClipboardTest, PromisedDataIsRenderedByTheOwnerWhenAsked) {
    answer_with([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
        if (hwnd != first_ || message != WM_RENDERFORMAT || wParam != CF_TEXT) return false;
        // The owner sets the data without opening the clipboard: it is already open, held by the
        // window whose request brought this message.
        SetClipboardData(CF_TEXT, text_block("rendered late"));
        *result = 0;
        return true;
    });
    ASSERT_TRUE(OpenClipboard(first_));
    EmptyClipboard();
    // A zero handle promises the format instead of supplying it. The result is 0 as well, so it
    // does not mean failure here; the format counts as available from now on.
    EXPECT_EQ(SetClipboardData(CF_TEXT, 0), 0);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    CloseClipboard();

    ASSERT_TRUE(OpenClipboard(second_));
    // This request makes the owner render: GetClipboardData sends WM_RENDERFORMAT to `first_` and
    // returns the block that the handler has set by then.
    EXPECT_EQ(text_of_block(GetClipboardData(CF_TEXT)), "rendered late");
    EXPECT_EQ(messages_of(first_, {WM_RENDERFORMAT}).size(), 1u);
    // Rendered once: the second request reads what is there.
    GetClipboardData(CF_TEXT);
    EXPECT_EQ(messages_of(first_, {WM_RENDERFORMAT}).size(), 1u);
    CloseClipboard();
}

TEST_F(ClipboardTest, TextOutlivesTheTaskThatPutItThere) {
    // The writer has no message loop and ends right after closing, and its window goes with it. A
    // block still belonging to that task would be freed at that point, so the text must have
    // passed to the clipboard itself.
    ASSERT_NE(system().scheduler().spawn("WRITER", 0, 0, [&] {
        HWND owner = CreateWindow(kClass, "Writer", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0, 0, nullptr);
        OpenClipboard(owner);
        EmptyClipboard();
        SetClipboardData(CF_TEXT, text_block("kept after the writer ends"));
        CloseClipboard();
    }), 0);
    pump();
    ASSERT_TRUE(OpenClipboard(first_));
    EXPECT_EQ(text_of_block(GetClipboardData(CF_TEXT)), "kept after the writer ends");
    CloseClipboard();
}

}  // namespace
}  // namespace velm::user_tests
