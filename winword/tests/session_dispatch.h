// The add-in side's command entry point in the tests, answered by the
// session a test names, and calls of functions built as the add-ins build
// them.
#pragma once

#include <initializer_list>
#include <string>

#include "session.h"
#include "wordaddin/word_command_buffer.h"

namespace winword::tests {

// The session that WDCOMMANDDISPATCH answers from now on (null: none).
void answer_commands_with(Session* session);

// A positional argument of a function call: a number or a string.
struct Argument {
    Argument(int number_) : number(static_cast<short>(number_)) {}
    Argument(const char* text_) : text(text_) {}
    short number = 0;
    const char* text = nullptr;
};

struct ShortAnswer {
    WORD code;
    short value;
};
struct StringAnswer {
    WORD code;
    std::string value;
};

ShortAnswer call_short(WORD command, std::initializer_list<Argument> arguments, WORD options = kWordOptionsRun);
StringAnswer call_string(WORD command, std::initializer_list<Argument> arguments, WORD size = 256,
                         WORD options = kWordOptionsRun);

}  // namespace winword::tests
