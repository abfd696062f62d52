// The word processor's command entry point for the tests that link the
// add-in's logic: the stand-in's own command table when a test gives it a
// session, an error otherwise.
#include "word_stand_in.h"

#include "commands/dispatcher.h"

namespace pixbar6::testing {
winword::Session* g_word_session = nullptr;
std::vector<WORD> g_word_commands;
}

extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    if (pixbar6::testing::g_word_session == nullptr) return 1;
    pixbar6::testing::g_word_commands.push_back(command);
    return winword::dispatch(*pixbar6::testing::g_word_session, command, options, count, arguments, result);
}
