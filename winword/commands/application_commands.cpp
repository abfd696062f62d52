// The word processor itself: its main window and the add-in functions.
#include "commands/dispatcher.h"

namespace winword {

namespace {

// 33249: the main window (owner of the add-ins' dialogs).
WORD main_window(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    return call.set_short_result(static_cast<short>(session.main_window())) ? kDone : kBadResultRecord;
}

// 33142: registers a function of an add-in by its identifier and name.
WORD register_function(Session& session, const CommandCall& call) {
    if (call.count() != 2) return kBadArgumentCount;
    auto id = call.short_at(0);
    auto name = call.string_at(1);
    if (!id || !name) return kBadArgumentType;
    return session.register_function(static_cast<WORD>(*id), *name) ? kDone : kBadValue;
}

}  // namespace

void add_application_commands(CommandTable& table) {
    table[33249] = main_window;
    table[33142] = register_function;
}

}  // namespace winword
