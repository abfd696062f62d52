// The session that answers the add-in's calls in the tests that link its logic.
#pragma once

#include <vector>

#include "session.h"

namespace pixbar6::testing {
extern winword::Session* g_word_session;
// The commands asked of the session, in order.
extern std::vector<WORD> g_word_commands;
}
