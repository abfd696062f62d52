// List boxes drawn: items in rows of one height, the selection in the
// highlight colours, the caret item framed while the list has the focus,
// owner-drawn items through WM_DRAWITEM.
#include <algorithm>

#include "list_box.h"

namespace plat::controls {

namespace {

constexpr int kTextIndent = 2;

// An enabled, unselected item is drawn in whatever text colour the DC holds, so paint_list sets
// that colour again before each item.
void draw_text_item(const ListBoxState& list, HDC dc, int index, const RECT& r, bool selected) {
    const ListItem& item = list.model.item(index);
    if (selected) {
        fill(dc, r, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!IsWindowEnabled(list.hwnd)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    SetBkMode(dc, TRANSPARENT);
    // Horizontal scrolling moves only the left edge, so the text slides out of view to the left
    // while the right limit stays at the row's edge.
    RECT text = {r.left + kTextIndent - list.x_offset, r.top, r.right, r.bottom};
    DrawText(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The owner gets a pointer to a structure on this stack frame. That works because SendMessage
// returns only after the message is handled; a posted message would outlive it.
void ask_owner(const ListBoxState& list, HDC dc, int index, const RECT& r, bool selected, bool focus) {
    DRAWITEMSTRUCT item{};
    item.CtlType = owner_type(list);
    item.CtlID = owner_id(list);
    item.itemID = static_cast<UINT>(index);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) | (IsWindowEnabled(list.hwnd) ? 0 : ODS_DISABLED);
    item.hwndItem = owner_item_window(list);
    item.hDC = dc;
    item.rcItem = r;
    item.itemData = list.model.valid(index) ? list.model.item(index).data : 0;
    if (HWND owner = owner_of(list)) SendMessage(owner, WM_DRAWITEM, static_cast<WPARAM>(item.CtlID), reinterpret_cast<LPARAM>(&item));
}

// Multiple selection reads the item's own flag, so `index` must be valid there; single selection
// only compares indices.
bool is_selected(const ListBoxState& list, int index) {
    return is_multiple(list.hwnd) ? list.model.item(index).selected : list.model.current() == index;
}

}  // namespace

// Counts whole rows only: a client height of 100 with rows of 16 gives 6. The result is at least
// 1, so scrolling still advances in a window lower than one row.
int visible_rows(const ListBoxState& list) {
    return std::max(1, height(client_rect(list.hwnd)) / std::max(list.item_height, 1));
}

// Rows are placed relative to the top item and may fall outside the client area. With top 3 and
// height 16, item 5 spans 32 to 48.
RECT item_rect(const ListBoxState& list, int index) {
    const RECT client = client_rect(list.hwnd);
    const int top = (index - list.model.top()) * list.item_height;
    return {client.left, top, client.right, top + list.item_height};
}

int item_at(const ListBoxState& list, POINT client) {
    // Integer division rounds towards zero, so without this test a point just above the list would
    // count as the top row. The height test prevents a division by zero.
    if (client.y < 0 || list.item_height <= 0) return -1;
    const int index = list.model.top() + client.y / list.item_height;
    return list.model.valid(index) ? index : -1;
}

void paint_list(const ListBoxState& list, HDC dc) {
    const RECT all = client_rect(list.hwnd);
    HBRUSH background = ask_colors(list.hwnd, dc, CTLCOLOR_LISTBOX);
    FillRect(dc, &all, background);
    SelectedObject font(dc, font_or_system(list.font));
    // Saved before the loop because a selected or disabled item changes the DC's text colour.
    const COLORREF text_color = GetTextColor(dc);
    const bool owner_draw = is_owner_draw(list.hwnd);
    // One row more than fits whole, so that a partly visible row at the bottom is painted too.
    const int last = std::min(list.model.count(), list.model.top() + visible_rows(list) + 1);
    for (int index = list.model.top(); index < last; ++index) {
        const RECT r = item_rect(list, index);
        const bool selected = is_selected(list, index);
        const bool focus = list.focused && index == list.model.caret();
        if (owner_draw) {
            ask_owner(list, dc, index, r, selected, focus);
            continue;
        }
        SetTextColor(dc, text_color);
        draw_text_item(list, dc, index, r, selected);
        if (focus) DrawFocusRect(dc, &r);
    }
    // An empty list with the focus still shows where the caret is.
    if (list.model.count() == 0 && list.focused && !owner_draw) {
        // The top index is 0 in an empty list, so this is the first row's place.
        const RECT r = item_rect(list, 0);
        DrawFocusRect(dc, &r);
    }
}

// Paints at once rather than invalidating, so the change shows before the next WM_PAINT.
void redraw_list(const ListBoxState& list) {
    if (!IsWindowVisible(list.hwnd) || (style_of(list.hwnd) & LBS_NOREDRAW)) return;
    WindowDC dc(list.hwnd);
    if (dc.dc()) paint_list(list, dc.dc());
}

// Scrolls as little as needed and returns true only if the top item changed; it doesn't repaint.
// With 6 rows and top 0, showing item 8 makes the top 3, which puts 8 on the last whole row.
bool show_item(ListBoxState& list, int index) {
    if (!list.model.valid(index)) return false;
    const int rows = visible_rows(list);
    int top = list.model.top();
    if (index < top) top = index;
    else if (index >= top + rows) top = index - rows + 1;
    if (top == list.model.top()) return false;
    list.model.set_top(top);
    return true;
}

void update_list_scroll_bar(const ListBoxState& list) {
    if (!list.wants_vertical_bar) return;
    // The bar shows only while there is something to scroll.
    const int max_top = std::max(0, list.model.count() - visible_rows(list));
    // The range is set without a redraw, so the bar is drawn once, by SetScrollPos. Twenty items
    // in 6 rows give a maximum of 14; a maximum of 0 hides the bar.
    SetScrollRange(list.hwnd, SB_VERT, 0, max_top, FALSE);
    SetScrollPos(list.hwnd, SB_VERT, list.model.top(), TRUE);
}

// The owner is asked once, for item 0, and its answer serves for all rows, as item_rect and
// item_at assume one height.
void measure_items(ListBoxState& list) {
    list.item_height = line_height(list.hwnd, list.font);
    if (!is_owner_draw(list.hwnd)) return;
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = owner_type(list);
    measure.CtlID = owner_id(list);
    measure.itemID = 0;
    measure.itemWidth = static_cast<UINT>(width(client_rect(list.hwnd)));
    // Filled in beforehand with the text line height, so an owner that leaves the field alone gets
    // that. An answer of 0 or above kMaxItemHeight is ignored.
    measure.itemHeight = static_cast<UINT>(list.item_height);
    if (HWND owner = owner_of(list))
        SendMessage(owner, WM_MEASUREITEM, static_cast<WPARAM>(measure.CtlID), reinterpret_cast<LPARAM>(&measure));
    if (measure.itemHeight > 0 && measure.itemHeight <= kMaxItemHeight) list.item_height = measure.itemHeight;
}

}  // namespace plat::controls
