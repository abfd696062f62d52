// A full repaint of a 640 x 480 x 8 screen: the background filled, thirty
// lines of text drawn and a screen-sized bitmap copied on top, against a
// plain memset and memcpy of the same frame measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/booted_system.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "win16/gdi.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// At 8 bits a pixel takes one byte, so a frame is 640 * 480 = 307,200 bytes, the size of the
// buffers the reference fills and copies. A change of depth here needs those buffers resized as
// well.
constexpr int kDepth = 8;
constexpr int kTextLines = 30;
// Thirty lines of 15 pixels cover 450 rows; the last starts at 29 * 15 = 435, so the text stays on
// the 480-row screen.
constexpr int kLineHeight = 15;
const std::string kLine = "The quick brown fox jumps over the lazy dog, 0123456789 times over and over.";

// The members are initialised in the order declared, and each handle builds on those above it, so
// the order matters. The screen mode must be set before a Frame is made, because the bitmap takes
// its format from the screen.
struct Frame {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HBRUSH background = CreateSolidBrush(RGB(192, 192, 192));
    HGDIOBJ old_bitmap = SelectObject(memory, picture);

    Frame() {
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        Ellipse(memory, 100, 100, 540, 380);
        // The mode stays with the screen's context, so each TextOut in paint() draws only the
        // glyphs and leaves the filled background between them.
        SetBkMode(screen, TRANSPARENT);
    }
    // The old bitmap goes back first, since GDI does not delete a bitmap that is still selected
    // into a context.
    ~Frame() {
        SelectObject(memory, old_bitmap);
        DeleteDC(memory);
        DeleteDC(screen);
        DeleteObject(picture);
        DeleteObject(background);
    }

    void paint() {
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(screen, &all, background);
        for (int line = 0; line < kTextLines; ++line)
            TextOut(screen, 4, line * kLineHeight, kLine.data(), static_cast<int>(kLine.size()));
        // SRCINVERT XORs the picture with what is on the screen, so the blit reads the text and
        // background just drawn as well as the source. The fill at the start of the next paint()
        // covers the whole screen, so frames do not build on each other.
        BitBlt(screen, 0, 0, kWidth, kHeight, memory, 0, 0, SRCINVERT);
    }
};

// The same amount of memory traffic done by hand: fill the frame, copy a frame over it.
double reference_seconds_per_frame() {
    std::vector<unsigned char> frame(kWidth * kHeight), picture(kWidth * kHeight, 0x5A);
    constexpr int kRounds = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        std::memset(frame.data(), i & 0xFF, frame.size());
        // Without this the compiler could drop the memset, as the memcpy overwrites every byte of
        // it.
        benchmark::DoNotOptimize(frame.data());
        std::memcpy(frame.data(), picture.data(), frame.size());
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kRounds;
}

// The library may call this function several times while it settles the number of iterations, and
// each call boots the platform anew. Frame is declared after the system and so releases its
// handles before the shutdown. The reference runs before the loop and is not timed with it.
void BM_FullScreenRepaint(benchmark::State& state) {
    const velm::bench::BootedSystem system("gdi-bench");
    plat::gdi::set_screen_mode({kWidth, kHeight, kDepth});
    Frame frame;
    const double reference = reference_seconds_per_frame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame.paint();
        benchmark::DoNotOptimize(plat::gdi::screen_generation());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double per_frame = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["reference_fps"] = 1.0 / reference;
    // Seconds per repaint over seconds per reference frame: 0.5 ms against 0.1 ms gives 5, so
    // lower is better.
    state.counters["times_reference"] = per_frame / reference;
}
BENCHMARK(BM_FullScreenRepaint)->Unit(benchmark::kMillisecond);

void BM_ReferenceMemsetMemcpy(benchmark::State& state) {
    std::vector<unsigned char> frame(kWidth * kHeight), picture(kWidth * kHeight, 0x5A);
    int round = 0;
    for (auto _ : state) {
        std::memset(frame.data(), ++round & 0xFF, frame.size());
        benchmark::DoNotOptimize(frame.data());
        std::memcpy(frame.data(), picture.data(), frame.size());
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReferenceMemsetMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

// No system is booted here, as the repaint boots its own and the reference uses plain memory only.
BENCHMARK_MAIN();
