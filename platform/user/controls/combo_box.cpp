/*
 * Runs a combo box as a shell around other controls: an edit in the field, except for
 * CBS_DROPDOWNLIST, and a list that is a child for CBS_SIMPLE and a popup otherwise.
 * combo_box_proc finds the ComboState attached at WM_CREATE and turns many CB_ messages into LB_
 * messages for the list or EM_ messages for the edit. Notices travel the other way: edit and list
 * send WM_COMMAND here, and on_child_notice passes them to the parent as CBN_ codes. The list
 * holds the items and the selection; the dropped, focused and updating_field flags keep the parts
 * in step.
 */
#include "combo_box.h"

#include <algorithm>

#include "list_box.h"
#include "procs.h"

namespace plat::controls {

namespace {

// The selection field is this much taller than a line of text.
constexpr int kFieldExtra = 8;

StateTable<ComboState>& combos() { return states<ComboState>(); }

bool has_edit(const ComboState& combo) { return combo.edit != 0; }

DWORD list_style_for(DWORD combo_style) {
    // LBS_NOTIFY is needed whatever the combo's style: without it the list sends no LBN_ notices,
    // and on_child_notice could not update the field.
    DWORD style = LBS_NOTIFY | WS_VSCROLL | WS_BORDER;
    if (combo_style & CBS_SORT) style |= LBS_SORT;
    if (combo_style & CBS_OWNERDRAWFIXED) style |= LBS_OWNERDRAWFIXED;
    if (combo_style & CBS_OWNERDRAWVARIABLE) style |= LBS_OWNERDRAWVARIABLE;
    if (combo_style & CBS_HASSTRINGS) style |= LBS_HASSTRINGS;
    if (combo_style & CBS_NOINTEGRALHEIGHT) style |= LBS_NOINTEGRALHEIGHT;
    return style;
}

void create_children(ComboState& combo, const CREATESTRUCT* create) {
    const DWORD style = static_cast<DWORD>(create->style);
    const RECT all = client_rect(combo.hwnd);
    const DWORD type = style & kKindMask;
    // A simple combo box shows its list all the time and has no drop-down button to leave room
    // for.
    const int button = type == CBS_SIMPLE ? 0 : GetSystemMetrics(SM_CXVSCROLL);
    if (type != CBS_DROPDOWNLIST) {
        DWORD edit_style = WS_CHILD | WS_VISIBLE | ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
        // The edit lies one pixel inside the field and stops short of the button. With a combo 100
        // wide, a button of 17 and a field of 24, it sits at 1,1 and measures 81 by 22.
        RECT r{1, 1, width(all) - button - 1, combo.field_height - 1};
        if (type == CBS_SIMPLE) {
            edit_style |= WS_BORDER;
            r = {0, 0, width(all), combo.field_height};
        }
        combo.edit = CreateWindow("EDIT", "", edit_style, r.left, r.top, width(r), height(r), combo.hwnd,
                                  static_cast<HMENU>(kComboEditId), create->hInstance, nullptr);
    }
    // The link lives only until this function returns, so the list has to read it while it is
    // being created.
    ComboLink link{combo.hwnd};
    const DWORD list_style = list_style_for(style);
    if (type == CBS_SIMPLE) {
        combo.list = CreateWindow("ComboLBox", nullptr, WS_CHILD | WS_VISIBLE | list_style, 0, combo.field_height,
                                  width(all), std::max(height(all) - combo.field_height, 0), combo.hwnd,
                                  static_cast<HMENU>(kComboListId), create->hInstance, &link);
    } else {
        // The popup starts hidden, without WS_VISIBLE, and is at least as tall as the field. It
        // gets no control id, because for a popup that argument means a menu; on_child_notice
        // therefore tells the list by its not being the edit.
        combo.list = CreateWindow("ComboLBox", nullptr, WS_POPUP | list_style, 0, 0, width(all),
                                  std::max(combo.list_height, combo.field_height), combo.hwnd, 0, create->hInstance, &link);
    }
}

LRESULT on_create(HWND hwnd, const CREATESTRUCT* create) {
    // Attached before anything else, because resizing the window and creating the children can
    // send messages that need the state.
    auto combo = combos().attach(hwnd, std::make_shared<ComboState>());
    combo->hwnd = hwnd;
    combo->field_height = line_height(hwnd, 0) + kFieldExtra;
    // The height asked for at creation covers field and list together: 100 with a field of 24
    // leaves 76 for the list.
    combo->list_height = std::max(create->cy - combo->field_height, 0);
    // The scroll bar styles are the list's: the combo box itself has none.
    set_style(hwnd, style_of(hwnd) & ~(WS_VSCROLL | WS_HSCROLL));
    // A drop-down combo box is as tall as its field; the list hangs below.
    const bool simple = (static_cast<DWORD>(create->style) & kKindMask) == CBS_SIMPLE;
    // SWP_FRAMECHANGED makes the window recompute its frame, so the room for the removed scroll
    // bars goes too. This comes before create_children, which lays out the edit and list from the
    // resulting client size.
    SetWindowPos(hwnd, 0, 0, 0, create->cx, simple ? create->cy : combo->field_height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    create_children(*combo, create);
    // Answering -1 makes the creation fail. The handlers send to the list without checking it, so
    // a combo box must not exist without one.
    return combo->list ? 0 : -1;
}

LRESULT on_destroy(ComboState& combo) {
    // The popup list is not a child: it goes with its combo box here.
    if (drops_down(combo.hwnd) && IsWindow(combo.list)) DestroyWindow(combo.list);
    return 0;
}

// The list's LB_ERR and LB_ERRSPACE answers are the combo's CB_ERR and CB_ERRSPACE.
LRESULT to_list(const ComboState& combo, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(combo.list, message, wParam, lParam);
}

LRESULT on_set_cur_sel(ComboState& combo, WPARAM index) {
    const LRESULT answer = to_list(combo, LB_SETCURSEL, index, 0);
    // Done whatever the answer: LB_SETCURSEL with -1 clears the selection yet answers LB_ERR, and
    // the field has to follow then too.
    show_selection_in_field(combo);
    return answer;
}

LRESULT on_select_string(ComboState& combo, WPARAM start, LPARAM text) {
    const LRESULT answer = to_list(combo, LB_SELECTSTRING, start, text);
    // When nothing matched, the selection is as it was and the field is left alone.
    if (answer != CB_ERR) show_selection_in_field(combo);
    return answer;
}

LRESULT on_reset_content(ComboState& combo) {
    to_list(combo, LB_RESETCONTENT, 0, 0);
    // The text in the edit is separate from the items, so emptying the list does not clear it.
    if (has_edit(combo)) SetWindowText(combo.edit, "");
    redraw_combo(combo);
    return CB_OKAY;
}

LRESULT on_delete_string(ComboState& combo, WPARAM index) {
    const LRESULT answer = to_list(combo, LB_DELETESTRING, index, 0);
    // Without an edit the combo box paints the selected item itself, and that may be the one
    // deleted. An edit keeps its text.
    if (!has_edit(combo)) redraw_combo(combo);
    return answer;
}

LRESULT on_edit_sel(const ComboState& combo, UINT message, LPARAM lParam) {
    if (!has_edit(combo)) return CB_ERR;
    if (message == CB_GETEDITSEL) return SendMessage(combo.edit, EM_GETSEL, 0, 0);
    // The range travels in lParam, with the start in the low word and the end in the high word, so
    // it is passed on unchanged.
    SendMessage(combo.edit, EM_SETSEL, 0, lParam);
    return TRUE;
}

LRESULT on_limit_text(const ComboState& combo, WPARAM limit) {
    if (!has_edit(combo)) return CB_ERR;
    SendMessage(combo.edit, EM_LIMITTEXT, limit, 0);
    return TRUE;
}

LRESULT on_show_drop_down(ComboState& combo, WPARAM show) {
    if (!drops_down(combo.hwnd)) return TRUE;
    // Passes false to close_up, as Escape does; a click, F4, Enter or a lost focus passes true.
    // Asking for the state it is already in does nothing.
    if (show && !combo.dropped) drop_down(combo);
    else if (!show && combo.dropped) close_up(combo, false);
    return TRUE;
}

LRESULT on_get_dropped_rect(const ComboState& combo, LPARAM lParam) {
    RECT* out = reinterpret_cast<RECT*>(lParam);
    if (!out) return CB_ERR;
    *out = dropped_rect(combo);
    return CB_OKAY;
}

LRESULT on_get_text(const ComboState& combo, UINT message, WPARAM wParam, LPARAM lParam) {
    if (has_edit(combo)) return SendMessage(combo.edit, message, wParam, lParam);
    const LRESULT current = SendMessage(combo.list, LB_GETCURSEL, 0, 0);
    // With no selection, or with owner-drawn items that hold no strings, the text is empty. A
    // WM_GETTEXT buffer still gets its terminator, so the caller does not read stale content.
    if (current < 0 || !has_strings(combo.list)) {
        if (message == WM_GETTEXT && lParam && wParam > 0) reinterpret_cast<char*>(lParam)[0] = '\0';
        return 0;
    }
    const LRESULT length = SendMessage(combo.list, LB_GETTEXTLEN, static_cast<WPARAM>(current), 0);
    if (message == WM_GETTEXTLENGTH) return length;
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || wParam == 0 || length < 0) return 0;
    // LB_GETTEXT takes no buffer size, so the item goes into a string big enough for it and its
    // terminator first, and only what fits is copied to the caller.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(combo.list, LB_GETTEXT, static_cast<WPARAM>(current), reinterpret_cast<LPARAM>(text.data()));
    // wParam counts the terminator: an item of 10 characters and a buffer of 5 give 4 characters,
    // a zero at index 4 and the answer 4.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(length), wParam - 1u);
    std::copy_n(text.data(), count, buffer);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT on_set_text(ComboState& combo, LPARAM lParam) {
    if (has_edit(combo)) return SendMessage(combo.edit, WM_SETTEXT, 0, lParam);
    // A drop-down list shows only its items: the text must name one.
    const LRESULT found = SendMessage(combo.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
    if (found < 0) return CB_ERR;
    // Going through on_set_cur_sel selects the item and refreshes the field together.
    on_set_cur_sel(combo, static_cast<WPARAM>(found));
    return TRUE;
}

// Notices of the combo's own edit and list, passed on in combo terms.
LRESULT on_child_notice(ComboState& combo, WPARAM id, LPARAM lParam) {
    // The notice code is in the high word of lParam, and wParam holds only the control id.
    const WORD code = HIWORD(static_cast<DWORD>(lParam));
    if (id == kComboEditId) {
        switch (code) {
        case EN_CHANGE: {
            // While updating_field is set, a change does not count as typing: the list is not
            // searched and the parent hears nothing.
            if (combo.updating_field) break;
            // The list follows what is typed.
            const std::string typed = window_text(combo.edit);
            // An empty prefix would match the first item, so empty text asks for no selection
            // instead.
            const LRESULT found = typed.empty() ? LB_ERR
                                                : SendMessage(combo.list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>(typed.c_str()));
            // A failed search gives LB_ERR, which is -1 and clears the selection. The message goes
            // straight to the list, because on_set_cur_sel would also refresh the field and
            // overwrite what is being typed.
            SendMessage(combo.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
            notify_parent(combo.hwnd, CBN_EDITCHANGE);
            break;
        }
        case EN_UPDATE:
            if (!combo.updating_field) notify_parent(combo.hwnd, CBN_EDITUPDATE);
            break;
        case EN_SETFOCUS:
            // The combo box and its edit count as one for the focus: the flag makes sure the
            // parent hears CBN_SETFOCUS once, however the focus moves between them.
            if (!combo.focused) {
                combo.focused = true;
                notify_parent(combo.hwnd, CBN_SETFOCUS);
            }
            break;
        case EN_KILLFOCUS: {
            const HWND now = GetFocus();
            // Focus that stays within the combo box, on its own window or its list, is no loss to
            // the parent.
            if (now == combo.hwnd || now == combo.list) break;
            // The list closes before the parent hears of the lost focus, so CBN_KILLFOCUS comes
            // last.
            if (combo.dropped) close_up(combo, true);
            combo.focused = false;
            notify_parent(combo.hwnd, CBN_KILLFOCUS);
            break;
        }
        }
        return 0;
    }
    switch (code) {
    case LBN_SELCHANGE:
        // The field is updated first, so a parent that reads the text on CBN_SELCHANGE gets the
        // new item.
        show_selection_in_field(combo);
        notify_parent(combo.hwnd, CBN_SELCHANGE);
        break;
    case LBN_DBLCLK: notify_parent(combo.hwnd, CBN_DBLCLK); break;
    case LBN_ERRSPACE: notify_parent(combo.hwnd, CBN_ERRSPACE); break;
    }
    return 0;
}

LRESULT on_set_focus(ComboState& combo) {
    if (has_edit(combo)) {
        // The edit takes the focus over, and its EN_SETFOCUS then sets focused and tells the
        // parent. The selection from 0 to 0xFFFF takes in the whole text, so typing replaces it.
        SetFocus(combo.edit);
        SendMessage(combo.edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        return 0;
    }
    if (!combo.focused) {
        combo.focused = true;
        notify_parent(combo.hwnd, CBN_SETFOCUS);
    }
    redraw_combo(combo);
    return 0;
}

LRESULT on_kill_focus(ComboState& combo, WPARAM next) {
    // on_set_focus has just handed the focus to the edit, so the combo box as a whole still has
    // it.
    if (has_edit(combo) && static_cast<HWND>(next) == combo.edit) return 0;
    if (combo.dropped) close_up(combo, true);
    if (combo.focused) {
        combo.focused = false;
        notify_parent(combo.hwnd, CBN_KILLFOCUS);
    }
    redraw_combo(combo);
    return 0;
}

LRESULT on_button_down(ComboState& combo, LPARAM lParam) {
    const POINT p = point_of(lParam);
    const bool on_button = contains(button_rect(combo), p);
    // Without an edit the whole field works as the button. With one, only the button opens the
    // list, and clicks on the text belong to the edit.
    const bool on_list_field = !has_edit(combo) && contains(field_rect(combo), p);
    if (!has_edit(combo) && GetFocus() != combo.hwnd) SetFocus(combo.hwnd);
    if (!drops_down(combo.hwnd) || !(on_button || on_list_field)) return 0;
    if (combo.dropped) close_up(combo, true);
    else drop_down(combo);
    return 0;
}

// A dropped list closes on Enter and Escape before the dialog sees them.
LRESULT dialog_code(const ComboState& combo, LPARAM lParam) {
    const LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // lParam is null when the question is not about a particular key, so msg is checked before it
    // is read.
    const bool closing_key = msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
    // DLGC_WANTMESSAGE claims the key, so Enter does not press the default button and Escape does
    // not cancel the dialog. With the list closed both keys are left to the dialog.
    return combo.dropped && closing_key ? code | DLGC_WANTMESSAGE : code;
}

// Keys of the combo, and those its edit passes on.
LRESULT on_key_down(ComboState& combo, WPARAM key) {
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (drops_down(combo.hwnd) && (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP)))) {
        if (combo.dropped) close_up(combo, true);
        else drop_down(combo);
        return 0;
    }
    // Enter and Escape are taken only while the list is down, and differ in what they pass to
    // close_up: true for Enter, false for Escape.
    if (combo.dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
        close_up(combo, key == VK_RETURN);
        return 0;
    }
    // In the extended interface Down opens a closed list; this comes before the selection keys
    // below, which would move the selection instead.
    if (combo.extended_ui && !combo.dropped && key == VK_DOWN && drops_down(combo.hwnd)) {
        drop_down(combo);
        return 0;
    }
    // Home and End move the caret when there is an edit, so they reach the list only without one.
    if (key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || ((key == VK_HOME || key == VK_END) && !has_edit(combo))) {
        // The list's state is read directly to learn whether anything is selected yet. An empty
        // list has nothing to move to, so the key is dropped.
        auto list = list_box_state(combo.list);
        if (!list || list->model.count() == 0) return 0;
        // With nothing selected yet, Down takes the first item.
        const bool none = list->model.current() < 0;
        if (none && (key == VK_DOWN || key == VK_NEXT)) user_select(*list, 0, false, false);
        else SendMessage(combo.list, WM_KEYDOWN, key, 0);
    }
    return 0;
}

LRESULT on_char(ComboState& combo, WPARAM character) {
    // Characters change the edit's text, and the list then follows through EN_CHANGE; without an
    // edit the list gets them directly.
    if (has_edit(combo)) return SendMessage(combo.edit, WM_CHAR, character, 0);
    return SendMessage(combo.list, WM_CHAR, character, 0);
}

// The field takes the height of the new font, as it took the system
// font's at creation; the box and its edit follow.
void fit_field_to_font(ComboState& combo) {
    const int field = line_height(combo.hwnd, combo.font) + kFieldExtra;
    // Owner-drawn items do not take their height from the font, so the field keeps its own, which
    // CB_SETITEMHEIGHT can set.
    if (field == combo.field_height || is_owner_draw(combo.list)) return;
    const RECT all = client_rect(combo.hwnd);
    combo.field_height = field;
    if (drops_down(combo.hwnd))
        SetWindowPos(combo.hwnd, 0, 0, 0, width(all), field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (has_edit(combo)) {
        const int button = drops_down(combo.hwnd) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        const int inset = drops_down(combo.hwnd) ? 1 : 0;
        // Repeats the layout of create_children, so the two must change together: one pixel in and
        // short of the button for a drop-down, the full width for a simple combo box.
        MoveWindow(combo.edit, inset, inset, width(all) - button - 2 * inset, field - 2 * inset, FALSE);
    }
    // A simple combo box keeps its total height, so the list gives up what the field gains: at 100
    // high, a field growing from 24 to 30 leaves the list 70, and never less than 0.
    if (!drops_down(combo.hwnd))
        MoveWindow(combo.list, 0, field, width(all), std::max(height(all) - field, 0), FALSE);
}

LRESULT on_set_font(ComboState& combo, WPARAM font, LPARAM redraw) {
    // Stored before fit_field_to_font, which measures the line height with it. The children are
    // moved there without repainting, so the redraw comes last.
    combo.font = static_cast<HFONT>(font);
    if (has_edit(combo)) SendMessage(combo.edit, WM_SETFONT, font, redraw);
    SendMessage(combo.list, WM_SETFONT, font, redraw);
    fit_field_to_font(combo);
    if (redraw) InvalidateRect(combo.hwnd, nullptr, TRUE);
    return 0;
}

LRESULT on_paint(const ComboState& combo) {
    PaintSession paint(combo.hwnd);
    if (paint.dc()) paint_combo(combo, paint.dc());
    return 0;
}

LRESULT on_item_height(ComboState& combo, UINT message, WPARAM index, LPARAM lParam) {
    // Index -1 means the selection field rather than an item. The cast to 16 bits makes 0xFFFF
    // count as -1 even where WPARAM is wider.
    if (static_cast<std::int16_t>(index) == -1) {
        if (message == CB_GETITEMHEIGHT) return combo.field_height;
        const int height = LOWORD(static_cast<DWORD>(lParam));
        // Only heights from 1 to kMaxItemHeight are taken; on any other the field stays as it is.
        if (height <= 0 || height > kMaxItemHeight) return CB_ERR;
        combo.field_height = height;
        InvalidateRect(combo.hwnd, nullptr, TRUE);
        return CB_OKAY;
    }
    return to_list(combo, message == CB_GETITEMHEIGHT ? LB_GETITEMHEIGHT : LB_SETITEMHEIGHT, index, lParam);
}

}  // namespace

std::shared_ptr<ComboState> combo_state(HWND hwnd) { return combos().of(hwnd); }

LRESULT CALLBACK combo_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return on_create(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto combo = combos().of(hwnd);
    if (!combo) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    // WM_DESTROY comes before WM_NCDESTROY, so the state is still attached and on_destroy can find
    // the popup list.
    case WM_DESTROY: return on_destroy(*combo);
    // Breaks rather than returns so that DefWindowProc finishes the message; the local shared
    // pointer keeps the state alive until then.
    case WM_NCDESTROY: combos().detach(hwnd); break;
    case WM_PAINT: return on_paint(*combo);
    case WM_ERASEBKGND: return TRUE;
    case WM_COMMAND: return on_child_notice(*combo, wParam, lParam);
    case WM_SETFOCUS: return on_set_focus(*combo);
    case WM_KILLFOCUS: return on_kill_focus(*combo, wParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return on_button_down(*combo, lParam);
    case WM_KEYDOWN: return on_key_down(*combo, wParam);
    case WM_CHAR: return on_char(*combo, wParam);
    case WM_SETFONT: return on_set_font(*combo, wParam, lParam);
    case WM_GETFONT: return combo->font;
    case WM_ENABLE:
        // The edit may be absent, but the list is there in any combo box whose creation succeeded,
        // so it needs no check.
        if (combo->edit) EnableWindow(combo->edit, wParam != 0);
        EnableWindow(combo->list, wParam != 0);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE: return dialog_code(*combo, lParam);
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return on_get_text(*combo, message, wParam, lParam);
    case WM_SETTEXT: return on_set_text(*combo, lParam);
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    // Without an edit there is no text to cut or paste, and the answer is 0.
    case WM_CLEAR: return combo->edit ? SendMessage(combo->edit, message, wParam, lParam) : 0;
    case CB_ADDSTRING: return to_list(*combo, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING: return to_list(*combo, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING: return on_delete_string(*combo, wParam);
    case CB_RESETCONTENT: return on_reset_content(*combo);
    case CB_GETCOUNT: return to_list(*combo, LB_GETCOUNT, 0, 0);
    case CB_GETLBTEXT: return to_list(*combo, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN: return to_list(*combo, LB_GETTEXTLEN, wParam, lParam);
    case CB_SETCURSEL: return on_set_cur_sel(*combo, wParam);
    case CB_GETCURSEL: return to_list(*combo, LB_GETCURSEL, 0, 0);
    case CB_FINDSTRING: return to_list(*combo, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT: return to_list(*combo, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SELECTSTRING: return on_select_string(*combo, wParam, lParam);
    case CB_SETITEMDATA: return to_list(*combo, LB_SETITEMDATA, wParam, lParam);
    case CB_GETITEMDATA: return to_list(*combo, LB_GETITEMDATA, wParam, lParam);
    case CB_DIR: return list_directory(combo->list, wParam, reinterpret_cast<LPCSTR>(lParam), LB_ADDSTRING);
    case CB_SHOWDROPDOWN: return on_show_drop_down(*combo, wParam);
    case CB_GETDROPPEDSTATE: return combo->dropped;
    case CB_GETDROPPEDCONTROLRECT: return on_get_dropped_rect(*combo, lParam);
    case CB_LIMITTEXT: return on_limit_text(*combo, wParam);
    case CB_GETEDITSEL:
    case CB_SETEDITSEL: return on_edit_sel(*combo, message, lParam);
    case CB_SETEXTENDEDUI: combo->extended_ui = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return combo->extended_ui;
    case CB_SETITEMHEIGHT:
    case CB_GETITEMHEIGHT: return on_item_height(*combo, message, wParam, lParam);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace plat::controls
