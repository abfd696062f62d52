/*
 * Carries the tests' calls along the add-ins' own route: call_short and call_string fill a
 * WordCommandBuffer and give it to DispatchWordCommand, and WDCOMMANDDISPATCH hands whatever
 * reaches it to the session in g_session. A test must name that session with answer_commands_with
 * first. The pointer is not owned, so it has to be set back to null before the session is
 * destroyed.
 */
#include "session_dispatch.h"

#include "commands/dispatcher.h"

namespace {
winword::Session* g_session = nullptr;
}

extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    if (g_session == nullptr) return winword::kUnknownCommand;
    return winword::dispatch(*g_session, command, options, count, arguments, result);
}

namespace winword::tests {

namespace {

void add_arguments(WordCommandBuffer& buffer, std::initializer_list<Argument> arguments) {
    for (const Argument& argument : arguments) {
        if (argument.text == nullptr) AddShortArgument(&buffer, argument.number);
        else AddStringArgument(&buffer, const_cast<LPSTR>(argument.text));
    }
}

}  // namespace

void answer_commands_with(Session* session) { g_session = session; }

ShortAnswer call_short(WORD command, std::initializer_list<Argument> arguments, WORD options) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    add_arguments(buffer, arguments);
    const WORD code = DispatchWordCommand(&buffer, command, options, true);
    return {code, buffer.result.value.short_value};
}

StringAnswer call_string(WORD command, std::initializer_list<Argument> arguments, WORD size, WORD options) {
    // The extra byte keeps a terminator behind a completely filled buffer: a size of 5 allocates
    // 6, so the find below still meets a '\0' and never passes npos to resize.
    std::string text(size + 1u, '\0');
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, text.data(), size);
    add_arguments(buffer, arguments);
    const WORD code = DispatchWordCommand(&buffer, command, options, true);
    text.resize(text.find('\0'));
    return {code, text};
}

}  // namespace winword::tests
