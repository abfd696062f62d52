// A Word of the tests' own behind the command entry point, for the tests
// that link the style list's logic directly: its styles, its insertion
// point, and every call it is sent.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace velmstyle_test {

struct FakeWord {
    std::vector<std::string> styles{"Default Paragraph Font", "Heading 1", "Heading 2", "Normal"};
    std::string current = "Normal";
    bool macro_window = false;
    bool count_fails = false;
    bool names_fail = false;
    bool current_fails = false;
    std::vector<WORD> calls;  // command numbers, in order
    std::vector<std::string> applied;
};

// Starts afresh with the default styles.
FakeWord& fake_word();
void reset_fake_word();

}  // namespace velmstyle_test
