// The word-processor program on the test desktop: started as a task from
// its module file, with its main and document windows found, and its
// command entry point at hand as an add-in reaches it.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "testing/desktop_test.h"
#include "win16/win16.h"
#include "wordaddin/word_command_buffer.h"

namespace winword_tests {

// Arguments of a call, in order: numbers and texts.
struct Argument {
    Argument(int value) : is_text(false), number(static_cast<short>(value)) {}
    Argument(const char* value) : is_text(true), text(value) {}
    bool is_text;
    short number = 0;
    const char* text = nullptr;
};
void add_arguments(WordCommandBuffer& buffer, std::initializer_list<Argument> arguments);

class WordProgramTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // What a test puts on the drives before the program first starts.
    virtual void before_start() {}

    // Starts the program (SetUp starts the first copy).
    void start_word();
    // Closes the program the way its window's close box does.
    void close_word();

    // Sends a filled buffer to the program's command entry point.
    WORD dispatch(WordCommandBuffer& buffer, WORD command, bool want_result = true);
    // The answer of a call without a result record.
    WORD call(WORD command, std::initializer_list<Argument> arguments);
    // The value of a call that must succeed.
    short number(WORD command, std::initializer_list<Argument> arguments = {});
    std::string text(WORD command, std::initializer_list<Argument> arguments);

    // What the user sees: a window's text, the document's (its view's
    // text), the selection's start and end.
    static std::string window_text(HWND window);
    std::string document_text() const { return window_text(document_window); }
    std::pair<short, short> selection();

    HWND main_window = 0;
    HWND document_window = 0;
};

}  // namespace winword_tests
