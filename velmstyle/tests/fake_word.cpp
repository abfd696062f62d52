/*
 * Answers the style list's commands in place of Word, from one shared FakeWord. A test resets it,
 * sets the styles or a failure flag, runs the code under test and then reads the recorded calls
 * and applied styles. Each command number is recorded before it is answered, so failed commands
 * show up as well.
 */
#include "fake_word.h"

#include <algorithm>
#include <cstring>

#include "wordaddin/word_argument.h"

namespace velmstyle_test {

FakeWord& fake_word() {
    static FakeWord word;
    return word;
}

void reset_fake_word() { fake_word() = FakeWord{}; }

}  // namespace velmstyle_test

namespace {

constexpr WORD kFailed = 1;

WORD answer_text(WordArgument* result, const std::string& text) {
    if (result == nullptr || result->value.string == nullptr || result->buffer_size == 0) return kFailed;
    // One byte is kept for the closing zero: a buffer of 4 receives "Nor" from "Normal".
    const std::size_t length = std::min<std::size_t>(text.size(), result->buffer_size - 1u);
    std::memcpy(result->value.string, text.data(), length);
    result->value.string[length] = '\0';
    return 0;
}

WORD answer_short(WordArgument* result, short value) {
    if (result == nullptr) return kFailed;
    result->value.short_value = value;
    return 0;
}

}  // namespace

extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD, WORD count, WordArgument* arguments, WordArgument* result) {
    velmstyle_test::FakeWord& word = velmstyle_test::fake_word();
    word.calls.push_back(command);
    switch (command) {
    case 32950: return answer_short(result, word.macro_window ? -1 : 0);
    case 32801:
        if (word.count_fails) return kFailed;
        return answer_short(result, static_cast<short>(word.styles.size()));
    case 32802: {
        // Without arguments the command asks for the current style; otherwise the first argument
        // is a style number counted from 1.
        if (count == 0) return word.current_fails ? kFailed : answer_text(result, word.current);
        const short number = arguments[0].value.short_value;
        if (word.names_fail || number < 1 || static_cast<std::size_t>(number) > word.styles.size()) return kFailed;
        return answer_text(result, word.styles[static_cast<std::size_t>(number - 1)]);
    }
    case 33043:
        // Any other count of arguments still succeeds but adds nothing to the applied styles.
        if (count == 1) word.applied.push_back(arguments[0].value.string);
        return 0;
    }
    return kFailed;
}
