/*
 * Answers the messages of a list box window. list_box_message makes a ListBoxState at WM_CREATE,
 * finds it again by window for later messages and drops it at WM_NCDESTROY; a window without state
 * falls back to DefWindowProc. Handlers typically cut an index down to a signed 16-bit number,
 * work on the ListModel, and after a change refresh the scroll bar and the picture. Depending on
 * the styles an item is identified by its text or by a bare data value. The same code serves a
 * combo box's list, whose messages to the owner go out in the combo's name.
 */
#include "list_box.h"

#include <algorithm>
#include <cstring>

#include "procs.h"
#include "win16/kernel.h"

namespace plat::controls {

namespace {

// Compared with the low word of lParam in LB_SETSEL, before that word is read as a signed index;
// as an index it would be -1 and be refused.
constexpr WORD kAllItems = 0xFFFF;

StateTable<ListBoxState>& lists() { return states<ListBoxState>(); }

bool is_sorted(const ListBoxState& list) { return (style_of(list.hwnd) & LBS_SORT) != 0; }

// With strings (or without owner drawing) lParam is text; else it is the item's data.
ListItem item_from(const ListBoxState& list, LPARAM lParam) {
    ListItem item;
    // A null text pointer is stored as an empty string, so the item is still added.
    if (has_strings(list.hwnd)) {
        const char* text = reinterpret_cast<const char*>(lParam);
        item.text = text ? text : "";
    } else {
        item.data = lParam;
    }
    return item;
}

// Gives the order for LB_ADDSTRING, or null when the list has no LBS_SORT. The owner-draw version
// copies the handles and ids it needs, so the returned function holds no reference to the list.
ListModel::Compare comparison(const ListBoxState& list) {
    if (!is_sorted(list)) return nullptr;
    if (has_strings(list.hwnd))
        return [](const ListItem& a, const ListItem& b) { return lstrcmpi(a.text.c_str(), b.text.c_str()); };
    // Owner-drawn items without strings are ordered by their owner.
    const HWND owner = owner_of(list);
    const UINT type = owner_type(list), id = owner_id(list);
    const HWND item_window = owner_item_window(list);
    return [owner, type, id, item_window](const ListItem& a, const ListItem& b) {
        // Both item indexes are passed as 0, so the owner has to tell the two items apart by their
        // data.
        COMPAREITEMSTRUCT compare{type, id, item_window, 0, a.data, 0, b.data};
        return static_cast<int>(SendMessage(owner, WM_COMPAREITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&compare)));
    };
}

// Sends WM_DELETEITEM for one item of an owner-drawn list. It reads the item's data from the
// model, so it must run while the item is still there and `index` is valid.
void tell_owner_deleted(const ListBoxState& list, int index) {
    if (!is_owner_draw(list.hwnd)) return;
    DELETEITEMSTRUCT deleted{owner_type(list), owner_id(list), static_cast<UINT>(index), owner_item_window(list),
                             list.model.item(index).data};
    if (HWND owner = owner_of(list))
        SendMessage(owner, WM_DELETEITEM, static_cast<WPARAM>(owner_id(list)), reinterpret_cast<LPARAM>(&deleted));
}

// For changes to the set of items. LBS_NOREDRAW holds back only the repaint; the scroll bar
// follows the new count in either case.
void contents_changed(ListBoxState& list) {
    update_list_scroll_bar(list);
    if (!(style_of(list.hwnd) & LBS_NOREDRAW)) InvalidateRect(list.hwnd, nullptr, TRUE);
}

// Shared end of adding and inserting. A negative result changes nothing on screen and is passed
// back as it is; LB_ERRSPACE is also reported to the parent or combo box. An index of 0 or more
// means the item is in, and the view is refreshed.
LRESULT answer_of_add(ListBoxState& list, int index) {
    if (index == static_cast<int>(LB_ERRSPACE)) notify_list(list, LBN_ERRSPACE);
    if (index >= 0) contents_changed(list);
    return index;
}

LRESULT on_add_string(ListBoxState& list, LPARAM lParam) {
    return answer_of_add(list, list.model.add(item_from(list, lParam), comparison(list)));
}

// Takes no comparison, so the item goes where the caller says even in a list with LBS_SORT. The
// cast turns an index of 0xFFFF into -1 for the model.
LRESULT on_insert_string(ListBoxState& list, WPARAM index, LPARAM lParam) {
    return answer_of_add(list, list.model.insert(static_cast<std::int16_t>(index), item_from(list, lParam)));
}

LRESULT on_delete_string(ListBoxState& list, WPARAM index) {
    const int at = static_cast<std::int16_t>(index);
    if (!list.model.valid(at)) return LB_ERR;
    // The owner hears of the item before it is removed: afterwards its data would be gone and `at`
    // could name the item that followed it.
    tell_owner_deleted(list, at);
    list.model.remove(at);
    contents_changed(list);
    return list.model.count();
}

LRESULT on_reset_content(ListBoxState& list) {
    // Goes from the last item to the first with the model still full, so each index sent is the
    // item's real position: three items give 2, 1, 0. The model is cleared only when the owner has
    // heard of them all.
    for (int i = list.model.count() - 1; i >= 0; --i) tell_owner_deleted(list, i);
    list.model.clear();
    contents_changed(list);
    return 0;
}

// Returns the number of bytes written, without the terminator for text: "abc" copies 4 bytes and
// answers 3. An item without strings always answers sizeof(DWORD), matching on_get_text_length. A
// null buffer or an index outside the list gives LB_ERR.
LRESULT on_get_text(const ListBoxState& list, WPARAM index, LPARAM lParam) {
    const int at = static_cast<std::int16_t>(index);
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!list.model.valid(at) || !buffer) return LB_ERR;
    if (!has_strings(list.hwnd)) {
        // Without strings the item's 32-bit data is what the buffer gets.
        const DWORD data = static_cast<DWORD>(list.model.item(at).data);
        std::memcpy(buffer, &data, sizeof data);
        return sizeof data;
    }
    // The caller's buffer holds LB_GETTEXTLEN + 1 bytes, as documented.
    const std::string& text = list.model.item(at).text;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT on_get_text_length(const ListBoxState& list, WPARAM index) {
    const int at = static_cast<std::int16_t>(index);
    if (!list.model.valid(at)) return LB_ERR;
    return has_strings(list.hwnd) ? static_cast<LRESULT>(list.model.item(at).text.size()) : sizeof(DWORD);
}

// For single selection only. The index goes to the model before it is checked, so -1 gets through
// as well; the answer is then LB_ERR although the call had its effect. No LBN_SELCHANGE is sent
// from here, unlike in user_select.
LRESULT on_set_cur_sel(ListBoxState& list, WPARAM index) {
    if (is_multiple(list.hwnd)) return LB_ERR;
    const int at = static_cast<std::int16_t>(index);
    list.model.set_current(at);
    show_item(list, at);
    update_list_scroll_bar(list);
    redraw_list(list);
    return list.model.valid(at) ? at : LB_ERR;
}

LRESULT on_get_cur_sel(const ListBoxState& list) {
    // In a multiple-selection list the caret item is the answer, whether or not it is selected.
    const int at = is_multiple(list.hwnd) ? list.model.caret() : list.model.current();
    return list.model.valid(at) ? at : LB_ERR;
}

LRESULT on_set_sel(ListBoxState& list, WPARAM select, LPARAM lParam) {
    if (!is_multiple(list.hwnd)) return LB_ERR;
    const WORD index = LOWORD(static_cast<DWORD>(lParam));
    if (index == kAllItems) {
        // Changing all items leaves the caret where it was, while naming one item below also moves
        // the caret to it.
        list.model.select_all(select != 0);
    } else {
        const int at = static_cast<std::int16_t>(index);
        if (!list.model.valid(at)) return LB_ERR;
        list.model.item(at).selected = select != 0;
        list.model.set_caret(at);
    }
    redraw_list(list);
    return 0;
}

LRESULT on_get_sel(const ListBoxState& list, WPARAM index) {
    const int at = static_cast<std::int16_t>(index);
    if (!list.model.valid(at)) return LB_ERR;
    // Multiple-selection lists keep a flag in each item; single-selection lists keep one current
    // index, and the item flags are not consulted.
    if (is_multiple(list.hwnd)) return list.model.item(at).selected ? 1 : 0;
    return list.model.current() == at ? 1 : 0;
}

LRESULT on_get_sel_items(const ListBoxState& list, WPARAM room, LPARAM lParam) {
    if (!is_multiple(list.hwnd)) return LB_ERR;
    int* out = reinterpret_cast<int*>(lParam);
    if (!out) return LB_ERR;
    int written = 0;
    // Stops at whichever ends first, the items or the caller's room, so the answer can be less
    // than LB_GETSELCOUNT. Indexes come out in ascending order.
    for (int i = 0; i < list.model.count() && written < static_cast<int>(room); ++i)
        if (list.model.item(i).selected) out[written++] = i;
    return written;
}

// Builds the test that LB_FINDSTRING, LB_FINDSTRINGEXACT and LB_SELECTSTRING hand to the model.
// Without strings it compares the item's data with lParam, and `exact` makes no difference. The
// wanted text is copied into the function, which outlives this call's local string.
ListModel::Match matcher(const ListBoxState& list, LPARAM lParam, bool exact) {
    if (!has_strings(list.hwnd)) return [lParam](const ListItem& item) { return item.data == lParam; };
    const char* text = reinterpret_cast<const char*>(lParam);
    std::string wanted = text ? text : "";
    if (exact) return [wanted](const ListItem& item) { return lstrcmpi(item.text.c_str(), wanted.c_str()) == 0; };
    return [wanted](const ListItem& item) {
        // A prefix test that ignores case: "ab" matches "Abc", because 3 >= 2 and "Ab" equals
        // "ab", but not "a", which is too short. An empty wanted text matches every item.
        return item.text.size() >= wanted.size() && lstrcmpi(item.text.substr(0, wanted.size()).c_str(), wanted.c_str()) == 0;
    };
}

LRESULT on_find(const ListBoxState& list, WPARAM start, LPARAM lParam, bool exact) {
    return list.model.find(static_cast<std::int16_t>(start), matcher(list, lParam, exact));
}

LRESULT on_select_string(ListBoxState& list, WPARAM start, LPARAM lParam) {
    const int found = list.model.find(static_cast<std::int16_t>(start), matcher(list, lParam, false));
    if (found < 0) return LB_ERR;
    if (is_multiple(list.hwnd)) {
        // Adds the found item to the selection; the flags of other items stay as they are.
        list.model.item(found).selected = true;
        list.model.set_caret(found);
    } else {
        list.model.set_current(found);
    }
    show_item(list, found);
    update_list_scroll_bar(list);
    redraw_list(list);
    return found;
}

LRESULT on_set_item_data(ListBoxState& list, WPARAM index, LPARAM data) {
    const int at = static_cast<std::int16_t>(index);
    if (!list.model.valid(at)) return LB_ERR;
    list.model.item(at).data = data;
    return 0;
}

LRESULT on_get_item_data(const ListBoxState& list, WPARAM index) {
    const int at = static_cast<std::int16_t>(index);
    return list.model.valid(at) ? list.model.item(at).data : LB_ERR;
}

LRESULT on_set_top_index(ListBoxState& list, WPARAM index) {
    const int at = static_cast<std::int16_t>(index);
    if (!list.model.valid(at)) return LB_ERR;
    // The top is capped so that the last page stays full: with 10 items and 4 visible rows, index
    // 8 becomes 6. When all items fit, the difference is zero or negative and the top is 0.
    list.model.set_top(std::min(at, std::max(list.model.count() - visible_rows(list), 0)));
    update_list_scroll_bar(list);
    redraw_list(list);
    return 0;
}

LRESULT on_set_caret_index(ListBoxState& list, WPARAM index) {
    const int at = static_cast<std::int16_t>(index);
    if (!list.model.valid(at)) return LB_ERR;
    // In a single-selection list the caret and the selection go together, so moving the caret
    // selects the item.
    if (is_multiple(list.hwnd)) list.model.set_caret(at);
    else list.model.set_current(at);
    show_item(list, at);
    update_list_scroll_bar(list);
    redraw_list(list);
    return 0;
}

LRESULT on_get_item_rect(const ListBoxState& list, WPARAM index, LPARAM lParam) {
    const int at = static_cast<std::int16_t>(index);
    RECT* out = reinterpret_cast<RECT*>(lParam);
    // An empty list still answers for index 0, giving the rectangle a first item would have.
    if (!out || (!list.model.valid(at) && !(at == 0 && list.model.count() == 0))) return LB_ERR;
    *out = item_rect(list, at);
    return 0;
}

LRESULT on_set_item_height(ListBoxState& list, LPARAM lParam) {
    // Only the low word counts, so the height is between 0 and 65535 before the check; 0 is
    // refused.
    const int height = LOWORD(static_cast<DWORD>(lParam));
    if (height <= 0 || height > kMaxItemHeight) return LB_ERR;
    list.item_height = height;
    update_list_scroll_bar(list);
    InvalidateRect(list.hwnd, nullptr, TRUE);
    return 0;
}

LRESULT on_set_horizontal_extent(ListBoxState& list, WPARAM extent) {
    list.horizontal_extent = extent;
    if (style_of(list.hwnd) & WS_HSCROLL) {
        const int room = width(client_rect(list.hwnd));
        // The range ends where the right edge of the content meets the right edge of the window:
        // extent 300 in a client width of 200 gives 0 to 100. on_list_scroll clamps the offset to
        // the same limit.
        SetScrollRange(list.hwnd, SB_HORZ, 0, std::max(0, list.horizontal_extent - room), TRUE);
    }
    return 0;
}

LRESULT on_sel_item_range(ListBoxState& list, WPARAM select, LPARAM lParam) {
    if (!is_multiple(list.hwnd)) return LB_ERR;
    // The low word of lParam is the first item and the high word the last.
    list.model.select_range(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)), select != 0);
    redraw_list(list);
    return 0;
}

// Without LBS_NOINTEGRALHEIGHT the list shows only whole items.
void fit_integral_height(const ListBoxState& list) {
    const DWORD style = style_of(list.hwnd);
    if ((style & LBS_NOINTEGRALHEIGHT) || list.item_height <= 0) return;
    const RECT client = client_rect(list.hwnd);
    // With a client height of 100 and items of 16 the spare is 4, leaving 96 for six whole items.
    // A client area lower than one item is left alone, since its whole height would count as
    // spare.
    const int spare = height(client) % list.item_height;
    if (spare == 0 || height(client) < list.item_height) return;
    RECT outer{};
    GetWindowRect(list.hwnd, &outer);
    // SetWindowPos takes the outer size, so the spare is taken off the window rectangle and the
    // borders keep their thickness.
    SetWindowPos(list.hwnd, 0, 0, 0, width(outer), height(outer) - spare, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Order matters here: the window and combo fields come first because the style and owner functions
// read them. Measuring comes before fitting, since item_height starts at 0 and fit_integral_height
// does nothing with 0.
LRESULT on_create(HWND hwnd, const ComboLink* link) {
    auto list = lists().attach(hwnd, std::make_shared<ListBoxState>());
    list->hwnd = hwnd;
    list->wants_vertical_bar = (style_of(hwnd) & WS_VSCROLL) != 0;
    if (link) {
        list->combo = link->combo;
        list->combo_style = style_of(link->combo);
    }
    measure_items(*list);
    fit_integral_height(*list);
    update_list_scroll_bar(*list);
    return 0;
}

// Tells the owner of each remaining item and empties the model. The state itself stays attached
// until WM_NCDESTROY, so messages arriving in between find an empty list.
LRESULT on_destroy(ListBoxState& list) {
    for (int i = list.model.count() - 1; i >= 0; --i) tell_owner_deleted(list, i);
    list.model.clear();
    return 0;
}

LRESULT on_focus(ListBoxState& list, bool focused) {
    list.focused = focused;
    // Losing the focus ends a drag, so later mouse moves no longer change the selection. The flags
    // are set before the notification, and a parent that reacts to it meets the new state.
    if (!focused) list.tracking = false;
    redraw_list(list);
    notify_list(list, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
    return 0;
}

LRESULT on_paint(const ListBoxState& list) {
    PaintSession paint(list.hwnd);
    if (paint.dc()) paint_list(list, paint.dc());
    return 0;
}

LRESULT on_set_font(ListBoxState& list, WPARAM font, LPARAM redraw) {
    list.font = static_cast<HFONT>(font);
    // An owner-drawn list keeps its item height, as its owner decides that and not the font.
    if (!is_owner_draw(list.hwnd)) measure_items(list);
    update_list_scroll_bar(list);
    if (redraw) InvalidateRect(list.hwnd, nullptr, TRUE);
    return 0;
}

}  // namespace

std::shared_ptr<ListBoxState> list_box_state(HWND hwnd) { return lists().of(hwnd); }

// For a combo's list these four put the combo in the list's place: owner messages go to the
// combo's parent with ODT_COMBOBOX, the combo's id and the combo's window. The parent never has to
// know the inner list.
HWND owner_of(const ListBoxState& list) { return GetParent(list.combo ? list.combo : list.hwnd); }
UINT owner_type(const ListBoxState& list) { return list.combo ? ODT_COMBOBOX : ODT_LISTBOX; }
UINT owner_id(const ListBoxState& list) { return control_id(list.combo ? list.combo : list.hwnd); }
HWND owner_item_window(const ListBoxState& list) { return list.combo ? list.combo : list.hwnd; }

void notify_list(const ListBoxState& list, WORD code) {
    // The combo box gets every code, whatever the list's LBS_NOTIFY style says, because this
    // returns before the style test. The list's window is in the low word and the code in the high
    // word.
    if (list.combo) {
        SendMessage(list.combo, WM_COMMAND, control_id(list.hwnd), MAKELPARAM(list.hwnd, code));
        return;
    }
    // Other codes, such as LBN_ERRSPACE and the focus codes, reach the parent even without
    // LBS_NOTIFY.
    const bool needs_notify_style = code == LBN_SELCHANGE || code == LBN_DBLCLK || code == LBN_SELCANCEL;
    if (needs_notify_style && !(style_of(list.hwnd) & LBS_NOTIFY)) return;
    notify_parent(list.hwnd, code);
}

bool is_owner_draw(HWND hwnd) { return (style_of(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
// LBS_HASSTRINGS matters only for owner-drawn lists; any other list holds text by nature.
bool has_strings(HWND hwnd) { return !is_owner_draw(hwnd) || (style_of(hwnd) & LBS_HASSTRINGS); }
bool is_multiple(HWND hwnd) { return (style_of(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

LRESULT list_box_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const ComboLink* link) {
    // Handled before the lookup, because the state does not exist until on_create attaches it.
    if (message == WM_CREATE) return on_create(hwnd, link);
    // This shared pointer keeps the state alive for the whole call, even if a handler's message to
    // the parent leads to the window being destroyed and the state detached.
    auto list = lists().of(hwnd);
    if (!list) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY: return on_destroy(*list);
    case WM_NCDESTROY: lists().detach(hwnd); break;
    case WM_PAINT: return on_paint(*list);
    // Claims the background is done, so no separate erase comes before WM_PAINT.
    case WM_ERASEBKGND: return TRUE;
    case WM_SIZE: update_list_scroll_bar(*list); InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETFOCUS: return on_focus(*list, true);
    case WM_KILLFOCUS: return on_focus(*list, false);
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETFONT: return on_set_font(*list, wParam, lParam);
    case WM_GETFONT: return list->font;
    // Keeps a dialog from using the arrow keys to move between controls; the list needs them for
    // its own items.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: return on_list_button_down(*list, lParam, false);
    case WM_LBUTTONDBLCLK: return on_list_button_down(*list, lParam, true);
    case WM_MOUSEMOVE: return on_list_mouse_move(*list, lParam);
    case WM_LBUTTONUP: return on_list_button_up(*list);
    case WM_KEYDOWN: return on_list_key_down(*list, wParam);
    case WM_CHAR: return on_list_char(*list, wParam);
    case WM_VSCROLL: return on_list_scroll(*list, true, wParam, lParam);
    case WM_HSCROLL: return on_list_scroll(*list, false, wParam, lParam);
    case LB_ADDSTRING: return on_add_string(*list, lParam);
    case LB_INSERTSTRING: return on_insert_string(*list, wParam, lParam);
    case LB_DELETESTRING: return on_delete_string(*list, wParam);
    case LB_RESETCONTENT: return on_reset_content(*list);
    case LB_GETCOUNT: return list->model.count();
    case LB_GETTEXT: return on_get_text(*list, wParam, lParam);
    case LB_GETTEXTLEN: return on_get_text_length(*list, wParam);
    case LB_SETCURSEL: return on_set_cur_sel(*list, wParam);
    case LB_GETCURSEL: return on_get_cur_sel(*list);
    case LB_SETSEL: return on_set_sel(*list, wParam, lParam);
    case LB_GETSEL: return on_get_sel(*list, wParam);
    case LB_GETSELCOUNT: return is_multiple(hwnd) ? list->model.selected_count() : LB_ERR;
    case LB_GETSELITEMS: return on_get_sel_items(*list, wParam, lParam);
    case LB_SELITEMRANGE: return on_sel_item_range(*list, wParam, lParam);
    case LB_FINDSTRING: return on_find(*list, wParam, lParam, false);
    case LB_FINDSTRINGEXACT: return on_find(*list, wParam, lParam, true);
    case LB_SELECTSTRING: return on_select_string(*list, wParam, lParam);
    case LB_SETITEMDATA: return on_set_item_data(*list, wParam, lParam);
    case LB_GETITEMDATA: return on_get_item_data(*list, wParam);
    case LB_SETTOPINDEX: return on_set_top_index(*list, wParam);
    case LB_GETTOPINDEX: return list->model.top();
    case LB_SETCARETINDEX: return on_set_caret_index(*list, wParam);
    // A list without a caret answers 0, not a negative index.
    case LB_GETCARETINDEX: return list->model.caret() >= 0 ? list->model.caret() : 0;
    case LB_GETITEMRECT: return on_get_item_rect(*list, wParam, lParam);
    case LB_SETITEMHEIGHT: return on_set_item_height(*list, lParam);
    case LB_GETITEMHEIGHT: return list->item_height;
    case LB_SETHORIZONTALEXTENT: return on_set_horizontal_extent(*list, wParam);
    case LB_GETHORIZONTALEXTENT: return list->horizontal_extent;
    case LB_SETTABSTOPS:
    case LB_SETCOLUMNWIDTH: return TRUE;
    // The names come back to this same function as LB_ADDSTRING messages, so sorting, notification
    // and redrawing work as for any added item.
    case LB_DIR: return list_directory(hwnd, wParam, reinterpret_cast<LPCSTR>(lParam), LB_ADDSTRING);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK list_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return list_box_message(hwnd, message, wParam, lParam, nullptr);
}

}  // namespace plat::controls
