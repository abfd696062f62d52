/*
 * Turns menu items into rectangles: layout_bar into rows that fit a given width, layout_popup into
 * columns as wide as their contents need. Both ask content_size, which measures text in the system
 * font, reads a bitmap's size from GDI and takes an owner-drawn item's size from the item itself.
 * measure_owner_drawn puts that size there, so it has to run before a menu with such items is laid
 * out. Layouts are not kept, so rectangles hold only as long as the menu is unchanged.
 */
#include "menu_metrics.h"

#include <algorithm>

#include "win16/gdi.h"

namespace plat::menus {

namespace {

constexpr int kCheckMark = 14;
constexpr int kBarItemPadding = 6;      // on each side of a bar item's text
constexpr int kItemPadding = 1;         // above and below a popup item's text
constexpr int kCheckMargin = 2;         // on each side of the check mark
constexpr int kTextRightMargin = 8;     // after the label or the accelerator
constexpr int kAcceleratorGap = 12;     // at least between label and accelerator
constexpr int kArrowArea = 12;          // for the arrow of a submenu item
constexpr int kSeparatorHeight = 8;
constexpr int kColumnLineWidth = 1;

// Either flag starts a new row on the bar and a new column in a popup; they differ only in the
// line layout_popup draws for MF_MENUBARBREAK.
bool starts_column(const MenuItem& item) { return (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0; }

SIZE content_size(const MenuItem& item) {
    if (item.flags & MF_OWNERDRAW) return item.measured;
    if (item.flags & MF_BITMAP) return bitmap_size(item.bitmap);
    // The label alone; layout_popup measures accelerators on their own so that it can line them
    // up.
    return text_size(label_of(item));
}

}  // namespace

SIZE check_mark_size() { return {kCheckMark, kCheckMark}; }

int bar_row_height() { return GetSystemMetrics(SM_CYMENU); }

SIZE text_size(const std::string& text) {
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only measures. An empty text keeps width 0 but still gets the font's height,
    // which layout_popup uses for its rows.
    if (!text.empty()) DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return {r.right - r.left, tm.tmHeight};
}

SIZE bitmap_size(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || !GetObject(bitmap, sizeof bm, &bm)) return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
}

void measure_owner_drawn(HWND owner, HMENU menu) {
    Menu* m = find_menu(menu);
    if (!m) return;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        if (!(m->items[i].flags & MF_OWNERDRAW)) continue;
        // Width and height start at 0, so an item whose owner does not answer the message is
        // measured as 0 by 0.
        MEASUREITEMSTRUCT measure{ODT_MENU, 0, m->items[i].id, 0, 0, m->items[i].item_data};
        SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        // The owner may have changed the menu meanwhile.
        m = find_menu(menu);
        if (!m || i >= m->items.size()) return;
        m->items[i].measured = {measure.itemWidth, measure.itemHeight};
    }
}

BarLayout layout_bar(const Menu& menu, int width) {
    BarLayout layout;
    const int row_height = bar_row_height();
    int x = 0, row = 0;
    int help_from = -1;
    for (const MenuItem& item : menu.items) {
        const int w = content_size(item).cx + 2 * kBarItemPadding;
        // A break on the item that starts a row is ignored, since it would leave an empty row.
        const bool breaks = starts_column(item) && x > 0;
        // With a width of 100, three items of 40 give two in the first row and one in the second,
        // as 80 + 40 > 100. An item wider than the whole bar still gets a row, because an item at
        // x 0 does not wrap.
        if (breaks || (x > 0 && x + w > width)) {
            x = 0;
            ++row;
        }
        if ((item.flags & MF_HELP) && help_from < 0) help_from = static_cast<int>(layout.items.size());
        // The last row ends one pixel early: the line under the bar lies there.
        layout.items.push_back({x, row * row_height, x + w, (row + 1) * row_height});
        x += w;
    }
    // A menu without items still takes up one row.
    layout.height = (row + 1) * row_height;
    for (RECT& r : layout.items)
        if (r.bottom == layout.height) r.bottom -= 1;
    // Items from the help item on stand at the right end of their row.
    if (help_from >= 0) {
        const int last_row_top = layout.items.back().top;
        // With a width of 300 and a last item ending at 180, the help item and those after it move
        // right by 120 and keep their spacing. Items on earlier rows stay where they are, and a
        // full row has nothing to shift by.
        const int shift = width - layout.items.back().right;
        for (std::size_t i = static_cast<std::size_t>(help_from); i < layout.items.size(); ++i)
            if (layout.items[i].top == last_row_top && shift > 0) {
                layout.items[i].left += shift;
                layout.items[i].right += shift;
            }
    }
    return layout;
}

PopupLayout layout_popup(const Menu& menu) {
    PopupLayout layout;
    const SIZE mark = check_mark_size();
    const int check_area = mark.cx + 2 * kCheckMargin;
    const int text_height = text_size("").cy;
    // The taller of text and check mark decides: a font 16 high gives 18, and a small font still
    // gives 16 because of the mark.
    const int item_height = std::max(text_height + 2 * kItemPadding, static_cast<int>(mark.cy) + 2 * kItemPadding);
    int column_left = 0;
    std::size_t first = 0;
    while (first < menu.items.size()) {
        // Starting one further lets the item that carries the break open its own column, and makes
        // sure the outer loop moves on.
        std::size_t end = first + 1;
        while (end < menu.items.size() && !starts_column(menu.items[end])) ++end;
        int label = 0, accelerator = 0, y = 0;
        bool arrows = false;
        // The first pass finds the widest label and accelerator; the rectangles have to wait for
        // the second, since all items of a column share its width.
        for (std::size_t i = first; i < end; ++i) {
            const MenuItem& item = menu.items[i];
            if (item.is_separator()) continue;
            label = std::max(label, static_cast<int>(content_size(item).cx));
            if (!(item.flags & (MF_BITMAP | MF_OWNERDRAW))) accelerator = std::max(accelerator, static_cast<int>(text_size(accelerator_of(item)).cx));
            arrows = arrows || item.is_popup();
        }
        int column_width = check_area + label + kTextRightMargin;
        // Label 60, accelerator 30 and a submenu in the column give 18 + 60 + 8 + 12 + 30 + 12 =
        // 140. The accelerators then end at 140 - 8 - 12 = 120 and start at 90, which is 12 after
        // the widest label.
        if (accelerator > 0) column_width += kAcceleratorGap + accelerator;
        if (arrows) column_width += kArrowArea;
        if (first > 0 && (menu.items[first].flags & MF_MENUBARBREAK)) {
            // The line's bottom stays 0 until the tallest column is known; the end of the function
            // sets it.
            layout.column_lines.push_back({column_left, 0, column_left + kColumnLineWidth, 0});
            column_left += kColumnLineWidth;
        }
        for (std::size_t i = first; i < end; ++i) {
            const MenuItem& item = menu.items[i];
            int h = item_height;
            if (item.is_separator()) h = kSeparatorHeight;
            else if (item.flags & MF_OWNERDRAW) h = item.measured.cy;
            else if (item.flags & MF_BITMAP) h = std::max(item_height, static_cast<int>(bitmap_size(item.bitmap).cy) + 2 * kItemPadding);
            layout.items.push_back({column_left, y, column_left + column_width, y + h});
            // Both values count from the item's left edge, not from the popup's.
            layout.columns.push_back({check_area, column_width - kTextRightMargin - (arrows ? kArrowArea : 0)});
            y += h;
        }
        layout.size.cy = std::max(static_cast<int>(layout.size.cy), y);
        column_left += column_width;
        first = end;
    }
    layout.size.cx = column_left;
    for (RECT& line : layout.column_lines) line.bottom = layout.size.cy;
    return layout;
}

}  // namespace plat::menus
