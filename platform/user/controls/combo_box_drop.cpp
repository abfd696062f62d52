// Dropping a combo box's list and taking it up again, the list's own
// mouse handling while it is down, and the drawing of the combo box.
#include <algorithm>

#include "combo_box.h"
#include "list_box.h"
#include "procs.h"
#include "window_scroll_bars.h"

namespace plat::controls {

namespace {

// Also the number of arrow rows. With 4, the rows drawn from cx - 3 + row up to cx + 4 - row are
// 7, 5, 3 and 1 pixels wide, so the arrow ends in a single pixel at cx.
constexpr int kArrowHalfWidth = 4;
constexpr int kFieldIndent = 2;
// The text of the field stands this far inside its highlight.
constexpr int kTextIndent = 2;
constexpr int kListBorder = 1;

void paint_drop_button(HDC dc, const RECT& box, bool enabled) {
    fill(dc, box, COLOR_BTNFACE);
    // The leftmost column divides the button from the field, which is why the raised edge starts
    // one pixel further right.
    fill(dc, {box.left, box.top, box.left + 1, box.bottom}, COLOR_WINDOWFRAME);
    raised_edge(dc, {box.left + 1, box.top, box.right, box.bottom}, 2);
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const int color = enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW;
    // A down arrow over a bar, as the classic drop button shows.
    for (int row = 0; row < kArrowHalfWidth; ++row)
        fill(dc, {cx - kArrowHalfWidth + row + 1, cy - 3 + row, cx + kArrowHalfWidth - row, cy - 2 + row}, color);
    // As wide as the arrow's top row. The arrow's tip is at cy, so one blank row at cy + 1
    // separates it from the bar.
    fill(dc, {cx - kArrowHalfWidth + 1, cy + 2, cx + kArrowHalfWidth, cy + 3}, color);
}

void paint_list_field(const ComboState& combo, HDC dc, const RECT& field) {
    // Asking first also sets the text and background colours on the DC. The highlighted and
    // disabled cases below only override the text colour.
    HBRUSH background = ask_colors(combo.hwnd, dc, CTLCOLOR_EDIT);
    FillRect(dc, &field, background);
    auto list = list_box_state(combo.list);
    if (!list) return;
    const int current = list->model.current();
    RECT inner = inset(field, kFieldIndent, kFieldIndent);
    // The list's style decides, but the item is presented as the combo box's own: ODT_COMBOBOX
    // with the combo box's id and window, sent to the combo box's parent. With no valid current
    // item the parent is still asked to draw, with item data 0.
    if (is_owner_draw(combo.list)) {
        DRAWITEMSTRUCT item{ODT_COMBOBOX, control_id(combo.hwnd), static_cast<UINT>(current), ODA_DRAWENTIRE,
                            static_cast<UINT>((combo.focused ? ODS_SELECTED | ODS_FOCUS : 0u) |
                                              (IsWindowEnabled(combo.hwnd) ? 0u : ODS_DISABLED)),
                            combo.hwnd, dc, inner, list->model.valid(current) ? list->model.item(current).data : 0};
        if (HWND parent = GetParent(combo.hwnd)) SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        return;
    }
    // While the list is down the highlight is shown there and not in the field. The focus
    // rectangle below is drawn in both cases.
    if (combo.focused && !combo.dropped) {
        fill(dc, inner, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!IsWindowEnabled(combo.hwnd)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    if (list->model.valid(current)) {
        const std::string& text = list->model.item(current).text;
        SetBkMode(dc, TRANSPARENT);
        // Clear of the highlight's edge and of the focus rectangle.
        RECT text_rect = inset(inner, kTextIndent, 1);
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &text_rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (combo.focused) DrawFocusRect(dc, &inner);
}

void select_under(ListBoxState& list, POINT p) {
    const int index = item_at(list, p);
    // The current item is skipped, so mouse moves within one item do not select it again and
    // again.
    if (index >= 0 && index != list.model.current()) user_select(list, index, false, false);
}

bool inside(HWND hwnd, POINT client) { return contains(client_rect(hwnd), client); }

// The list holds the mouse while dropped, so a press on its own scroll
// bar comes as a client click beside the client area.
bool press_on_scroll_bar(HWND hwnd, POINT client) {
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    RECT window{};
    GetWindowRect(hwnd, &window);
    if (!contains(window, screen) || !(style_of(hwnd) & WS_VSCROLL)) return false;
    const RECT area = client_rect(hwnd);
    // What passes is the strip right of the client area and level with it. Points above or below
    // the client rows are borders, not the scroll bar.
    if (client.x < area.right || client.y < area.top || client.y >= area.bottom) return false;
    track_window_scroll_bar(hwnd, true, screen);
    // The list has to hold the capture again once tracking ends, or the next press outside it
    // would go to another window and the list would stay down.
    SetCapture(hwnd);
    return true;
}

}  // namespace

RECT dropped_rect(const ComboState& combo) {
    RECT r{};
    GetWindowRect(combo.hwnd, &r);
    // As tall as the items need, up to the height the combo box was given.
    const int count = static_cast<int>(std::max<LRESULT>(SendMessage(combo.list, LB_GETCOUNT, 0, 0), 0));
    int needed = 2 * kListBorder;
    // An empty list is measured as if it had one item, so it still drops as a visible box.
    for (int i = 0; i < std::max(count, 1); ++i)
        needed += static_cast<int>(std::max<LRESULT>(SendMessage(combo.list, LB_GETITEMHEIGHT, i, 0), 0));
    // Never lower than the field. For example, three 16-pixel items need 2 + 48 = 50 pixels; with
    // a list_height of 40 and a field of 20 the list gets 40 and has to scroll.
    const int tallest = std::max(combo.list_height, combo.field_height);
    const int tall = std::min(needed, tallest);
    // Below the field, or above it where the screen has no room below.
    const int screen_bottom = GetSystemMetrics(SM_CYSCREEN);
    // It goes above only if it fits there completely; otherwise it stays below, even if cut off.
    // On a 480-line screen, a field from 440 to 460 with a 50-pixel list would end at 510, so the
    // list stands at 390.
    const bool above = r.bottom + tall > screen_bottom && r.top - tall >= 0;
    const int top = above ? r.top - tall : r.bottom;
    return {r.left, top, r.right, top + tall};
}

RECT button_rect(const ComboState& combo) {
    // A CBS_SIMPLE combo box has no button. The rectangle is then empty, so callers that need the
    // right edge must take it from the client area, as field_rect does.
    if (!drops_down(combo.hwnd)) return {};
    const RECT all = client_rect(combo.hwnd);
    return {all.right - GetSystemMetrics(SM_CXVSCROLL), 0, all.right, std::min(combo.field_height, all.bottom)};
}

RECT field_rect(const ComboState& combo) {
    const RECT all = client_rect(combo.hwnd);
    const RECT button = button_rect(combo);
    return {0, 0, drops_down(combo.hwnd) ? button.left : all.right, std::min(combo.field_height, all.bottom)};
}

void paint_combo(const ComboState& combo, HDC dc) {
    if (!drops_down(combo.hwnd)) return;
    SelectedObject font(dc, font_or_system(combo.font));
    const RECT field = field_rect(combo);
    const RECT all{0, 0, button_rect(combo).right, field.bottom};
    // With an edit child the field draws itself, so only the button and the frame are painted
    // here. The inset leaves room for the frame.
    if (!combo.edit) paint_list_field(combo, dc, inset(field, 1, 1));
    paint_drop_button(dc, inset(button_rect(combo), 0, 1), IsWindowEnabled(combo.hwnd));
    // Drawn last, because the button reaches the right edge and the frame has to cover its
    // outermost column.
    frame(dc, all, COLOR_WINDOWFRAME);
}

// Paints at once on a window DC instead of invalidating, so the change shows without waiting for
// WM_PAINT.
void redraw_combo(const ComboState& combo) {
    if (!IsWindowVisible(combo.hwnd)) return;
    WindowDC dc(combo.hwnd);
    if (dc.dc()) paint_combo(combo, dc.dc());
}

void show_selection_in_field(ComboState& combo) {
    if (!combo.edit) {
        redraw_combo(combo);
        return;
    }
    const LRESULT current = SendMessage(combo.list, LB_GETCURSEL, 0, 0);
    std::string text;
    // With no selection (a negative answer), or a list that keeps no strings, the text stays empty
    // and the edit is cleared.
    if (current >= 0 && has_strings(combo.list)) {
        const LRESULT length = SendMessage(combo.list, LB_GETTEXTLEN, static_cast<WPARAM>(current), 0);
        // LB_GETTEXT writes a terminating zero, hence the extra byte; the resize below removes it
        // again.
        text.assign(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
        SendMessage(combo.list, LB_GETTEXT, static_cast<WPARAM>(current), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
    }
    // The edit sends its change notices before SetWindowText returns, so the flag has to be set
    // around exactly this call.
    combo.updating_field = true;
    SetWindowText(combo.edit, text.c_str());
    combo.updating_field = false;
    // Low word 0 and high word 0xFFFF select from the start to the end of the text.
    SendMessage(combo.edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

void drop_down(ComboState& combo) {
    if (combo.dropped || !drops_down(combo.hwnd)) return;
    // Sent before the list is measured, so a parent that fills the list in its handler gets a
    // rectangle that fits the new items. The handler may also destroy the combo box, hence the
    // check that follows.
    notify_parent(combo.hwnd, CBN_DROPDOWN);
    if (!IsWindow(combo.hwnd)) return;
    const RECT dropped = dropped_rect(combo);
    SetWindowPos(combo.list, HWND_TOP, dropped.left, dropped.top, width(dropped), height(dropped),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    if (auto list = list_box_state(combo.list)) {
        show_item(*list, list->model.current());
        update_list_scroll_bar(*list);
    }
    combo.dropped = true;
    SetCapture(combo.list);
    redraw_combo(combo);
}

void close_up(ComboState& combo, bool accept) {
    if (!combo.dropped) return;
    // Cleared before anything is released, hidden or announced, so a nested call caused by one of
    // these steps returns at once and the notices go out only once.
    combo.dropped = false;
    if (GetCapture() == combo.list) ReleaseCapture();
    ShowWindow(combo.list, SW_HIDE);
    notify_parent(combo.hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    notify_parent(combo.hwnd, CBN_CLOSEUP);
    redraw_combo(combo);
}

// The list of a combo box: a list box whose notices go to the combo box,
// and which, while dropped, follows the mouse and closes on a click.
LRESULT CALLBACK combo_list_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        // The list has no state yet at WM_CREATE, so the link to the combo box comes from the
        // creation parameters and is passed on only here.
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        return list_box_message(hwnd, message, wParam, lParam, static_cast<const ComboLink*>(create->lpCreateParams));
    }
    auto list = list_box_state(hwnd);
    auto combo = list ? combo_state(list->combo) : nullptr;
    // A list that is not down behaves as an ordinary list box. This includes CBS_SIMPLE lists,
    // which drop_down refuses.
    if (!combo || !combo->dropped) return list_box_message(hwnd, message, wParam, lParam, nullptr);
    // With the capture held, the mouse may be left of or above the list, so these coordinates can
    // be negative.
    const POINT p = point_of(lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        if (inside(hwnd, p)) select_under(*list, p);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!inside(hwnd, p)) {
            if (press_on_scroll_bar(hwnd, p)) return 0;
            close_up(*combo, false);
            return 0;
        }
        select_under(*list, p);
        return 0;
    case WM_LBUTTONUP:
        // Only a release over an item area accepts the selection. A release elsewhere leaves the
        // list down.
        if (inside(hwnd, p)) close_up(*combo, true);
        return 0;
    }
    return list_box_message(hwnd, message, wParam, lParam, nullptr);
}

}  // namespace plat::controls
