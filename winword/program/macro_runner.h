// The program's macros: found by name in the active document's template,
// then in NORMAL.DOT (the global ones); run, with a message box and the
// macro's window at the line of an error; created, changed and deleted,
// each change written to its template at once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "macro/compiler.h"
#include "macro/machine.h"
#include "model/template.h"
#include "session.h"

namespace winword {

class WordApp;

// Macros the program runs by themselves: at its start, and when a
// document has been opened.
inline constexpr const char* kAutoExecMacro = "AutoExec";
inline constexpr const char* kAutoOpenMacro = "AutoOpen";

// Macros that run other macros (ToolsMacro .Run) go at most this deep.
inline constexpr std::size_t kDeepestMacros = 16;

// A macro of one name as the list of Tools > Macro shows it.
struct ListedMacro {
    std::string name;
    Template* owner = nullptr;  // null for an add-in's command
};

class MacroRunner {
public:
    explicit MacroRunner(WordApp& app) : app_(app) {}

    MacroPlace find(const std::string& name);
    // The macros of the active document's template and of NORMAL.DOT
    // (a name once, the template's first), then the add-ins' commands.
    std::vector<ListedMacro> listed();
    // "Global" for NORMAL.DOT, else the template's file name.
    std::string owner_title(const Template& owner);

    // Runs a macro from its start; false when there is no macro of that
    // name. An error is shown, and the macro's window opened at its line.
    bool run(const std::string& name);
    // The same for a macro that another runs: when it fails, the error
    // kCalledMacroFailed is thrown, so that the one that ran it stops too.
    bool run_from_macro(const std::string& name);
    bool running(const std::string& name) const;

    // Compiles a macro's text for the program; empty with `error` set when
    // it does not compile.
    std::shared_ptr<const macro::Program> compile(const std::string& text, macro::MacroError& error);
    macro::MachineLimits limits() const;
    // A message box naming the macro, the line and what is wrong, then the
    // macro's window open at that line.
    void report(const std::string& name, const macro::MacroError& error);

    // Changes, each saved to the template at once; false (having said why)
    // when the template cannot be written.
    bool set_text(Template& owner, const std::string& name, const std::string& text);
    bool remove(Template& owner, const std::string& name);

private:
    enum class Outcome { Finished, Failed, Missing };
    Outcome execute(const std::string& name);
    bool save(Template& owner);

    WordApp& app_;
    std::vector<std::string> running_;
};

}  // namespace winword
