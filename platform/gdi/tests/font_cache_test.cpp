// The memory that fonts keep: sizes beyond the largest that is drawn share
// one rendering, and the fonts kept for reuse stay within their budget
// however many sizes are asked for.
#include <gtest/gtest.h>

#include <string>

#include "gdi_test_support.h"
#include "testing/allocations.h"

namespace velm::testing {
namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

class FontCacheTest : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        set_depth(24);
        dc_ = bitmap_dc(64, 64, 24);
    }

    // Draws `text` in Arial of each height from `first` to `last`, the fonts
    // made and deleted one by one as a dialog does; the heap they keep.
    std::optional<AllocationFigures> draw_in_heights(int first, int last, int step, const std::string& text) {
        return allocations_during([&] {
            for (int height = first; height <= last; height += step) {
                const HFONT font = CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
                const HGDIOBJ old = SelectObject(dc_, font);
                TextOut(dc_, 0, 0, text.c_str(), static_cast<int>(text.size()));
                SelectObject(dc_, old);
                DeleteObject(font);
            }
        });
    }

    HDC dc_ = 0;
};

TEST_F(FontCacheTest, HeightsBeyondTheLargestDrawnSizeShareOneRendering) {
    // Each glyph of the largest size takes most of a megabyte.
    const auto figures = draw_in_heights(1001, 1040, 1, "W");
    if (!figures) GTEST_SKIP() << "this build's allocator gives no figures";
    EXPECT_LT(figures->kept, static_cast<long long>(4 * kMegabyte)) << "kept " << figures->kept;
}

TEST_F(FontCacheTest, TheFontsKeptForReuseStayWithinTheirBudget) {
    // Some 35 MB of glyphs in all, drawn once each.
    const auto figures = draw_in_heights(400, 1000, 10, "WM");
    if (!figures) GTEST_SKIP() << "this build's allocator gives no figures";
    EXPECT_LT(figures->kept, static_cast<long long>(24 * kMegabyte)) << "kept " << figures->kept;
    // What a font that is used again draws is the same as the first time.
    const HFONT font = keep(CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    SelectObject(dc_, font);
    SIZE first{}, again{};
    GetTextExtentPoint(dc_, "Width", 5, &first);
    draw_in_heights(21, 400, 3, "x");
    GetTextExtentPoint(dc_, "Width", 5, &again);
    EXPECT_EQ(first.cx, again.cx);
    EXPECT_GT(first.cx, 20);
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
}

}  // namespace
}  // namespace velm::testing
