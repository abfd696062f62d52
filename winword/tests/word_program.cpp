/*
 * Runs the word processor for each test and gives the test ways to question it. SetUp installs the
 * module, lets before_start prepare the drives and only then starts the program; TearDown closes
 * it while the desktop still stands. The window handles that start_word finds serve the later
 * queries and the closing. call, number and text each fill a buffer through add_arguments and send
 * it through dispatch.
 */
#include "word_program.h"

#include "testing/ui.h"

namespace winword_tests {

namespace ui = velm::testing::ui;

void WordProgramTest::SetUp() {
    DesktopTest::SetUp();
    install_module("WINWORD.EXE", "WINWORD");
    before_start();
    start_word();
}

void WordProgramTest::TearDown() {
    close_word();
    DesktopTest::TearDown();
}

void WordProgramTest::start_word() {
    ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
    // Lets the new task run and create its windows before they are looked for.
    pump();
    main_window = ui::find_by_class("OpusApp");
    ASSERT_NE(main_window, 0);
    document_window = ui::find_by_class("OpusDoc");
    ASSERT_NE(document_window, 0);
}

void WordProgramTest::close_word() {
    // A test may have closed the program itself, which leaves nothing to do here.
    if (!IsWindow(main_window)) return;
    PostMessage(main_window, WM_CLOSE, 0, 0);
    pump();
}

WORD WordProgramTest::dispatch(WordCommandBuffer& buffer, WORD command, bool want_result) {
    using Entry = WORD(WORD, WORD, WORD, WordArgument*, WordArgument*);
    HINSTANCE word = GetModuleHandle("WINWORD");
    auto* entry = ProcPointerAs<Entry>(GetProcAddress(word, "WDCOMMANDDISPATCH"));
    EXPECT_NE(entry, nullptr) << "the program exports its command entry point";
    // number and text expect 0, so this answer also fails their check, which names the command.
    if (entry == nullptr) return 0xFFFF;
    return entry(command, kWordOptionsRun, static_cast<WORD>(buffer.count), buffer.arguments,
                 want_result ? &buffer.result : nullptr);
}

WORD WordProgramTest::call(WORD command, std::initializer_list<Argument> arguments) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    add_arguments(buffer, arguments);
    return dispatch(buffer, command, false);
}

short WordProgramTest::number(WORD command, std::initializer_list<Argument> arguments) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    add_arguments(buffer, arguments);
    EXPECT_EQ(dispatch(buffer, command), 0) << command;
    return buffer.result.value.short_value;
}

std::string WordProgramTest::text(WORD command, std::initializer_list<Argument> arguments) {
    // The buffer is given this array to receive the answer, so it has to live until dispatch
    // returns.
    char answer[256] = "";
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, answer, sizeof answer);
    add_arguments(buffer, arguments);
    EXPECT_EQ(dispatch(buffer, command), 0) << command;
    return answer;
}

std::string WordProgramTest::window_text(HWND window) {
    // One more than the length, for the closing zero GetWindowText writes: "abc" takes 4
    // characters, and the count returned, 3, cuts the string back.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::pair<short, short> WordProgramTest::selection() { return {number(33135), number(33136)}; }

void add_arguments(WordCommandBuffer& buffer, std::initializer_list<Argument> arguments) {
    for (const Argument& argument : arguments) {
        if (argument.is_text) AddStringArgument(&buffer, argument.text);
        else AddShortArgument(&buffer, argument.number);
    }
}

}  // namespace winword_tests
