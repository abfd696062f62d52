// What the add-in's logic sent to the command entry point in a test.
#pragma once

#include <string>
#include <vector>

#include "wordaddin/word_argument.h"

namespace torvin_test {

struct RecordedCall {
    WORD command = 0;
    WORD options = 0;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    bool wanted_result = false;
};

// The 33015 call answers 1.
std::vector<RecordedCall>& recorded_calls();

}  // namespace torvin_test
