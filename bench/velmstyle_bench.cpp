// The style list's refresh pass when nothing has changed, against the
// stand-in's command table: the Word calls and list-box messages it costs
// and its time, against its three Word calls alone, against one list-box
// message, and against the rebuild that a change of the style count brings.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include "commands/dispatcher.h"
#include "library_state.h"
#include "session.h"
#include "style_list.h"
#include "tests/stand_in_windows.h"
#include "win16/win16.h"
#include "word_styles.h"

namespace {

// Points at a local of main and is set before set_up, since the first refill may already call Word
// through the dispatcher below.
winword::Session* g_session = nullptr;
long g_word_calls = 0;
long g_list_messages = 0;
FARPROC g_list_procedure = 0;
HWND g_window = 0;
HWND g_list = 0;

// Stands in front of the list's own procedure and counts each message that reaches the window,
// including those sent while setting up. That is why the benchmarks work with differences of the
// counter and not with its value.
LRESULT CALLBACK counting_list(HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
    ++g_list_messages;
    return CallWindowProc(g_list_procedure, list, message, wparam, lparam);
}

}  // namespace

extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    ++g_word_calls;
    return winword::dispatch(*g_session, command, options, count, arguments, result);
}

namespace {

// The windows the pass looks for, the list counting its messages and filled
// with every style, built-in ones too.
bool set_up() {
    const velmstyle_test::StandInWindows windows = velmstyle_test::make_stand_in_windows();
    g_window = windows.window;
    g_list = windows.list;
    if (g_list == 0) return false;
    // The old procedure must be saved before the new one is installed, because counting_list
    // forwards each message to it.
    g_list_procedure = static_cast<FARPROC>(GetWindowLong(g_list, GWL_WNDPROC));
    SetWindowLong(g_list, GWL_WNDPROC, static_cast<LONG>(MakeProcInstance(counting_list, 0)));
    velmstyle::state().hourglass = LoadCursor(0, IDC_WAIT);
    velmstyle::state().all = 1;  // every built-in style: a long list
    velmstyle::refill(g_window);
    // Guards against measuring the wrong thing: the refresh pass must find this very window, and
    // the list must hold more than 50 styles. Otherwise the figures could describe a pass that
    // does nothing or a list that is too short.
    return velmstyle::style_window_to_refresh() == g_window && SendMessage(g_list, LB_GETCOUNT, 0, 0) > 50;
}

// Turns the growth of both counters since the start of a run into a cost per iteration: 300 more
// Word calls over 100 iterations give 3. The library may call a benchmark function several times,
// so each call takes its own starting values.
void count_per_pass(benchmark::State& state, long calls_before, long messages_before) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["word_calls"] = static_cast<double>(g_word_calls - calls_before) / iterations;
    state.counters["list_messages"] = static_cast<double>(g_list_messages - messages_before) / iterations;
}

// Relies on set_up having filled the list already, with no style added or changed between the
// passes.
void BM_PassWithNothingChanged(benchmark::State& state) {
    const long calls = g_word_calls, messages = g_list_messages;
    for (auto _ : state) velmstyle::refresh_pass();
    count_per_pass(state, calls, messages);
}

// The baseline for the pass: the same shared state and the pass's own counting mode, but no
// list-box messages of its own.
void BM_TheThreeWordCallsAlone(benchmark::State& state) {
    const velmstyle::LibraryState& s = velmstyle::state();
    char current[velmstyle::kCurrentStyleRoom] = "";
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmstyle::macro_window_active());
        benchmark::DoNotOptimize(velmstyle::style_count(s.context, s.all, velmstyle::kCountInPass));
        benchmark::DoNotOptimize(velmstyle::current_style(current));
    }
}

// The message still goes through counting_list, so the time includes the counter and the
// forwarding, as it does for messages sent during a pass.
void BM_OneListMessage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SendMessage(g_list, LB_GETCOUNT, 0, 0));
}

// Calls refill directly instead of changing the style count, so the time of noticing a change is
// not part of it.
void BM_Rebuild(benchmark::State& state) {
    const long calls = g_word_calls, messages = g_list_messages;
    for (auto _ : state) velmstyle::refill(g_window);
    count_per_pass(state, calls, messages);
}

BENCHMARK(BM_PassWithNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TheThreeWordCallsAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneListMessage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The order matters: the system is booted before windows are made, and the session exists and
    // has its document before set_up fills the list through it.
    const velm::bench::BootedSystem system("velmstyle-bench");
    winword::Session session;
    g_session = &session;
    session.new_document().type("Title line\rBody text");
    if (!set_up()) {
        std::fprintf(stderr, "velmstyle_bench: the style window could not be set up\n");
        return 1;
    }
    std::printf("styles listed: %ld\n", static_cast<long>(SendMessage(g_list, LB_GETCOUNT, 0, 0)));
    velm::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_time_ratio("a pass with nothing changed against its three Word calls alone",
                              "BM_PassWithNothingChanged", "BM_TheThreeWordCallsAlone");
    reporter.print_time_ratio("a pass with nothing changed against one list-box message", "BM_PassWithNothingChanged",
                              "BM_OneListMessage");
    reporter.print_time_ratio("a rebuild against a pass with nothing changed", "BM_Rebuild",
                              "BM_PassWithNothingChanged");
    return 0;
}
