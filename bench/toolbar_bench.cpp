// The toolbars: a button's picture copied out to the clipboard and pasted
// back through the command entry point (33170 then 33169), against the
// same trip of a bitmap through the clipboard by the platform's calls
// alone; and painting the two toolbars shown at start, against copying
// their finished pixels to the screen in one block.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include "commands/dispatcher.h"
#include "model/toolbar_store.h"
#include "session.h"
#include "view/toolbar_layout.h"
#include "view/toolbar_painter.h"
#include "win16/win16.h"
#include "wordaddin/word_command_buffer.h"

namespace {

// main() sets this before the benchmarks run; the entry point and the benchmarks use it without a
// check.
winword::Session* g_session = nullptr;
constexpr int kToolbarWidth = 600;

}  // namespace

// The add-in side's entry point, answered by the session measured.
extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    return winword::dispatch(*g_session, command, options, count, arguments, result);
}

namespace {

// Builds one command with the toolbar's name first and the button's position second, and sends it
// through WDCOMMANDDISPATCH. The caller takes 0 as success.
WORD call(WORD command, const char* toolbar, short position) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArgument(&buffer, toolbar);
    AddShortArgument(&buffer, position);
    return DispatchWordCommand(&buffer, command, kWordOptionsRun, false);
}

void BM_PictureOutAndBack(benchmark::State& state) {
    for (auto _ : state) {
        // The copy has to come first, as it puts on the clipboard the picture that the paste
        // takes. If it fails, the || skips the paste and the run is marked as failed.
        if (call(33170, "Standard", 1) != 0 || call(33169, "Standard", 1) != 0) state.SkipWithError("a call failed");
    }
}

// The same trip by hand: a 16 x 15 bitmap made from pixels, put on the
// clipboard, taken off it and read back into pixels.
void BM_ClipboardTripAlone(benchmark::State& state) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, 15, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // A row of 16 pixels at 3 bytes each is 48 bytes, already a multiple of four, so the DIB rows
    // need no padding and 15 of them take 720 bytes.
    std::vector<BYTE> bits(48 * 15, 0xC0), back(bits.size());
    HDC screen = GetDC(0);
    for (auto _ : state) {
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 15);
        SetDIBits(screen, bitmap, 0, 15, bits.data(), &info, DIB_RGB_COLORS);
        OpenClipboard(0);
        // Emptying the clipboard frees the bitmap left by the round before.
        EmptyClipboard();
        // From here the clipboard owns the bitmap, which is why the loop never deletes it.
        SetClipboardData(CF_BITMAP, bitmap);
        CloseClipboard();
        OpenClipboard(0);
        // The handle still belongs to the clipboard, so its pixels are read before the clipboard
        // is closed.
        GetDIBits(screen, static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)), 0, 15, back.data(), &info, DIB_RGB_COLORS);
        CloseClipboard();
    }
    ReleaseDC(0, screen);
}

// Holds the screen and an off-screen bitmap with room for two toolbars, one above the other. The
// members depend on those declared before them (the bitmap on height, the selection on the
// bitmap), so their order must stay. g_session must be set before one is made.
struct ShownToolbars {
    HDC screen = GetDC(0);
    HDC finished = CreateCompatibleDC(screen);
    int height = winword::toolbar_metrics(winword::kSmallButtonImage).height;
    HBITMAP pixels = CreateCompatibleBitmap(screen, kToolbarWidth, 2 * height);
    HGDIOBJ previous = SelectObject(finished, pixels);
    winword::ToolbarPainter painter{g_session->resources()};

    ~ShownToolbars() {
        SelectObject(finished, previous);
        DeleteObject(pixels);
        DeleteDC(finished);
        ReleaseDC(0, screen);
    }
    // Paints the visible toolbars from the top down, moving the viewport origin so that each is
    // drawn from (0, 0) in its own client area. Hidden ones take no room: with a height of 30, the
    // first two shown start at rows 0 and 30.
    void paint(HDC dc) {
        int top = 0;
        for (const winword::Toolbar& toolbar : g_session->toolbars().toolbars()) {
            if (!toolbar.visible) continue;
            SetViewportOrg(dc, 0, top);
            const RECT client{0, 0, kToolbarWidth, height};
            painter.paint(dc, client, toolbar, winword::kSmallButtonImage,
                          std::vector<winword::ButtonLook>(toolbar.items.size(), winword::ButtonLook::Up));
            top += height;
        }
        // The origin stays with the context. Left at the last toolbar's top, it would shift the
        // BitBlt in BM_CopyFinishedToolbars, which reads from (0, 0) of the context painted here.
        SetViewportOrg(dc, 0, 0);
    }
};

void BM_PaintShownToolbars(benchmark::State& state) {
    ShownToolbars toolbars;
    for (auto _ : state) toolbars.paint(toolbars.screen);
}

void BM_CopyFinishedToolbars(benchmark::State& state) {
    ShownToolbars toolbars;
    // Painted once before the loop, so that the timing covers the copy alone.
    toolbars.paint(toolbars.finished);
    for (auto _ : state)
        BitBlt(toolbars.screen, 0, 0, kToolbarWidth, 2 * toolbars.height, toolbars.finished, 0, 0, SRCCOPY);
}

void BM_KeepToolbars(benchmark::State& state) {
    for (auto _ : state)
        if (!winword::save_toolbars(g_session->toolbars())) state.SkipWithError("the toolbars were not kept");
}

void BM_RewriteFileAlone(benchmark::State& state) {
    // Serialized before the loop, so only the writing is timed, with as many bytes as the toolbars
    // take in that form.
    const std::string bytes = winword::serialize_toolbars(g_session->toolbars());
    for (auto _ : state)
        if (plat::dos::replace_file("C:\\WINDOWS\\SAME.SIZ", bytes.data(), static_cast<DWORD>(bytes.size())) != 0)
            state.SkipWithError("the file was not written");
}

BENCHMARK(BM_PictureOutAndBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipboardTripAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintShownToolbars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyFinishedToolbars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepToolbars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RewriteFileAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    {
        const velm::bench::BootedSystem system("toolbar-bench");
        // The program's module, for the pictures of its buttons.
        const std::filesystem::path folder = system.root() / "drive_c" / "WINWORD";
        std::filesystem::create_directories(folder);
        // BM_RewriteFileAlone writes its file into this folder, so it is made before the runs.
        std::filesystem::create_directories(system.root() / "drive_c" / "WINDOWS");
        std::filesystem::copy_file(std::filesystem::path(VELM_MODULE_DIR) / "WINWORD.EXE", folder / "WINWORD.EXE");
        const HINSTANCE word = LoadLibrary("C:\\WINWORD\\WINWORD.EXE");
        winword::Session session;
        // A 16-bit LoadLibrary returns an error code of 32 or less when it fails. Such a value
        // becomes 0 here, so that it is never used as a module; a result of 2, for instance, gives
        // the session no resources.
        session.set_resources(word > 32 ? word : 0);
        // Only a warning: the benchmarks still run, but their painting times are then not those of
        // buttons with pictures.
        if (session.resources() == 0) std::fprintf(stderr, "toolbar_bench: the buttons' pictures are not at hand\n");
        g_session = &session;
        velm::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.print_time_ratio("picture out and back against the clipboard trip alone", "BM_PictureOutAndBack",
                                  "BM_ClipboardTripAlone");
        reporter.print_time_ratio("painting the shown toolbars against copying their pixels", "BM_PaintShownToolbars",
                                  "BM_CopyFinishedToolbars");
        reporter.print_time_ratio("keeping the toolbars against rewriting a file of their size", "BM_KeepToolbars",
                                  "BM_RewriteFileAlone");
        // Freed only after a successful load, and after the runs, since the painters draw from the
        // session's resources.
        if (word > 32) FreeLibrary(word);
    }
    return 0;
}
