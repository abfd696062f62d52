// The speller's right-click lookup: the hook sees the popup open, selects
// and reads the word through the word processor's command table, asks for
// suggestions and rewrites the placeholders; then the close restores them.
// For a word on the screen, whose answer the word processor worked out
// ahead, and for a word never seen; against the dictionary's suggestions
// for the same word alone (Hunspell's call, then their order).
#include <benchmark/benchmark.h>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include "commands/dispatcher.h"
#include "platform/system.h"
#include "session.h"
#include "speller_state.h"
#include "win16/win16.h"

extern "C" LRESULT CALLBACK VELMHOOKPROC(int code, WPARAM wparam, LPARAM lparam);

namespace {

winword::Session* g_session = nullptr;
HMENU g_popup = 0;
constexpr HWND kWordWindow = 0x4242;

}  // namespace

extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    return winword::dispatch(*g_session, command, options, count, arguments, result);
}

namespace {

void send_to_hook(UINT message, WPARAM wparam, LPARAM lparam) {
    CWPSTRUCT record{lparam, wparam, message, kWordWindow};
    VELMHOOKPROC(0, 0, reinterpret_cast<LPARAM>(&record));
}

void right_click_on_the_word() {
    g_session->active_document()->select(4, 4);
    send_to_hook(WM_INITMENUPOPUP, g_popup, 0);
    send_to_hook(WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
}

void BM_RightClickOnAWordOnScreen(benchmark::State& state) {
    g_session->spelling().look_ahead({"speling"});
    g_session->spelling().wait_for_look_ahead();
    for (auto _ : state) right_click_on_the_word();
}

void BM_RightClickOnAWordNeverSeen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_session->spelling().forget();
        state.ResumeTiming();
        right_click_on_the_word();
    }
}

void BM_HunspellSuggestionsAlone(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(g_session->speller().suggest("speling", 5));
}

BENCHMARK(BM_RightClickOnAWordOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RightClickOnAWordNeverSeen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HunspellSuggestionsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    {
        const velm::bench::BootedSystem system("orthix-bench");
        winword::Session session;
        g_session = &session;
        if (!session.speller().usable()) {
            std::fprintf(stderr, "orthix_bench: no en_US dictionary installed\n");
            return 1;
        }
        session.new_document().type("A speling error");
        orthix::state().word_window = kWordWindow;
        g_popup = CreatePopupMenu();
        for (const char* text : {"Cut", "Copy", "Paste"}) AppendMenu(g_popup, MF_STRING, 1, text);
        AppendMenu(g_popup, MF_SEPARATOR, 0, nullptr);
        for (int i = 1; i <= orthix::kSlots; ++i)
            AppendMenu(g_popup, MF_STRING, static_cast<UINT>(100 + i), orthix::placeholder_text(i).c_str());
        velm::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.print_time_ratio("word on screen against the suggestions alone", "BM_RightClickOnAWordOnScreen",
                                  "BM_HunspellSuggestionsAlone");
        reporter.print_time_ratio("word never seen against the suggestions alone", "BM_RightClickOnAWordNeverSeen",
                                  "BM_HunspellSuggestionsAlone");
        DestroyMenu(g_popup);
    }
    return 0;
}
