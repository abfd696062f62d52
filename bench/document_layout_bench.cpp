// The document view's layout of a long document after one character is
// typed: from the layout before (only the paragraph typed in is laid out
// again), against laying the whole document out afresh, and against the
// typing alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include "model/document.h"
#include "view/document_layout.h"
#include "win16/win16.h"

namespace {

constexpr int kParagraphs = 2000;
constexpr int kWidth = 560;

// Text measured with a screen font, as the view measures it.
class GdiMeasurer : public winword::TextMeasurer {
public:
    GdiMeasurer() : dc_(CreateCompatibleDC(0)), previous_(SelectObject(dc_, GetStockObject(ANSI_VAR_FONT))) {}
    ~GdiMeasurer() override {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    winword::FontMetrics metrics(const winword::CharacterFormat&) override {
        TEXTMETRIC m{};
        GetTextMetrics(dc_, &m);
        return {m.tmAscent, m.tmDescent};
    }
    int width(const winword::CharacterFormat&, std::string_view text) override {
        return text.empty() ? 0 : LOWORD(GetTextExtent(dc_, text.data(), static_cast<int>(text.size())));
    }
    double units_per_twip() const override { return 96.0 / 1440; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

std::unique_ptr<winword::Document> long_document() {
    auto document = std::make_unique<winword::Document>();
    std::string text;
    for (int i = 1; i <= kParagraphs; ++i)
        text += "Paragraph " + std::to_string(i) + " of a long document, with words enough to wrap it onto a second line.\r";
    document->replace_all(text);
    document->select(text.size() / 2, text.size() / 2);
    return document;
}

// Each iteration types one character (and takes it back every other time,
// so that the document keeps its size).
void type_one(winword::Document& document, bool& typed) {
    if (typed) document.backspace();
    else document.type("x", true);
    typed = !typed;
}

void BM_TypingAlone(benchmark::State& state) {
    auto document = long_document();
    bool typed = false;
    for (auto _ : state) type_one(*document, typed);
}

void BM_LayoutAfresh(benchmark::State& state) {
    auto document = long_document();
    GdiMeasurer measurer;
    bool typed = false;
    for (auto _ : state) {
        type_one(*document, typed);
        winword::DocumentLayout layout(*document, kWidth, measurer);
        benchmark::DoNotOptimize(layout.height());
    }
}

void BM_LayoutFromThePrevious(benchmark::State& state) {
    auto document = long_document();
    GdiMeasurer measurer;
    auto layout = std::make_unique<winword::DocumentLayout>(*document, kWidth, measurer);
    bool typed = false;
    for (auto _ : state) {
        type_one(*document, typed);
        layout = std::make_unique<winword::DocumentLayout>(*document, kWidth, measurer, layout.get());
        benchmark::DoNotOptimize(layout->height());
    }
}

BENCHMARK(BM_TypingAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutAfresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutFromThePrevious)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    {
        const velm::bench::BootedSystem system("document-layout-bench");
        velm::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.print_speed_ratio("a layout from the previous one against one afresh", "BM_LayoutFromThePrevious",
                                   "BM_LayoutAfresh");
        reporter.print_time_ratio("a layout from the previous one against the typing alone", "BM_LayoutFromThePrevious",
                                  "BM_TypingAlone");
    }
    return 0;
}
