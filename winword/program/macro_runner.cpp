/*
 * Finds, lists, compiles, runs and stores the program's macros. Both run and run_from_macro go
 * through execute, which saves the open macro windows, looks the macro up, compiles its text and
 * runs it on a machine of its own, with ProgramMacroHost as its link to the program. running_
 * holds the names of the macros now running, outermost first, and limits how deep they nest.
 * Changes to macros go through set_text and remove, which write the owning template by way of
 * save.
 */
#include "program/macro_runner.h"

#include <algorithm>
#include <cstdlib>

#include "macro/lexer.h"
#include "program/macro_host.h"
#include "program/word_app.h"

namespace winword {

namespace {

// A name without a path is looked for in the Windows directory.
constexpr const char* kSettingsFile = "WINWORD6.INI";
constexpr const char* kSettingsSection = "Microsoft Word";
// The statements a macro may run before it is stopped; a setting, so that
// a user whose macros are long can raise it.
constexpr const char* kStepLimitKey = "MACRO-STEP-LIMIT";
constexpr std::uint64_t kDefaultStepLimit = 5'000'000;

}  // namespace

MacroPlace MacroRunner::find(const std::string& name) { return app_.session().find_macro(name); }

std::vector<ListedMacro> MacroRunner::listed() {
    std::vector<ListedMacro> list;
    const auto listed_already = [&](const std::string& name) {
        return std::ranges::any_of(list, [&](const ListedMacro& m) { return macro::same_name(m.name, name); });
    };
    Session& session = app_.session();
    std::vector<Template*> owners;
    if (Document* document = session.active_document()) owners.push_back(&session.template_of(*document));
    // The active document may be based on NORMAL.DOT itself, which must then not be listed twice;
    // with no document open it is the only owner.
    if (owners.empty() || owners.front() != &session.templates().normal()) owners.push_back(&session.templates().normal());
    for (Template* owner : owners)
        for (const MacroEntry& entry : owner->macros().entries())
            if (!listed_already(entry.name)) list.push_back({entry.name, owner});
    // Functions come last, so one that shares its name with a macro is left out, just as the macro
    // is the one that runs.
    for (const RegisteredFunction& function : session.functions())
        if (!listed_already(function.name)) list.push_back({function.name, nullptr});
    return list;
}

std::string MacroRunner::owner_title(const Template& owner) {
    if (&owner == &app_.session().templates().normal()) return "Global";
    return file_name_of(owner.path());
}

bool MacroRunner::running(const std::string& name) const {
    return std::ranges::any_of(running_, [&](const std::string& m) { return macro::same_name(m, name); });
}

std::shared_ptr<const macro::Program> MacroRunner::compile(const std::string& text, macro::MacroError& error) {
    ProgramMacroHost names(app_);
    macro::CompileResult compiled = macro::compile(text, [&names](std::string_view name) { return names.has_command(name); });
    // On success `error` is left as the caller passed it.
    if (!compiled.ok()) error = *compiled.error;
    return compiled.program;
}

macro::MachineLimits MacroRunner::limits() const {
    macro::MachineLimits limits;
    char value[32] = "";
    GetPrivateProfileString(kSettingsSection, kStepLimitKey, "", value, sizeof value, kSettingsFile);
    // A missing setting, or one that does not start with a number, reads as 0 and so gives the
    // default of 5,000,000; a setting of 20000000 is taken as it stands.
    const unsigned long long steps = std::strtoull(value, nullptr, 10);
    limits.most_steps = steps > 0 ? steps : kDefaultStepLimit;
    return limits;
}

void MacroRunner::report(const std::string& name, const macro::MacroError& error) {
    std::string text = "The macro " + name + " stopped";
    if (error.line > 0) text += " at line " + std::to_string(error.line);
    text += ":\n" + error.message;
    MessageBox(app_.main_window(), text.c_str(), "Word", MB_OK | MB_ICONEXCLAMATION);
    app_.macro_windows().open(name, error.line);
}

MacroRunner::Outcome MacroRunner::execute(const std::string& name) {
    // A macro being edited runs as its window shows it.
    app_.macro_windows().save_all();
    const MacroPlace place = find(name);
    if (!place) return Outcome::Missing;
    // Name and text are copied, because a running macro can change or delete macros, its own entry
    // included, while `place` only points to it.
    const std::string macro_name = place.macro->name;
    const std::string text = place.macro->text;
    // With 16 macros running, the seventeenth is refused before it is compiled.
    if (running_.size() >= kDeepestMacros) {
        report(macro_name, macro::make_error(macro::kOutOfStack, 0, "Macros run other macros too deeply."));
        return Outcome::Failed;
    }
    macro::MacroError error;
    std::shared_ptr<const macro::Program> program = compile(text, error);
    if (!program) {
        report(macro_name, error);
        return Outcome::Failed;
    }
    ProgramMacroHost host(app_);
    macro::Machine machine(std::move(program), host, limits());
    running_.push_back(macro_name);
    // When start fails, nothing is run and the machine's state tells the outcome.
    const macro::Machine::State state = machine.start() ? machine.run() : machine.state();
    running_.pop_back();
    if (state == macro::Machine::State::Failed) {
        // A macro it ran has said what went wrong already.
        if (machine.error().number != macro::kCalledMacroFailed) report(macro_name, machine.error());
        return Outcome::Failed;
    }
    return Outcome::Finished;
}

// True also for a macro that failed, since execute has dealt with the error by then.
bool MacroRunner::run(const std::string& name) { return execute(name) != Outcome::Missing; }

bool MacroRunner::run_from_macro(const std::string& name) {
    switch (execute(name)) {
    case Outcome::Missing: return false;
    case Outcome::Finished: return true;
    case Outcome::Failed: break;
    }
    // The failure has already been shown, and execute shows no message for this number. Of three
    // nested macros where the innermost fails, all three stop but only the innermost is reported.
    throw macro::make_error(macro::kCalledMacroFailed, 0);
}

bool MacroRunner::save(Template& owner) {
    const formats::WriteResult written = app_.session().templates().save(owner);
    if (written.ok()) return true;
    const std::string text = "The macros cannot be saved in " + file_name_of(owner.path()) + ":\n" + written.message;
    MessageBox(app_.main_window(), text.c_str(), "Word", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool MacroRunner::set_text(Template& owner, const std::string& name, const std::string& text) {
    if (!owner.macros().set_text(name, text)) {
        const std::string message = name + " is not a valid macro name: a letter, then letters, digits or _.";
        MessageBox(app_.main_window(), message.c_str(), "Word", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The template is written only while its macros are marked as changed.
    return !owner.macros().changed() || save(owner);
}

bool MacroRunner::remove(Template& owner, const std::string& name) {
    // The window is closed first, so that none stays open for a macro that is gone.
    app_.macro_windows().close(name);
    if (!owner.macros().remove(name)) return false;
    return save(owner);
}

}  // namespace winword
