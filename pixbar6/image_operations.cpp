/*
 * Edits a button bitmap in place. Mirroring and turning draw the result into a second bitmap and
 * copy it back, while shifting copies the image first and then redraws it displaced; the fill
 * works on the image directly. When the second bitmap cannot be made, the image stays as it was.
 * shift_image does not ask can_shift, so a caller that wants to keep the edge pixels has to ask
 * first.
 */
#include "image_operations.h"

#include <utility>
#include <vector>

#include "bitmap_tools.h"

namespace pixbar6 {

void mirror_image(HBITMAP image, Mirror mirror) {
    const BitmapSize size = bitmap_size(image);
    const HBITMAP mirrored = new_bitmap(size.width, size.height);
    if (mirrored == 0) return;
    {
        // The block ends both BitmapDC objects before copy_area and DeleteObject use the bitmaps,
        // since GDI lets a bitmap be selected into one memory DC at a time and does not delete a
        // selected one.
        BitmapDC from(image);
        BitmapDC to(mirrored);
        // A negative extent makes StretchBlt draw backwards from the start pixel: with width 4 it
        // starts at column 3 and runs down to 0, so source column 0 lands on column 3.
        if (mirror == Mirror::LeftRight)
            StretchBlt(to.get(), size.width - 1, 0, -size.width, size.height, from.get(), 0, 0, size.width, size.height, SRCCOPY);
        else
            StretchBlt(to.get(), 0, size.height - 1, size.width, -size.height, from.get(), 0, 0, size.width, size.height, SRCCOPY);
    }
    copy_area(image, 0, 0, mirrored, 0, 0, size.width, size.height);
    DeleteObject(mirrored);
}

void turn_image(HBITMAP image, Turn turn) {
    const BitmapSize size = bitmap_size(image);
    const int n = std::min(size.width, size.height);
    const HBITMAP turned = new_filled_bitmap(size.width, size.height, kLightGrey);
    if (turned == 0) return;
    {
        BitmapDC from(image);
        BitmapDC to(turned);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // With n = 3, clockwise sends (0, 0) to (2, 0) and (2, 0) to (2, 2);
                // counter-clockwise sends (0, 0) to (0, 2).
                const COLORREF pixel = GetPixel(from.get(), x, y);
                if (turn == Turn::Clockwise)
                    SetPixel(to.get(), n - 1 - y, x, pixel);
                else
                    SetPixel(to.get(), y, n - 1 - x, pixel);
            }
    }
    copy_area(image, 0, 0, turned, 0, 0, size.width, size.height);
    DeleteObject(turned);
}

namespace {

// The edge that falls off, as a start pixel and a step along it.
struct Edge {
    int x, y, dx, dy, length;
};

Edge falling_edge(BitmapSize size, Shift shift) {
    switch (shift) {
    case Shift::Up: return {0, 0, 1, 0, size.width};
    case Shift::Down: return {0, size.height - 1, 1, 0, size.width};
    case Shift::Left: return {0, 0, 0, 1, size.height};
    // For a 20 x 18 image this walks column 19 from row 0 through 18 pixels.
    case Shift::Right: return {size.width - 1, 0, 0, 1, size.height};
    }
    return {};
}

}  // namespace

bool can_shift(HBITMAP image, Shift shift) {
    const BitmapSize size = bitmap_size(image);
    const Edge edge = falling_edge(size, shift);
    // GetPixel answers with the colour the bitmap holds, which can differ from the RGB asked for,
    // so the comparison uses the displayed form of the grey.
    const COLORREF grey = displayed_colour(kLightGrey);
    BitmapDC dc(image);
    for (int i = 0; i < edge.length; ++i)
        if (GetPixel(dc.get(), edge.x + i * edge.dx, edge.y + i * edge.dy) != grey) return false;
    return true;
}

void shift_image(HBITMAP image, Shift shift) {
    const BitmapSize size = bitmap_size(image);
    const HBITMAP before = copy_of(image);
    if (before == 0) return;
    int dx = 0, dy = 0;
    switch (shift) {
    case Shift::Up: dy = -1; break;
    case Shift::Down: dy = 1; break;
    case Shift::Left: dx = -1; break;
    case Shift::Right: dx = 1; break;
    }
    // The grey goes on first and the copy over it, so the uncovered edge stays grey: shifting an
    // 18-row image up puts row 0 at -1, where it is clipped, and leaves row 17 grey.
    fill_bitmap(image, kLightGrey);
    copy_area(image, dx, dy, before, 0, 0, size.width, size.height);
    DeleteObject(before);
}

void flood_fill(HBITMAP image, int x, int y, COLORREF colour) {
    const BitmapSize size = bitmap_size(image);
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) return;
    BitmapDC dc(image);
    const COLORREF target = GetPixel(dc.get(), x, y);
    if (target == displayed_colour(colour)) return;
    // Each pixel is visited once, so a colour the display shows as the
    // target's own cannot make the fill go round for ever.
    std::vector<bool> visited(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    // An explicit stack replaces recursion, so a large area does not use up the call stack.
    std::vector<std::pair<int, int>> pending{{x, y}};
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        // Neighbours are pushed unchecked, so this test has to come before the index is computed.
        if (px < 0 || py < 0 || px >= size.width || py >= size.height) continue;
        const std::size_t index = static_cast<std::size_t>(py) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(px);
        if (visited[index] || GetPixel(dc.get(), px, py) != target) continue;
        visited[index] = true;
        SetPixel(dc.get(), px, py, colour);
        pending.push_back({px - 1, py});
        pending.push_back({px + 1, py});
        pending.push_back({px, py - 1});
        pending.push_back({px, py + 1});
    }
}

}  // namespace pixbar6
