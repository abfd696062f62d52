/*
 * Lays the items out as a grid of fixed cells, filled row by row, and uses the same arithmetic to
 * paint them and to find the one under a point. No position is stored, so a change of width
 * rearranges the items by itself. Painting and hit testing agree only when both get the same
 * width.
 */
#include "program_items.h"

#include <algorithm>

namespace velm::desktop {

namespace {

constexpr int kCellWidth = 76;
constexpr int kCellHeight = 68;
constexpr int kMargin = 4;
constexpr int kIconSide = 32;
constexpr int kIconTop = 4;
constexpr int kTitleGap = 2;

// At least one column, which also keeps item_cell from dividing by zero in a very narrow window.
int columns_in(int width) { return std::max(1, (width - kMargin) / kCellWidth); }

RECT title_rect(const RECT& cell) {
    return {cell.left + 1, cell.top + kIconTop + kIconSide + kTitleGap, cell.right - 1, cell.bottom};
}

}  // namespace

// With a width of 180 there are (180 - 4) / 76 = 2 columns, so item 3 is in column 1 of row 1,
// with its corner at 80, 72.
RECT item_cell(int index, int width) {
    const int columns = columns_in(width);
    const int x = kMargin + (index % columns) * kCellWidth, y = kMargin + (index / columns) * kCellHeight;
    return {x, y, x + kCellWidth, y + kCellHeight};
}

int item_at(const std::vector<ProgramItem>& items, POINT client, int width) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RECT cell = item_cell(static_cast<int>(i), width);
        // Right and bottom edges are left out, so a point on a shared border belongs to one cell.
        if (client.x >= cell.left && client.x < cell.right && client.y >= cell.top && client.y < cell.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

void paint_items(HDC dc, const std::vector<ProgramItem>& items, int selected, bool focused, int width) {
    HGDIOBJ old_font = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RECT cell = item_cell(static_cast<int>(i), width);
        if (items[i].icon) DrawIcon(dc, (cell.left + cell.right - kIconSide) / 2, cell.top + kIconTop, items[i].icon);
        // The title's box as big as its wrapped text.
        RECT text = title_rect(cell);
        // DT_CALCRECT draws nothing but fits the box to the text and keeps its left edge, so the
        // box must be centred again. In a cell from 4 to 80, a box from 5 to 45 moves by 17, to 22
        // to 62.
        DrawText(dc, items[i].title.c_str(), -1, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        const int shift = (cell.left + cell.right - (text.left + text.right)) / 2;
        text.left += shift;
        text.right += shift;
        const bool highlighted = static_cast<int>(i) == selected && focused;
        if (highlighted) {
            HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
            RECT box{text.left - 1, text.top, text.right + 1, text.bottom};
            FillRect(dc, &box, brush);
            DeleteObject(brush);
        }
        SetTextColor(dc, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawText(dc, items[i].title.c_str(), -1, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    SelectObject(dc, old_font);
}

}  // namespace velm::desktop
