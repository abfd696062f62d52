#include "word_desktop.h"

#include "wordaddin/word_command_buffer.h"

namespace pixbar6::testing {

namespace ui = velm::testing::ui;

namespace {
// This limits every wait, so a window that never opens or closes ends in a failed check and not in
// a hang.
constexpr int kRounds = 8;
constexpr int kToolsMenu = 5;  // File, Edit, View, Insert, Format, Tools

using Entry = WORD(WORD, WORD, WORD, WordArgument*, WordArgument*);

void add(WordCommandBuffer& buffer, std::initializer_list<Argument> arguments) {
    for (const auto& argument : arguments) {
        if (argument.text != nullptr)
            AddStringArgument(&buffer, argument.text);
        else
            AddShortArgument(&buffer, argument.number);
    }
}

// The result pointer is null when no answer is wanted. A missing entry point gives 0xFFFF, which
// fails the callers' check for 0.
WORD dispatch(WordCommandBuffer& buffer, WORD command, bool want_result) {
    auto* entry = ProcPointerAs<Entry>(GetProcAddress(GetModuleHandle("WINWORD"), "WDCOMMANDDISPATCH"));
    if (entry == nullptr) return 0xFFFF;
    return entry(command, kWordOptionsRun, static_cast<WORD>(buffer.count), buffer.arguments,
                 want_result ? &buffer.result : nullptr);
}
}  // namespace

// The status is handed back unchecked, so a caller can also test calls that Word refuses.
WORD WordDesktopTest::word_call(WORD command, std::initializer_list<Argument> arguments) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    add(buffer, arguments);
    return dispatch(buffer, command, false);
}

short WordDesktopTest::word_number(WORD command, std::initializer_list<Argument> arguments) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    add(buffer, arguments);
    EXPECT_EQ(dispatch(buffer, command, true), 0) << command;
    return buffer.result.value.short_value;
}

std::string WordDesktopTest::word_text(WORD command, std::initializer_list<Argument> arguments) {
    // Word's answer is written into this array, so it has to live until the call is over. It
    // starts empty for the case that nothing is written.
    char answer[256] = "";
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, answer, sizeof answer);
    add(buffer, arguments);
    EXPECT_EQ(dispatch(buffer, command, true), 0) << command;
    return answer;
}

std::vector<std::string> WordDesktopTest::toolbar_commands(const char* toolbar) {
    std::vector<std::string> commands;
    const short positions = word_number(33241, {toolbar});
    for (short p = 1; p <= positions; ++p) commands.push_back(word_text(33242, {toolbar, p, 0}));
    return commands;
}

void WordDesktopTest::SetUp() {
    DesktopTest::SetUp();
    write_file(drive_c("WINDOWS/WINWORD6.INI"), "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n");
    install_module("WINWORD.EXE", "WINWORD");
    install_module("PIXBAR6.WLL", "WINWORD/STARTUP");
}

void WordDesktopTest::TearDown() {
    close_word();
    DesktopTest::TearDown();
}

void WordDesktopTest::start_word() {
    // WinExec reports success with a value above 32. A failed ASSERT leaves only this helper, and
    // the test that called it goes on.
    ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
    pump();
    word = ui::find_by_class("OpusApp");
    ASSERT_NE(word, 0);
}

void WordDesktopTest::close_word() {
    // A test may have closed Word already, and TearDown calls this again.
    if (!IsWindow(word)) return;
    PostMessage(word, WM_CLOSE, 0, 0);
    for (int i = 0; i < kRounds && IsWindow(word); ++i) pump();
}

void WordDesktopTest::choose_pixbar() {
    const HMENU tools = GetSubMenu(GetMenu(word), kToolsMenu);
    ASSERT_NE(tools, 0);
    // The add-in's item is expected at the very end of the menu; an item added after it would fail
    // the text check.
    const int last = GetMenuItemCount(tools) - 1;
    char text[64] = "";
    GetMenuString(tools, static_cast<UINT>(last), text, sizeof text, MF_BYPOSITION);
    ASSERT_STREQ(text, "VELM PixBar");
    PostMessage(word, WM_COMMAND, GetMenuItemID(tools, last), 0);
    for (int i = 0; i < kRounds; ++i) pump();
}

HWND WordDesktopTest::window_called(const char* caption) {
    for (int i = 0; i < kRounds; ++i) {
        for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
            char text[64] = {};
            GetWindowText(w, text, sizeof text);
            // Word's own window is passed over whatever its title is, and hidden windows do not
            // count.
            if (w != word && IsWindowVisible(w) && std::string(text) == caption) return w;
        }
        pump();
    }
    return 0;
}

void WordDesktopTest::press_button(HWND dialog, int id) {
    // The message is posted, not sent, so a modal box opened by the button cannot hold up the
    // test.
    PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0);
    for (int i = 0; i < kRounds && IsWindow(dialog); ++i) pump();
}

}  // namespace pixbar6::testing
