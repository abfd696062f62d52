// SendMessage to a window whose procedure was replaced through a procedure
// handle (the subclass passes every message on with CallWindowProc),
// against calling that same subclass procedure directly. The ratio of the
// two and the calls per second are printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/system.h"
#include "win16/win16.h"

namespace {

namespace fs = std::filesystem;

constexpr UINT kPing = WM_USER + 1;

fs::path g_root;
HWND g_window = 0;
FARPROC g_previous = 0;

LRESULT CALLBACK original_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kPing) return wParam + lParam;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK subclass_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProc(g_previous, hwnd, message, wParam, lParam);
}

void boot() {
    g_root = fs::temp_directory_path() / ("velm-user-bench-" + std::to_string(::getpid()));
    fs::create_directories(g_root);
    plat::BootOptions options;
    options.root = g_root;
    options.clock = plat::ClockMode::Manual;
    plat::System::boot(options);
    WNDCLASS wc{};
    wc.lpfnWndProc = original_proc;
    wc.lpszClassName = "BenchWindow";
    RegisterClass(&wc);
    g_window = CreateWindow("BenchWindow", "Bench", WS_OVERLAPPED, 0, 0, 100, 100, 0, 0, 0, nullptr);
    g_previous = static_cast<FARPROC>(
        SetWindowLong(g_window, GWL_WNDPROC, static_cast<LONG>(MakeProcInstance(subclass_proc, 0))));
}

void shut_down() {
    plat::System::shut_down();
    std::error_code ignored;
    fs::remove_all(g_root, ignored);
}

void BM_SendMessageThroughSubclass(benchmark::State& state) {
    WPARAM i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SendMessage(g_window, kPing, ++i, 1));
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DirectCallOfSubclass(benchmark::State& state) {
    WPARAM i = 0;
    for (auto _ : state) {
        // Through a volatile pointer, so that the call is not inlined away.
        LRESULT (*volatile proc)(HWND, UINT, WPARAM, LPARAM) = subclass_proc;
        benchmark::DoNotOptimize(proc(g_window, kPing, ++i, 1));
    }
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SendMessageThroughSubclass);
BENCHMARK(BM_DirectCallOfSubclass);

// Keeps the time per iteration of every run, to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void print_ratio(const char* ours, const char* reference) const {
        auto a = seconds_.find(ours), b = seconds_.find(reference);
        if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) return;
        std::printf("SendMessage through the subclass: %.1f times the direct call\n", a->second / b->second);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    boot();
    if (SendMessage(g_window, kPing, 2, 3) != 5) {
        std::fprintf(stderr, "the subclassed window does not answer\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratio("BM_SendMessageThroughSubclass", "BM_DirectCallOfSubclass");
    shut_down();
    return 0;
}
