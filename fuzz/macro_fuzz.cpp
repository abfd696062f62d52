// Feeds arbitrary bytes to the macro language: as a macro's text, compiled
// and, when it compiles, run to its end by a machine whose step limit is
// small, in a program whose boxes answer at once; and as a template's
// stream of macros.
//
// The target stops the run when a run does not end within its step limit,
// when an error has no text or a line the text does not have, or when the
// macros read from a stream hold more bytes than the stream.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "booted_system.h"
#include "formats/macro_stream.h"
#include "macro/compiler.h"
#include "macro/lexer.h"
#include "macro/machine.h"

namespace {

using namespace winword::macro;

void check(bool holds) {
    if (!holds) std::abort();
}

// The program's commands are a few that give back what they are given.
class AnsweringHost : public MacroHost {
public:
    int message_box(const std::string&, const std::string&, unsigned) override { return 1; }
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string& initial) override {
        return initial;
    }
    void show_status(const std::string&) override {}
    void beep() override {}
    bool interrupted() override { return false; }
    bool has_command(std::string_view name) override {
        return same_name(name, "Insert") || same_name(name, "Selection$") || same_name(name, "FileSave");
    }
    Value run_command(std::string_view name, const CommandArguments& arguments) override {
        if (is_string_name(name)) return Value::of(arguments.optional_text("Text", 0).value_or("selected"));
        return Value::of(0);
    }
};

constexpr std::uint64_t kMostSteps = 20000;

void run_macro_text(std::string_view text) {
    AnsweringHost host;
    const CompileResult compiled = compile(text, [&host](std::string_view name) { return host.has_command(name); });
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                       std::count(text.begin(), text.end(), '\r')) + 1;
    if (!compiled.ok()) {
        check(compiled.error.has_value() && !compiled.error->message.empty());
        check(compiled.error->line >= 1 && compiled.error->line <= lines);
        return;
    }
    MachineLimits limits;
    limits.most_steps = kMostSteps;
    limits.deepest_calls = 64;
    Machine machine(compiled.program, host, limits);
    if (!machine.start()) return;
    const Machine::State state = machine.run();
    check(state == Machine::State::Finished || state == Machine::State::Failed);
    check(machine.steps() <= kMostSteps);
    if (state == Machine::State::Failed) {
        check(!machine.error().message.empty());
        check(machine.error().line >= 0 && machine.error().line <= lines);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velm::fuzz::boot_once("macro-fuzz");
    run_macro_text(std::string_view(reinterpret_cast<const char*>(data), size));
    if (auto macros = winword::formats::parse_macro_stream(winword::formats::Bytes(data, size))) {
        std::size_t bytes = 0;
        for (const winword::formats::MacroEntry& macro : *macros)
            bytes += macro.name.size() + macro.description.size() + macro.text.size();
        check(bytes <= size);
    }
    return 0;
}
