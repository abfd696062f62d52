// Running an action text that an add-in hands over (a menu item's action):
// 33015 answers the number of the document the action is for, 32947 runs
// the text by name in it, as a menu item naming that command does.
#include <cmath>

#include "commands/dispatcher.h"

namespace winword {

namespace {

// 33015: -> the active document's number (1 up; 0 without a document), a real.
WORD action_context(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    return call.set_double_result(static_cast<double>(session.active_document_number())) ? kDone
                                                                                         : kBadResultRecord;
}

// 32947: the number from 33015, the action text -> runs it. A number that
// names no open document now answers an error and runs nothing.
WORD run_action(Session& session, const CommandCall& call) {
    if (call.count() != 2) return kBadArgumentCount;
    auto context = call.double_at(0);
    auto text = call.string_at(1);
    if (!context || !text) return kBadArgumentType;
    if (!(*context >= 0 && *context <= static_cast<double>(session.document_count())) ||
        *context != std::floor(*context))
        return kBadValue;
    if (session.view() == nullptr) return kCommandFailed;
    switch (session.view()->run_command(*text)) {
    case CommandOutcome::Ran: return kDone;
    case CommandOutcome::NotAvailable: return kCommandFailed;
    case CommandOutcome::Unknown: return kNotFound;
    }
    return kCommandFailed;
}

}  // namespace

void add_action_commands(CommandTable& table) {
    table[33015] = action_context;
    table[32947] = run_action;
}

}  // namespace winword
