// What the menu add-in adds in front of Word's main window: a message that
// passes through TORVINWNDPROC (which looks the window's previous procedure
// up in the state file through the settings cache) against the same
// message sent to a window of Word's class alone; and a menu of 30 items
// dropping down with a definitions file of 200 keys against the same menu
// opening without the add-in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include "library_state.h"
#include "takeover.h"
#include "win16/win16.h"
#include "wordaddin/word_argument.h"

// The add-in's logic sends Word nothing in these runs.
extern "C" WORD WDCOMMANDDISPATCH(WORD, WORD, WORD, WordArgument*, WordArgument*) { return 0; }

namespace {

constexpr UINT kPing = WM_USER + 100;
constexpr int kMenuItems = 30;
constexpr int kDefinitionKeys = 200;

HWND g_alone = 0;
HWND g_taken_over = 0;
HMENU g_menu = 0;

// Word's procedure, as far as these messages go: a ping answers, a menu
// opening enables each item, as the stand-in greys or enables its items.
LRESULT CALLBACK word_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kPing) return wparam + 1;
    if (message == WM_INITMENUPOPUP) {
        const auto menu = static_cast<HMENU>(wparam);
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
            if (GetMenuItemID(menu, i) != 0) EnableMenuItem(menu, static_cast<UINT>(i), MF_BYPOSITION | MF_ENABLED);
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// Written in the past, as settings files are, so that the cache trusts them.
void write_old_file(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

std::string definitions() {
    std::string text = "[Unload Torvin EXE Location]\r\nExeLoc=\r\n[Torvin]\r\n";
    // Ten of the menu's items are named: greyed, checked, given pictures.
    const char* codes[] = {"1", "8", "64", "65", "128", "9", "256", "16", "512", "1024"};
    for (int i = 0; i < 10; ++i) text += "Item " + std::to_string(i * 3) + "=" + codes[i] + "\r\n";
    for (int i = 10; i < kDefinitionKeys; ++i) text += "Other item " + std::to_string(i) + "=1\r\n";
    return text + "[MenuSelect]\r\nFirst=FileNew\r\n";
}

bool set_up(const std::filesystem::path& root) {
    WNDCLASS wc{};
    wc.lpfnWndProc = word_procedure;
    wc.lpszClassName = "OpusApp";
    if (!RegisterClass(&wc)) return false;
    g_alone = CreateWindow("OpusApp", "Word", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 0, nullptr);
    g_taken_over = CreateWindow("OpusApp", "Word", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 0, nullptr);
    g_menu = CreatePopupMenu();
    for (int i = 0; i < kMenuItems; ++i)
        AppendMenu(g_menu, MF_STRING, static_cast<UINT>(1000 + i), ("Item " + std::to_string(i) + "\tCtrl+F1").c_str());

    std::filesystem::create_directories(root / "drive_c");
    write_old_file(root / "drive_c" / "TORVIN.INI", definitions());
    write_old_file(root / "drive_c" / "STATE.TMP", "");
    if (!torvin::take_blocks()) return false;
    lstrcpy(torvin::state().paths->definitions, "C:\\TORVIN.INI");
    lstrcpy(torvin::state().paths->state_file, "C:\\STATE.TMP");
    for (HBITMAP& picture : torvin::state().pictures) picture = CreateBitmap(14, 14, 1, 4, nullptr);
    if (!torvin::take_over(g_taken_over)) return false;
    // The state file was just written; from here on it is an old one.
    std::filesystem::last_write_time(root / "drive_c" / "STATE.TMP",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    return SendMessage(g_taken_over, kPing, 1, 0) == 2 && SendMessage(g_alone, kPing, 1, 0) == 2;
}

void BM_MessageToWordAlone(benchmark::State& state) {
    WPARAM i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SendMessage(g_alone, kPing, ++i, 0));
}

void BM_MessageThroughTheAddIn(benchmark::State& state) {
    WPARAM i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SendMessage(g_taken_over, kPing, ++i, 0));
}

void BM_MenuOpeningAlone(benchmark::State& state) {
    for (auto _ : state) SendMessage(g_alone, WM_INITMENUPOPUP, g_menu, 0);
}

void BM_MenuOpeningThroughTheAddIn(benchmark::State& state) {
    for (auto _ : state) SendMessage(g_taken_over, WM_INITMENUPOPUP, g_menu, 0);
}

BENCHMARK(BM_MessageToWordAlone);
BENCHMARK(BM_MessageThroughTheAddIn);
BENCHMARK(BM_MenuOpeningAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuOpeningThroughTheAddIn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const velm::bench::BootedSystem system("torvin-bench");
    if (!set_up(system.root())) {
        std::fprintf(stderr, "torvin_bench: the window could not be taken over\n");
        return 1;
    }
    velm::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_time_ratio("a message through the add-in", "BM_MessageThroughTheAddIn", "BM_MessageToWordAlone");
    reporter.print_time_ratio("a menu of 30 items opening with the add-in", "BM_MenuOpeningThroughTheAddIn",
                              "BM_MenuOpeningAlone");
    torvin::free_blocks();
    return 0;
}
