// SendMessage to a window whose procedure was replaced through a procedure
// handle (the subclass passes every message on with CallWindowProc),
// against calling that same subclass procedure directly. The ratio of the
// two and the calls per second are printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include "platform/system.h"
#include "win16/win16.h"

namespace {


constexpr UINT kPing = WM_USER + 1;

HWND g_window = 0;
FARPROC g_previous = 0;

LRESULT CALLBACK original_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kPing) return wParam + lParam;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK subclass_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProc(g_previous, hwnd, message, wParam, lParam);
}

void create_subclassed_window() {
    WNDCLASS wc{};
    wc.lpfnWndProc = original_proc;
    wc.lpszClassName = "BenchWindow";
    RegisterClass(&wc);
    g_window = CreateWindow("BenchWindow", "Bench", WS_OVERLAPPED, 0, 0, 100, 100, 0, 0, 0, nullptr);
    g_previous = static_cast<FARPROC>(
        SetWindowLong(g_window, GWL_WNDPROC, static_cast<LONG>(MakeProcInstance(subclass_proc, 0))));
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


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const velm::bench::BootedSystem system("user-bench");
    create_subclassed_window();
    if (SendMessage(g_window, kPing, 2, 3) != 5) {
        std::fprintf(stderr, "the subclassed window does not answer\n");
        return 1;
    }
    velm::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_time_ratio("SendMessage through the subclass", "BM_SendMessageThroughSubclass", "BM_DirectCallOfSubclass");
    return 0;
}
