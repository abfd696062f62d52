// A macro's loop of integer arithmetic and string joins, in statements per
// second, against the same loop written in C++.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include "macro/compiler.h"
#include "macro/machine.h"

namespace {

using namespace winword::macro;

// This has to equal the upper bound written out in kLoop's For line, or the two benchmarks do
// different amounts of work.
constexpr int kRounds = 10000;

// Each round: three statements, the If's own statement every 40th round,
// and Next.
constexpr const char* kLoop =
    "Sub MAIN\n"
    "n = 0 : s$ = \"\"\n"
    "For i = 1 To 10000\n"
    "n = n + i * 3 - (i Mod 7)\n"
    "s$ = s$ + Chr$(65 + i Mod 26)\n"
    "If Len(s$) >= 40 Then s$ = \"\"\n"
    "Next\n"
    "End Sub\n";

// A host that answers at once without a user: message boxes return 1, input boxes return no text,
// and no interruption is ever reported, so nothing outside the loop adds to its time.
class SilentHost : public MacroHost {
public:
    int message_box(const std::string&, const std::string&, unsigned) override { return 1; }
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void show_status(const std::string&) override {}
    void beep() override {}
    bool interrupted() override { return false; }
    bool has_command(std::string_view) override { return false; }
    Value run_command(std::string_view, const CommandArguments&) override { return {}; }
};

// The macro is compiled once, outside the timing. Each iteration runs a new Machine over the same
// program, and the steps each one reports are added up for the statements-per-second counter.
void BM_MacroLoop(benchmark::State& state) {
    SilentHost host;
    const CompileResult compiled = compile(kLoop, nullptr);
    if (!compiled.ok()) {
        state.SkipWithError(compiled.error->message.c_str());
        return;
    }
    std::uint64_t statements = 0;
    for (auto _ : state) {
        Machine machine(compiled.program, host);
        machine.start();
        if (machine.run() != Machine::State::Finished) state.SkipWithError(machine.error().message.c_str());
        statements += machine.steps();
    }
    state.counters["statements/s"] = benchmark::Counter(static_cast<double>(statements), benchmark::Counter::kIsRate);
}

void BM_SameLoopInCpp(benchmark::State& state) {
    for (auto _ : state) {
        double n = 0;
        std::string s;
        for (int i = 1; i <= kRounds; ++i) {
            // The same arithmetic as the macro's: round 1 gives 0 + 3 - 1 = 2 and appends
            // character 66, "B". Since i % 26 runs from 0 to 25, the characters stay within "A" to
            // "Z".
            n = n + i * 3 - (i % 7);
            s += static_cast<char>(65 + i % 26);
            // One character is added a round, so the string is emptied every 40th round, 250 times
            // in all, and never grows past 40.
            if (s.size() >= 40) s.clear();
            // Making both values observable in every round keeps the compiler from folding the
            // loop or leaving out rounds.
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(s);
        }
    }
}

BENCHMARK(BM_MacroLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameLoopInCpp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const velm::bench::BootedSystem system("macro-bench");
    // The ratio comes from the times this reporter collects, so the same object must be handed to
    // the run. If a filter leaves out either benchmark, no ratio is printed.
    velm::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_time_ratio("macro loop against the same loop in C++", "BM_MacroLoop", "BM_SameLoopInCpp");
    return 0;
}
