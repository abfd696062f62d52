// The program as macros see it: its message boxes, input box and status
// line, Escape to interrupt, and its commands by name (the statements of
// macro_statements.h first, then add-in functions, built-in commands and
// other macros).
#pragma once

#include "macro/macro_host.h"

namespace winword {

class WordApp;

class ProgramMacroHost : public macro::MacroHost {
public:
    explicit ProgramMacroHost(WordApp& app) : app_(app) {}

    int message_box(const std::string& text, const std::string& title, unsigned style) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& initial) override;
    void show_status(const std::string& text) override;
    void beep() override;
    bool interrupted() override;
    bool has_command(std::string_view name) override;
    macro::Value run_command(std::string_view name, const macro::CommandArguments& arguments) override;

private:
    WordApp& app_;
};

}  // namespace winword
