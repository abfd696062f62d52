/*
 * Connects running macros to the program: each request of the macro machine is passed on to
 * WordApp, a system call or the table of macro statements. has_command answers whether a name is
 * known when a macro is compiled, and run_command carries the name out later, reporting failure by
 * throwing a macro error.
 */
#include "program/macro_host.h"

#include "macro/macro_error.h"
#include "program/input_box.h"
#include "program/macro_statements.h"
#include "program/word_app.h"

namespace winword {

int ProgramMacroHost::message_box(const std::string& text, const std::string& title, unsigned style) {
    return MessageBox(app_.main_window(), text.c_str(), title.c_str(), style);
}

std::optional<std::string> ProgramMacroHost::input_box(const std::string& prompt, const std::string& title,
                                                       const std::string& initial) {
    return ask_for_text(app_.instance(), app_.main_window(), prompt, title, initial);
}

void ProgramMacroHost::show_status(const std::string& text) { app_.set_status(text); }

void ProgramMacroHost::beep() { MessageBeep(0); }

// The other tasks run meanwhile (as the system's did while a macro ran), so
// a key pressed reaches the key state.
bool ProgramMacroHost::interrupted() {
    Yield();
    // The high bit is set while the key is down, which makes the signed result negative.
    return GetAsyncKeyState(VK_ESCAPE) < 0;
}

// MacroRunner::compile passes this to the compiler as its test for names that are commands.
bool ProgramMacroHost::has_command(std::string_view name) {
    return find_macro_statement(name) != nullptr || app_.is_command_name(std::string(name));
}

// Only the statements in the table take arguments. A name found there never reaches the program's
// own commands, so the table wins where both have it; for the others a single argument is already
// an error.
macro::Value ProgramMacroHost::run_command(std::string_view name, const macro::CommandArguments& arguments) {
    if (const MacroStatement* statement = find_macro_statement(name)) return statement->run(app_, arguments);
    const std::string command(name);
    if (!arguments.empty())
        throw macro::make_error(macro::kWrongArgumentCount, 0, command + " takes no arguments.");
    switch (app_.run_command_from_macro(command)) {
    case CommandOutcome::Ran: return macro::Value::of(0);
    case CommandOutcome::NotAvailable:
        throw macro::make_error(macro::kCommandFailed, 0, "The command " + command + " is not available now.");
    case CommandOutcome::Unknown: break;
    }
    throw macro::make_error(macro::kUnknownName, 0, "Unknown command, subroutine or function: " + command + ".");
}

}  // namespace winword
