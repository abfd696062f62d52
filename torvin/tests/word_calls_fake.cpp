// The command entry point for the tests that link the add-in's logic
// directly: it records what the add-in sends and answers 0.
#include "word_calls_fake.h"

namespace torvin_test {

std::vector<RecordedCall>& recorded_calls() {
    static std::vector<RecordedCall> calls;
    return calls;
}

}  // namespace torvin_test

extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    torvin_test::RecordedCall call{command, options, {}, {}, result != nullptr};
    for (WORD i = 0; i < count; ++i) {
        const WordArgument& argument = arguments[i];
        if ((argument.flags & kWordTypeMask) == kWordTypeDouble) call.numbers.push_back(argument.value.double_value);
        if ((argument.flags & kWordTypeMask) == kWordTypeString) call.texts.push_back(argument.value.string);
    }
    torvin_test::recorded_calls().push_back(call);
    if (result != nullptr && (result->flags & kWordTypeMask) == kWordTypeDouble) result->value.double_value = 1.0;
    return 0;
}
