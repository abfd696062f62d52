// A program for macros to run in, for the language's tests: it records
// what the macro shows (Print, MsgBox, InputBox$) and answers from lists
// the test fills.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "macro/compiler.h"
#include "macro/lexer.h"
#include "macro/machine.h"

namespace macro_testing {

using namespace winword::macro;

class RecordingHost : public MacroHost {
public:
    // What the macro showed, one line per Print or box: "text", or for a
    // message box "[title|style] text".
    std::vector<std::string> shown;
    std::deque<int> box_answers;  // IDs; IDOK when empty
    std::deque<std::optional<std::string>> input_answers;
    int beeps = 0;
    int polls = 0;
    int interrupt_at_poll = -1;
    std::map<std::string, std::function<Value(const CommandArguments&)>> commands;

    int message_box(const std::string& text, const std::string& title, unsigned style) override {
        shown.push_back("[" + title + "|" + std::to_string(style) + "] " + text);
        if (box_answers.empty()) return 1;
        const int answer = box_answers.front();
        box_answers.pop_front();
        return answer;
    }
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& initial) override {
        shown.push_back("[" + title + "?" + initial + "] " + prompt);
        if (input_answers.empty()) return std::nullopt;
        std::optional<std::string> answer = input_answers.front();
        input_answers.pop_front();
        return answer;
    }
    void show_status(const std::string& text) override { shown.push_back(text); }
    void beep() override { ++beeps; }
    bool interrupted() override { return ++polls == interrupt_at_poll; }
    bool has_command(std::string_view name) override {
        for (const auto& [known, run] : commands)
            if (same_name(known, name)) return true;
        return false;
    }
    Value run_command(std::string_view name, const CommandArguments& arguments) override {
        for (const auto& [known, run] : commands)
            if (same_name(known, name)) return run(arguments);
        return {};
    }
};

struct Outcome {
    std::vector<std::string> shown;
    std::optional<MacroError> error;
    std::uint64_t steps = 0;
};

inline Outcome run_macro(RecordingHost& host, const std::string& text, MachineLimits limits = {}) {
    Outcome outcome;
    const CompileResult compiled = compile(text, [&](std::string_view name) { return host.has_command(name); });
    if (!compiled.ok()) {
        outcome.error = compiled.error;
        return outcome;
    }
    Machine machine(compiled.program, host, limits);
    if (machine.start() && machine.run() == Machine::State::Finished) {
        outcome.steps = machine.steps();
    } else {
        outcome.error = machine.error();
    }
    outcome.shown = host.shown;
    return outcome;
}

inline Outcome run_macro(const std::string& text, MachineLimits limits = {}) {
    RecordingHost host;
    return run_macro(host, text, limits);
}

// The text of a macro whose MAIN holds `body`.
inline std::string main_with(const std::string& body) { return "Sub MAIN\n" + body + "\nEnd Sub\n"; }

}  // namespace macro_testing
