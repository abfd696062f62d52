// Window procedures as procedure handles: subclassing with SetWindowLong
// and CallWindowProc, and the class and window fields.
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

using SubclassTest = WindowTest;

constexpr UINT kAsk = WM_USER + 1;
// A window procedure has no parameter for context of its own, so the procedure to pass on to is
// kept in a global. The test sets it when it installs the subclass.
FARPROC g_previous = 0;
// Records who handled kAsk, in order; both the subclass and the original handler add to it.
std::vector<std::string> g_trace;

// Adds 100 to what the previous procedure returns for kAsk, so the result shows that both ran. All
// other messages pass through unchanged, which the window needs in order to keep working.
LRESULT CALLBACK subclass_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kAsk) {
        g_trace.push_back("subclass");
        return CallWindowProc(g_previous, hwnd, message, wParam, lParam) + 100;
    }
    return CallWindowProc(g_previous, hwnd, message, wParam, lParam);
}

TEST_F(SubclassTest, SubclassSeesMessagesFirstAndPassesThemOn) {
    // Plays the original procedure: it answers kAsk with its own wParam, so the reply without a
    // subclass is the number sent.
    answer_with([](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
        if (message != kAsk) return false;
        g_trace.push_back("original");
        *result = wParam;
        return true;
    });
    HWND hwnd = make_window("Sub", WS_OVERLAPPED, {0, 0, 100, 100});
    g_trace.clear();
    const FARPROC original = static_cast<FARPROC>(GetWindowLong(hwnd, GWL_WNDPROC));
    ASSERT_NE(original, 0u);
    // The handle is a stable number: asking twice gives the same one.
    EXPECT_EQ(static_cast<FARPROC>(GetWindowLong(hwnd, GWL_WNDPROC)), original);

    // MakeProcInstance turns the function into a handle that fits the window's field, and
    // SetWindowLong returns the handle it replaces.
    g_previous = static_cast<FARPROC>(
        SetWindowLong(hwnd, GWL_WNDPROC, static_cast<LONG>(MakeProcInstance(subclass_proc, 0))));
    EXPECT_EQ(g_previous, original);
    // The original returns 5 and the subclass adds 100. The trace below has the subclass first
    // because it notes itself before passing the message on.
    EXPECT_EQ(SendMessage(hwnd, kAsk, 5, 0), 105);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"subclass", "original"}));

    // Putting the old procedure back ends the subclass.
    SetWindowLong(hwnd, GWL_WNDPROC, static_cast<LONG>(g_previous));
    g_trace.clear();
    EXPECT_EQ(SendMessage(hwnd, kAsk, 5, 0), 5);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"original"}));
}

TEST_F(SubclassTest, InvalidProcedureHandlesAreRefused) {
    HWND hwnd = make_window("Sub", WS_OVERLAPPED, {0, 0, 100, 100});
    const LONG original = GetWindowLong(hwnd, GWL_WNDPROC);
    EXPECT_EQ(SetWindowLong(hwnd, GWL_WNDPROC, 0x1234), 0);
    EXPECT_EQ(SetWindowLong(hwnd, GWL_WNDPROC, 0), 0);
    // A refused handle gives 0, and the old procedure must still be in place afterwards.
    EXPECT_EQ(GetWindowLong(hwnd, GWL_WNDPROC), original);
    EXPECT_EQ(CallWindowProc(0x7FFFFFF0, hwnd, WM_USER, 0, 0), 0);
}

TEST_F(SubclassTest, ExtraBytesAreBoundedByTheirSize) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.cbClsExtra = 4;
    wc.cbWndExtra = 6;
    wc.lpszClassName = "Extra";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindow("Extra", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    ASSERT_NE(hwnd, 0);
    // A long at offset 2 takes bytes 2 to 5, the last position that fits in six. The low word is
    // stored first, so offset 2 reads 0x3344 and offset 4 holds 0x1122, which the next write
    // returns as the old value.
    EXPECT_EQ(SetWindowLong(hwnd, 2, 0x11223344), 0);
    EXPECT_EQ(GetWindowLong(hwnd, 2), 0x11223344);
    EXPECT_EQ(GetWindowWord(hwnd, 2), 0x3344);
    EXPECT_EQ(SetWindowWord(hwnd, 4, 0xBEEF), 0x1122);
    EXPECT_EQ(GetWindowLong(hwnd, 3), 0);  // would reach past the six bytes
    // A word at offset 5 would need bytes 5 and 6, and byte 6 is past the end.
    EXPECT_EQ(SetWindowWord(hwnd, 5, 1), 0);
    EXPECT_EQ(SetClassLong(hwnd, 0, 77), 0);
    EXPECT_EQ(GetClassLong(hwnd, 0), 77);
    // 77 fits in the low word at offset 0, so the high word at offset 2 is 0. At offset 4 the
    // answer is also 0, but because the class has only four extra bytes.
    EXPECT_EQ(GetClassWord(hwnd, 2), 0);
    EXPECT_EQ(GetClassWord(hwnd, 4), 0);
    EXPECT_EQ(GetClassWord(hwnd, GCW_CBWNDEXTRA), 6);
    EXPECT_EQ(GetClassWord(hwnd, GCW_CBCLSEXTRA), 4);
}

TEST_F(SubclassTest, ClassesRegisterOnceAndUnregisterWhenUnused) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "Twice";
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0);
    wc.lpszClassName = "TWICE";  // names ignore case
    EXPECT_EQ(RegisterClass(&wc), 0);
    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(0, "twice", &info));
    EXPECT_EQ(info.hbrBackground, COLOR_BTNFACE + 1);
    HWND hwnd = CreateWindow("Twice", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    char name[16];
    // The length leaves out the terminator, and the name comes back as it was registered, whatever
    // the case used to look it up.
    EXPECT_EQ(GetClassName(hwnd, name, sizeof name), 5);
    EXPECT_STREQ(name, "Twice");
    // A class cannot be unregistered while a window of it exists; once the window is destroyed the
    // same call succeeds.
    EXPECT_FALSE(UnregisterClass("Twice", 0));
    DestroyWindow(hwnd);
    EXPECT_TRUE(UnregisterClass("Twice", 0));
    EXPECT_FALSE(GetClassInfo(0, "Twice", &info));
    // The name is free again by now, so this refusal comes from the missing procedure and not from
    // a duplicate.
    wc.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClass(&wc), 0);
}

TEST_F(SubclassTest, StyleChangesKeepVisibility) {
    HWND hwnd = make_window("Styled", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 100, 100});
    // The new style leaves out WS_VISIBLE, yet the window must stay visible: showing and hiding is
    // ShowWindow's business, while other bits such as WS_BORDER do change.
    SetWindowLong(hwnd, GWL_STYLE, WS_OVERLAPPED | WS_BORDER);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_BORDER);
}

TEST_F(SubclassTest, TextGoesThroughTheMessagesAndIsBounded) {
    HWND hwnd = make_window("Caption text", WS_OVERLAPPEDWINDOW, {0, 0, 200, 100});
    char small[5];
    // Five bytes hold four characters and the terminator, and the result counts only the
    // characters copied. GetWindowTextLength still reports the full 12.
    EXPECT_EQ(GetWindowText(hwnd, small, sizeof small), 4);
    EXPECT_STREQ(small, "Capt");
    EXPECT_EQ(GetWindowTextLength(hwnd), 12);
    clear_log();
    SetWindowText(hwnd, "New");
    EXPECT_EQ(log_of(WM_SETTEXT).size(), 1u);
    char text[16];
    GetWindowText(hwnd, text, sizeof text);
    EXPECT_STREQ(text, "New");
    EXPECT_EQ(FindWindow(kClass, "New"), hwnd);
    // A null class or title matches any, so each of the two can find the window alone.
    EXPECT_EQ(FindWindow(nullptr, "New"), hwnd);
    EXPECT_EQ(FindWindow(kClass, nullptr), hwnd);
    EXPECT_EQ(FindWindow("Other", nullptr), 0);
}

TEST_F(SubclassTest, PropertiesByNameAndAtom) {
    HWND hwnd = make_window("Props", WS_OVERLAPPED, {0, 0, 10, 10});
    EXPECT_TRUE(SetProp(hwnd, "Alpha", 0x11));
    // A property can also be named by a number in place of a string.
    EXPECT_TRUE(SetProp(hwnd, MAKEINTRESOURCE(0x222), 0x22));
    EXPECT_EQ(GetProp(hwnd, "ALPHA"), 0x11);
    EXPECT_EQ(GetProp(hwnd, MAKEINTRESOURCE(0x222)), 0x22);
    // EnumProps takes a plain function pointer, so its lambda cannot capture and must collect into
    // a static.
    static std::vector<HANDLE> seen;
    seen.clear();
    EXPECT_EQ(EnumProps(hwnd, [](HWND, LPCSTR, HANDLE data) -> BOOL {
                  seen.push_back(data);
                  return TRUE;
              }),
              TRUE);
    EXPECT_EQ(seen, (std::vector<HANDLE>{0x11, 0x22}));
    // RemoveProp returns the value it takes out, and names match whatever their case. After that
    // both reading and removing give 0.
    EXPECT_EQ(RemoveProp(hwnd, "alpha"), 0x11);
    EXPECT_EQ(GetProp(hwnd, "alpha"), 0);
    EXPECT_EQ(RemoveProp(hwnd, "alpha"), 0);
}

}  // namespace
}  // namespace velm::user_tests
