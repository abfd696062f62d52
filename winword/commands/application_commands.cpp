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

// 32950 (27): -1 while the active window is a macro-editing window, else 0.
WORD selection_information(Session& session, const CommandCall& call) {
    constexpr short kMacroWindow = 27;
    if (call.count() != 1) return kBadArgumentCount;
    const std::optional<short> type = call.short_at(0);
    if (!type) return kBadArgumentType;
    if (*type != kMacroWindow) return kBadValue;
    const bool editing = session.view() != nullptr && session.view()->editing_macro();
    return call.set_short_result(editing ? -1 : 0) ? kDone : kBadResultRecord;
}

}  // namespace

void add_application_commands(CommandTable& table) {
    table[32950] = selection_information;
    table[33249] = main_window;
    table[33142] = register_function;
}

}  // namespace winword
