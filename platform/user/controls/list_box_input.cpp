// Clicks, drags and keys in a list box.
#include <algorithm>

#include "list_box.h"
#include "win16/kernel.h"

namespace plat::controls {

namespace {

// GetKeyState sets the high bit while a key is down, which makes its result negative.
bool key_held(int virtual_key) { return GetKeyState(virtual_key) < 0; }
bool is_extended(HWND hwnd) { return (style_of(hwnd) & LBS_EXTENDEDSEL) != 0; }
// When both styles are set, LBS_EXTENDEDSEL wins.
bool is_multiple_only(HWND hwnd) { return (style_of(hwnd) & LBS_MULTIPLESEL) && !is_extended(hwnd); }

// Selection snapshot, to tell whether anything changed.
std::vector<bool> selection_of(const ListBoxState& list) {
    std::vector<bool> flags(static_cast<std::size_t>(list.model.count()));
    for (int i = 0; i < list.model.count(); ++i)
        flags[static_cast<std::size_t>(i)] =
            is_multiple(list.hwnd) ? list.model.item(i).selected : list.model.current() == i;
    return flags;
}

void after_move(ListBoxState& list) {
    show_item(list, list.model.caret());
    update_list_scroll_bar(list);
    redraw_list(list);
}

// Turns a movement key into an item index, kept inside the list. A missing caret counts as item 0.
// The list must not be empty, or `last` would be -1; on_list_key_down returns before calling it in
// that case.
int key_target(const ListBoxState& list, WPARAM key, bool* handled) {
    const int caret = std::max(list.model.caret(), 0);
    const int last = list.model.count() - 1;
    // A page leaves one row of the old view visible: with 8 rows, Page Down from item 10 goes to
    // 17. It is at least 1, so the key still moves in a very low list.
    const int page = std::max(visible_rows(list) - 1, 1);
    *handled = true;
    switch (key) {
    case VK_UP:
    case VK_LEFT: return std::max(caret - 1, 0);
    case VK_DOWN:
    case VK_RIGHT: return std::min(caret + 1, last);
    case VK_PRIOR: return std::max(caret - page, 0);
    case VK_NEXT: return std::min(caret + page, last);
    case VK_HOME: return 0;
    case VK_END: return last;
    }
    *handled = false;
    return caret;
}

// The next item after the caret whose text starts with `c`, wrapping.
int item_starting_with(const ListBoxState& list, char c) {
    const char wanted[2] = {c, '\0'};
    // Both sides are cut to one character so that lstrcmpi can compare them without regard to
    // case.
    return list.model.find(list.model.caret(), [&](const ListItem& item) {
        if (item.text.empty()) return false;
        const char first[2] = {item.text[0], '\0'};
        return lstrcmpi(first, wanted) == 0;
    });
}

// WM_VKEYTOITEM / WM_CHARTOITEM: -2 the owner did it all, -1 go on, else
// the item to move to.
int ask_owner_about_key(const ListBoxState& list, UINT message, WPARAM key) {
    HWND owner = owner_of(list);
    if (!owner) return -1;
    const LRESULT answer = SendMessage(owner, message, key,
                                       MAKELPARAM(owner_item_window(list), static_cast<WORD>(std::max(list.model.caret(), 0))));
    // The answer is read as a signed 16-bit number, so 0xFFFE counts as -2.
    return static_cast<int>(static_cast<std::int16_t>(answer));
}

}  // namespace

// Applies one user action according to the selection style, then updates the view and only then
// notifies, so a parent that queries the list sees the result. An index outside the list is
// ignored.
void user_select(ListBoxState& list, int index, bool extend, bool toggle) {
    if (!list.model.valid(index)) return;
    const std::vector<bool> before = selection_of(list);
    ListModel& m = list.model;
    if (!is_multiple(list.hwnd)) {
        m.set_current(index);
    } else if (is_multiple_only(list.hwnd)) {
        // With LBS_MULTIPLESEL the caret moves freely and an item's flag changes only on a toggle.
        m.set_caret(index);
        if (toggle) m.item(index).selected = !m.item(index).selected;
    } else if (extend && m.anchor() >= 0) {
        // Clearing first drops items of an earlier, longer range. The anchor is not set anew, so
        // with anchor 3, extending to 6 and then to 4 ends with the range from 3 to 4.
        m.select_all(false);
        m.select_range(m.anchor(), index, true);
        m.set_caret(index);
    } else if (toggle) {
        // Flips this item alone, keeps the rest, and makes it the anchor for a later extension.
        m.item(index).selected = !m.item(index).selected;
        m.set_anchor(index);
        m.set_caret(index);
    } else {
        m.select_all(false);
        m.item(index).selected = true;
        m.set_anchor(index);
        m.set_caret(index);
    }
    after_move(list);
    // Moving only the caret, or choosing the item already selected, sends nothing.
    if (selection_of(list) != before) notify_list(list, LBN_SELCHANGE);
}

LRESULT on_list_button_down(ListBoxState& list, LPARAM lParam, bool double_click) {
    // A combo box's list leaves the focus with the combo box (and its edit).
    if (!list.combo && GetFocus() != list.hwnd) SetFocus(list.hwnd);
    if (list.combo && GetFocus() != list.combo && !IsChild(list.combo, GetFocus())) SetFocus(list.combo);
    const int index = item_at(list, point_of(lParam));
    // The first click of the pair has already selected the item, so only the notification is left
    // to do.
    if (double_click) {
        if (index >= 0) notify_list(list, LBN_DBLCLK);
        return 0;
    }
    if (index < 0) return 0;
    const bool toggle = is_multiple_only(list.hwnd) || (is_extended(list.hwnd) && key_held(VK_CONTROL));
    // Tracking starts before the parent hears of the selection: a parent
    // that lets messages run then sees the release end it.
    list.tracking = true;
    SetCapture(list.hwnd);
    user_select(list, index, is_extended(list.hwnd) && key_held(VK_SHIFT), toggle);
    return 0;
}

LRESULT on_list_mouse_move(ListBoxState& list, LPARAM lParam) {
    // An LBS_MULTIPLESEL list ignores drags; each press toggles one item.
    if (!list.tracking || is_multiple_only(list.hwnd)) return 0;
    const POINT p = point_of(lParam);
    // With top 5, 4 rows and 20 items, dragging above gives item 4 and dragging past the rows
    // gives item 9. Selecting it makes after_move scroll it into view. In an empty list, nothing
    // is selected.
    int index = item_at(list, p);
    // Dragging above or below the list scrolls it item by item.
    if (p.y < 0) index = std::max(list.model.top() - 1, 0);
    else if (index < 0 && p.y >= 0) index = std::min(list.model.top() + visible_rows(list), list.model.count() - 1);
    // Moves within the same item stop here, which spares a redraw for each mouse message.
    if (index < 0 || index == list.model.caret()) return 0;
    // In an extended list the drag stretches the range from the anchor, without needing Shift.
    user_select(list, index, is_extended(list.hwnd), false);
    return 0;
}

LRESULT on_list_button_up(ListBoxState& list) {
    if (!list.tracking) return 0;
    list.tracking = false;
    // Another window may have taken the capture meanwhile, and it must keep it.
    if (GetCapture() == list.hwnd) ReleaseCapture();
    return 0;
}

LRESULT on_list_key_down(ListBoxState& list, WPARAM key) {
    if (style_of(list.hwnd) & LBS_WANTKEYBOARDINPUT) {
        const int answer = ask_owner_about_key(list, WM_VKEYTOITEM, key);
        if (answer == -2) return 0;
        if (answer >= 0) {
            user_select(list, answer, false, false);
            return 0;
        }
    }
    // Comes after the owner was asked, so the owner hears of keys even when the list is empty.
    if (list.model.count() == 0) return 0;
    if (key == VK_SPACE && is_multiple(list.hwnd)) {
        user_select(list, std::max(list.model.caret(), 0), false, true);
        return 0;
    }
    bool handled = false;
    const int target = key_target(list, key, &handled);
    if (!handled) return 0;
    if (is_multiple_only(list.hwnd)) {
        // Arrow keys in an LBS_MULTIPLESEL list move only the caret, so no LBN_SELCHANGE follows;
        // Space does the selecting.
        list.model.set_caret(target);
        after_move(list);
        return 0;
    }
    user_select(list, target, is_extended(list.hwnd) && key_held(VK_SHIFT), false);
    return 0;
}

LRESULT on_list_char(ListBoxState& list, WPARAM character) {
    const char c = static_cast<char>(character);
    if ((style_of(list.hwnd) & LBS_WANTKEYBOARDINPUT) && !has_strings(list.hwnd)) {
        const int answer = ask_owner_about_key(list, WM_CHARTOITEM, character);
        if (answer >= 0) user_select(list, answer, false, false);
        // Returns whatever the owner said, because such a list has no text to search.
        return 0;
    }
    // Space and control characters are not searched for. The unsigned cast lets accented letters
    // through: 0xE9 is 233, but would be negative as a signed char.
    if (static_cast<unsigned char>(c) <= ' ' || !has_strings(list.hwnd)) return 0;
    const int found = item_starting_with(list, c);
    if (found >= 0) user_select(list, found, false, false);
    return 0;
}

// Serves both bars; the thumb position comes in the low word of lParam. A code not listed leaves
// the position alone.
LRESULT on_list_scroll(ListBoxState& list, bool vertical, WPARAM code, LPARAM lParam) {
    const int thumb = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
    if (!vertical) {
        const int step = std::max(list.item_height / 2, 1);
        int offset = list.x_offset;
        switch (code) {
        case SB_LINELEFT: offset -= step; break;
        case SB_LINERIGHT: offset += step; break;
        case SB_PAGELEFT: offset -= width(client_rect(list.hwnd)); break;
        case SB_PAGERIGHT: offset += width(client_rect(list.hwnd)); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: offset = thumb; break;
        default: return 0;
        }
        // The upper limit is held at 0 or more, as std::clamp needs its bounds in order when the
        // content is narrower than the window.
        list.x_offset = std::clamp(offset, 0, std::max(0, list.horizontal_extent - width(client_rect(list.hwnd))));
        SetScrollPos(list.hwnd, SB_HORZ, list.x_offset, TRUE);
        redraw_list(list);
        return 0;
    }
    // The highest top that still fills the window: 20 items in 8 rows give 12.
    const int max_top = std::max(0, list.model.count() - visible_rows(list));
    int top = list.model.top();
    switch (code) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= std::max(visible_rows(list) - 1, 1); break;
    case SB_PAGEDOWN: top += std::max(visible_rows(list) - 1, 1); break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = max_top; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = thumb; break;
    default: return 0;
    }
    top = std::clamp(top, 0, max_top);
    // At either end a further step changes nothing, so the list is not redrawn.
    if (top == list.model.top()) return 0;
    list.model.set_top(top);
    update_list_scroll_bar(list);
    redraw_list(list);
    return 0;
}

}  // namespace plat::controls
