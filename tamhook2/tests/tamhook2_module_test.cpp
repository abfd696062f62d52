// TAMHOOK2.DLL loaded as TAMSEL loads it, watching input fed through the
// system queue while the manual clock moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tamhook2/tamhook2.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace {

namespace ui = velm::testing::ui;

constexpr const char* kLibraryPath = "C:\\TAMSEL\\TAMHOOK2.DLL";
constexpr const char* kWindowClass = "Tamhook2TestWindow";

// A hook of the test's own, installed before the library's so that it sits
// further down the chain and sees whatever the library passes on.
std::vector<WPARAM> g_passed_on;
LRESULT g_later_answer = 0;
// Serves both chains: wParam is the virtual key in a keyboard call and the message in a mouse
// call, so one list shows the order across both. It ends the chain by answering itself instead of
// calling CallNextHookEx, which lets a test choose the answer the library gets back.
LRESULT CALLBACK later_hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0) g_passed_on.push_back(wParam);
    return g_later_answer;
}

// Gives each test its own copy of the library on the test drive and a focused window to receive
// input. Loading is left to the test, because some need their own hooks in place first. Whatever a
// test leaves hooked or loaded is undone in TearDown.
class Tamhook2Module : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        g_passed_on.clear();
        g_later_answer = 0;
        std::filesystem::create_directories(drive_c("TAMSEL"));
        // The library is loaded by its path on drive C, so the built module has to be copied there
        // first.
        std::filesystem::copy_file(std::filesystem::path(VELM_MODULE_DIR) / "TAMHOOK2.DLL", drive_c("TAMSEL/TAMHOOK2.DLL"));
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = kWindowClass;
        ASSERT_NE(RegisterClass(&wc), 0);
        window_ = CreateWindow(kWindowClass, "Typing here", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, 0, 0, 0,
                               nullptr);
        ASSERT_NE(window_, 0);
        // Keyboard input goes to the window with the focus; without this the pressed keys would
        // have no window of the test to go to.
        SetFocus(window_);
        pump();
    }
    void TearDown() override {
        for (HHOOK hook : own_hooks_) UnhookWindowsHookEx(hook);
        // LoadLibrary answers 32 or less for an error, and unload() sets 0, so a failed load or a
        // library already freed is not freed here.
        if (module_ > 32) FreeLibrary(module_);
        DesktopTest::TearDown();
    }

    void load() {
        module_ = LoadLibrary(kLibraryPath);
        ASSERT_GT(module_, 32);
    }
    void unload() {
        FreeLibrary(module_);
        module_ = 0;
    }
    // Looks the export up on each call, so the address is right even after the library was
    // unloaded and loaded again. The type comes from the declaration in the library's header.
    template <class Fn>
    Fn* by_name(const char* name) {
        Fn* fn = ProcPointerAs<Fn>(GetProcAddress(module_, name));
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }
    WORD install(WORD wanted) { return by_name<decltype(INSTALLHOOK)>("INSTALLHOOK")(wanted); }
    DWORD last_second() { return by_name<decltype(GETLASTKEYSTROKETIME)>("GETLASTKEYSTROKETIME")(); }
    void reset() { by_name<decltype(RESETLASTKEYSTROKETIME)>("RESETLASTKEYSTROKETIME")(); }
    // Call this before install(1): a newly set hook goes to the front of its chain, so hooks set
    // earlier are reached only through the library's. Task 0 makes them system-wide.
    void add_later_hooks() {
        own_hooks_.push_back(SetWindowsHookEx(WH_KEYBOARD, later_hook, 0, 0));
        own_hooks_.push_back(SetWindowsHookEx(WH_MOUSE, later_hook, 0, 0));
    }
    // Moves the clock to `ms` after boot.
    void advance_to(DWORD ms) { advance(ms - GetTickCount()); }

    HINSTANCE module_ = 0;
    HWND window_ = 0;
    std::vector<HHOOK> own_hooks_;
};

TEST_F(Tamhook2Module, ExportsSitAtTheirOrdinals) {
    load();
    struct Export {
        WORD ordinal;
        const char* name;
    };
    // The table has no entry for ordinal 4, so the test says nothing about it.
    constexpr Export kExports[] = {{1, "WEP"},
                                   {2, "KEYBOARDHOOK"},
                                   {3, "RESETLASTKEYSTROKETIME"},
                                   {5, "GETLASTKEYSTROKETIME"},
                                   {6, "INSTALLHOOK"},
                                   {7, "MOUSEHOOK"}};
    for (const Export& e : kExports) {
        // MAKEINTRESOURCE passes the number in place of a name pointer, which is how
        // GetProcAddress tells an ordinal from a name. Both lookups must reach the same procedure.
        const FARPROC by_ordinal = GetProcAddress(module_, MAKEINTRESOURCE(e.ordinal));
        EXPECT_NE(by_ordinal, 0u) << e.name;
        EXPECT_EQ(by_ordinal, GetProcAddress(module_, e.name)) << e.name;
    }
}

TEST_F(Tamhook2Module, KeysAndMouseMovesSetTheLastActivitySecond) {
    load();
    EXPECT_EQ(last_second(), 0u);  // nothing happened yet
    ASSERT_EQ(install(1), 1);
    // One millisecond short of 13 seconds: the answer 12 shows that the time is cut to whole
    // seconds, not rounded.
    advance_to(12'999);
    ui::press('A');
    EXPECT_EQ(last_second(), 12u);
    advance_to(20'000);
    ui::move_to(window_, {40, 40});
    EXPECT_EQ(last_second(), 20u);
    advance_to(31'500);
    ui::click(window_, {50, 40});
    EXPECT_EQ(last_second(), 31u);
    advance_to(45'000);  // the clock moving is no input
    EXPECT_EQ(last_second(), 31u);
}

TEST_F(Tamhook2Module, ResetMakesNowTheLatestInput) {
    load();
    advance_to(7'250);
    reset();
    EXPECT_EQ(last_second(), 7u);
    advance_to(61'000);
    EXPECT_EQ(last_second(), 7u);
    reset();
    EXPECT_EQ(last_second(), 61u);
}

// The answer is 1 only when the call changed something. The input between the calls shows whether
// the hooks are really in the chains, which the answers alone would not prove.
TEST_F(Tamhook2Module, InstallingOrRemovingTwiceAnswersZeroAndChangesNothing) {
    load();
    EXPECT_EQ(install(0), 0);  // not installed
    ASSERT_EQ(install(1), 1);
    EXPECT_EQ(install(1), 0);  // already installed: the hooks stay
    advance_to(5'000);
    ui::press('B');
    EXPECT_EQ(last_second(), 5u);
    EXPECT_EQ(install(0), 1);
    EXPECT_EQ(install(0), 0);
    advance_to(9'000);
    ui::press('C');
    ui::move_to(window_, {60, 60});
    EXPECT_EQ(last_second(), 5u);  // removed: input no longer counts
    ASSERT_EQ(install(1), 1);      // and they can go in again
    // The clock still stands at 9,000 ms, so this key gives second 9, while the keys and moves
    // made during the gap left 5.
    ui::press('D');
    EXPECT_EQ(last_second(), 9u);
}

TEST_F(Tamhook2Module, EveryEventGoesOnDownTheChain) {
    add_later_hooks();
    load();
    ASSERT_EQ(install(1), 1);
    ui::press('E');
    ui::move_to(window_, {70, 70});
    // A press is a key going down and coming up, and the hook is called for both with the same
    // virtual key, hence 'E' twice.
    EXPECT_EQ(g_passed_on, (std::vector<WPARAM>{'E', 'E', WM_MOUSEMOVE}));
}

TEST_F(Tamhook2Module, AHookCallWithANegativeCodeCountsAsNothing) {
    add_later_hooks();
    load();
    ASSERT_EQ(install(1), 1);
    advance_to(3'000);
    auto* keyboard = by_name<decltype(KEYBOARDHOOK)>("KEYBOARDHOOK");
    auto* mouse = by_name<decltype(MOUSEHOOK)>("MOUSEHOOK");
    // The later hook answers 1 even for a negative code, so getting 1 back proves that the library
    // passed the call on rather than answering itself.
    g_later_answer = 1;
    EXPECT_EQ(keyboard(-1, 'F', 0), 1);
    MOUSEHOOKSTRUCT info{};
    EXPECT_EQ(mouse(-1, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&info)), 1);
    // The clock is at 3 seconds, so a recorded call would have shown 3 here.
    EXPECT_EQ(last_second(), 0u);
    EXPECT_TRUE(g_passed_on.empty());  // the later hook counts only codes >= 0
    // The same call with HC_ACTION does count, so the 0 above came from the negative code and not
    // from a hook that records nothing.
    EXPECT_EQ(keyboard(HC_ACTION, 'F', 0), 1);
    EXPECT_EQ(last_second(), 3u);
}

TEST_F(Tamhook2Module, TheNextHooksAnswerComesBackAsASignedWord) {
    add_later_hooks();
    load();
    ASSERT_EQ(install(1), 1);
    auto* keyboard = by_name<decltype(KEYBOARDHOOK)>("KEYBOARDHOOK");
    struct Case {
        LRESULT next_answer;
        LRESULT widened;
    };
    // Only the low 16 bits of the next hook's answer survive, and bit 15 is their sign: 0x12345
    // loses its upper part and becomes 0x2345, while 0x18000 leaves 0x8000, which widens to
    // -32768.
    constexpr Case kCases[] = {{0, 0}, {1, 1}, {0x7FFF, 0x7FFF}, {0xFFFF, -1}, {0x12345, 0x2345}, {0x18000, -0x8000}};
    for (const Case& c : kCases) {
        g_later_answer = c.next_answer;
        EXPECT_EQ(keyboard(HC_ACTION, 'G', 0), c.widened) << c.next_answer;
    }
}

TEST_F(Tamhook2Module, UnloadingTakesItsHooksOutOfTheChains) {
    add_later_hooks();
    load();
    ASSERT_EQ(install(1), 1);
    // The test never calls install(0), so the library must take its hooks out while it is being
    // freed. A hook left behind would send the next key into code that is no longer there.
    unload();
    // The library's code is gone; input must only reach the hooks left.
    ui::press('H');
    ui::move_to(window_, {80, 80});
    EXPECT_EQ(g_passed_on, (std::vector<WPARAM>{'H', 'H', WM_MOUSEMOVE}));
    // Loaded afresh it starts with nothing installed and nothing seen.
    load();
    EXPECT_EQ(last_second(), 0u);
    EXPECT_EQ(install(1), 1);
}

// Calls the exit procedure directly and keeps the library loaded, so that its state can still be
// asked for afterwards.
TEST_F(Tamhook2Module, ItsExitProcedureRemovesTheHooksItself) {
    load();
    ASSERT_EQ(install(1), 1);
    advance_to(4'000);
    ui::press('I');
    // Ordinal 1 is WEP, as the export test checks.
    auto* wep = ProcPointerAs<int(int)>(GetProcAddress(module_, MAKEINTRESOURCE(1)));
    ASSERT_NE(wep, nullptr);
    EXPECT_EQ(wep(WEP_FREE_DLL), 1);
    advance_to(8'000);
    ui::press('J');
    EXPECT_EQ(last_second(), 4u);  // no hook of the library is left to see it
    EXPECT_EQ(install(1), 1);      // it knows they are gone
}

// Ends the other task's message loop: closing the window destroys it, the quit message follows,
// and GetMessage then returns 0.
LRESULT CALLBACK other_task_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(Tamhook2Module, InputTakenByAnotherTaskCountsToo) {
    load();
    ASSERT_EQ(install(1), 1);
    WNDCLASS wc{};
    wc.lpfnWndProc = other_task_proc;
    wc.lpszClassName = "OtherTaskWindow";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND other = 0;
    HTASK other_task = 0;
    // The task's body writes to this test's local variables by reference, so it must run while
    // they still exist.
    system().scheduler().spawn("OTHER", 0, 0, [&] {
        other_task = GetCurrentTask();
        other = CreateWindow("OtherTaskWindow", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 10, 200, 200, 0, 0, 0,
                             nullptr);
        SetFocus(other);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    });
    // Its window's activation sends to this task's window: keep answering.
    constexpr int kMaxRounds = 20;
    // The new task runs only when this one yields, so pump until its window exists and has the
    // focus. The limit turns a task that never gets there into a failed assertion instead of an
    // endless loop.
    for (int round = 0; round < kMaxRounds && (other == 0 || GetFocus() != other); ++round) pump();
    ASSERT_NE(other, 0);
    ASSERT_EQ(GetFocus(), other);
    // With the same task on both sides the test would pass without showing that the hooks reach
    // beyond the installing task.
    ASSERT_NE(other_task, GetCurrentTask());
    advance_to(6'000);
    plat::user::post_key('K', 0x25, true);
    plat::user::post_key('K', 0x25, false);
    pump();
    EXPECT_EQ(last_second(), 6u);
    // Lets the other task leave its loop before the test ends.
    PostMessage(other, WM_CLOSE, 0, 0);
    pump();
}

TEST_F(Tamhook2Module, AtTheSystemsEndTheLibraryLeavesItsHooksToTheSystem) {
    load();
    ASSERT_EQ(install(1), 1);
    // What the system's end calls first: the hooks stay until the system takes them.
    EXPECT_EQ(by_name<int(int)>("WEP")(WEP_SYSTEM_EXIT), 1);
    advance_to(7'000);
    ui::press('S');
    pump();
    EXPECT_EQ(last_second(), 7u) << "the hooks still see input";
    // TearDown frees only handles above 32, so 0 keeps it from calling FreeLibrary.
    module_ = 0;  // left loaded, as TAMSEL leaves it: the system's end unloads it
}

}  // namespace
