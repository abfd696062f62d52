/*
 * Decides where the dialog keyboard takes the focus and what choosing a control does. Most
 * functions take a fresh list of the dialog's direct children in window order, which is the order
 * of Tab, of groups and of mnemonics. What a control is comes from its WM_GETDLGCODE answer and
 * its style bits. Focus changes pass through focus_dialog_control, which also moves the default
 * button look and records the control for the modal loop.
 */
#include "navigation.h"

#include <cctype>
#include <string>
#include <vector>

#include "dialog_create.h"
#include "dialog_state.h"

namespace plat::user {

namespace {

constexpr DWORD kButtonTypeMask = 0x0F;
// Start 0 in the low word and end 32767 in the high word.
constexpr LPARAM kSelectAll = MAKELPARAM(0, 0x7FFF);

std::vector<HWND> children_of(HWND dialog) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    return children;
}

DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// A window not in the list gives list.size(), which callers use as "not found".
std::size_t index_of(const std::vector<HWND>& list, HWND hwnd) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == hwnd) return i;
    return list.size();
}

// The start (a WS_GROUP control or the first) of the group holding index i.
std::size_t group_start(const std::vector<HWND>& list, std::size_t i) {
    while (i > 0 && !(style_of(list[i]) & WS_GROUP)) --i;
    return i;
}

// One past the last control of the group that starts at `start`.
std::size_t group_end(const std::vector<HWND>& list, std::size_t start) {
    std::size_t i = start + 1;
    while (i < list.size() && !(style_of(list[i]) & WS_GROUP)) ++i;
    return i;
}

// "&&" is a literal ampersand and is stepped over, so "Save && &Quit" gives 'Q'. The letter comes
// back in upper case, and 0 means no mnemonic.
char mnemonic_of(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

std::string text_of(HWND hwnd) {
    const int length = GetWindowTextLength(hwnd);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(hwnd, text.data(), length + 1)));
    return text;
}

void set_button_style(HWND button, DWORD type) {
    const DWORD style = style_of(button);
    // A button that has the type already gets no message, which spares a redraw.
    if ((style & kButtonTypeMask) == type) return;
    SendMessage(button, BM_SETSTYLE, static_cast<WPARAM>((style & ~kButtonTypeMask) | type), TRUE);
}

}  // namespace

// The focus can sit deeper than a control, as in the edit inside a combo box, so this climbs to
// the dialog's direct child. The IsChild test guarantees that the climb meets the dialog; the
// dialog itself gives 0.
HWND dialog_child_of(HWND dialog, HWND window) {
    if (!window || !IsChild(dialog, window)) return 0;
    while (GetParent(window) != dialog) window = GetParent(window);
    return window;
}

// The control's own style decides, so that a dialog still hidden (in
// WM_INITDIALOG) has reachable controls.
bool reachable(HWND control) {
    const DWORD style = style_of(control);
    return IsWindow(control) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

LRESULT dialog_code_of(HWND control, MSG* msg) {
    return SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg));
}

bool is_push_button(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

// An id recorded for the dialog wins over the look of the buttons, because that look moves with
// the focus.
WORD default_button_id(HWND dialog) {
    auto info = dialog_info(dialog);
    if (info && info->default_id) return info->default_id;
    for (HWND c : children_of(dialog))
        if (dialog_code_of(c) & DLGC_DEFPUSHBUTTON) return static_cast<WORD>(GetDlgCtrlID(c));
    return 0;
}

void follow_focus_with_default(HWND dialog, HWND control) {
    // Read before any style changes: afterwards the focused button would itself look like the
    // default. If OK is the default and the focus goes to Help, Help takes the heavy border; when
    // the focus moves on to an edit, OK gets it back.
    const WORD default_id = default_button_id(dialog);
    const bool focus_on_push = control && is_push_button(dialog_code_of(control));
    const HWND wanted = focus_on_push ? control : GetDlgItem(dialog, default_id);
    for (HWND c : children_of(dialog)) {
        const LRESULT code = dialog_code_of(c);
        if (!is_push_button(code)) continue;
        if (c == wanted) set_button_style(c, BS_DEFPUSHBUTTON);
        else if (code & DLGC_DEFPUSHBUTTON) set_button_style(c, BS_PUSHBUTTON);
    }
    // A default that moves with the focus keeps the dialog's own choice.
    auto info = dialog_info(dialog);
    if (info && !info->default_id) info->default_id = default_id;
}

void focus_dialog_control(HWND dialog, HWND control) {
    if (!control || !IsWindow(control)) return;
    const LRESULT code = dialog_code_of(control);
    SetFocus(control);
    if (code & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, kSelectAll);
    follow_focus_with_default(dialog, control);
    if (auto info = dialog_info(dialog)) info->saved_focus = control;
}

// Changes the state of the automatic button types and then reports BN_CLICKED. Other types only
// report, and their state is left to the dialog procedure. The button must be a direct child of
// the dialog, since its group is found through the child list.
void press_button(HWND dialog, HWND button) {
    const DWORD type = style_of(button) & kButtonTypeMask;
    switch (type) {
    case BS_AUTOCHECKBOX:
        SendMessage(button, BM_SETCHECK, SendMessage(button, BM_GETCHECK, 0, 0) ? 0 : 1, 0);
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2 and back to 0.
        SendMessage(button, BM_SETCHECK, static_cast<WPARAM>((SendMessage(button, BM_GETCHECK, 0, 0) + 1) % 3), 0);
        break;
    case BS_AUTORADIOBUTTON: {
        const std::vector<HWND> list = children_of(dialog);
        const std::size_t start = group_start(list, index_of(list, button));
        // The other radio buttons of the group are cleared before this one is set, so two are not
        // checked at once.
        for (std::size_t i = start; i < group_end(list, start) && i < list.size(); ++i)
            if (list[i] != button && (dialog_code_of(list[i]) & DLGC_RADIOBUTTON))
                SendMessage(list[i], BM_SETCHECK, 0, 0);
        SendMessage(button, BM_SETCHECK, 1, 0);
        break;
    }
    }
    const WORD id = static_cast<WORD>(GetDlgCtrlID(button));
    SendMessage(dialog, WM_COMMAND, id, MAKELPARAM(button, BN_CLICKED));
}

// Returns the matches in the order in which they should be tried, beginning after `from` and
// ending with `from` itself.
std::vector<HWND> controls_with_mnemonic(HWND dialog, HWND from, char key) {
    std::vector<HWND> found;
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    if (!wanted) return found;
    const std::vector<HWND> list = children_of(dialog);
    const std::size_t start = index_of(list, from);
    for (std::size_t step = 1; step <= list.size(); ++step) {
        // With four children and `from` at 1, the order is 2, 3, 0, 1. If `from` is not a child,
        // it is 0, 1, 2, 3.
        const HWND c = list[(start == list.size() ? step - 1 : start + step) % list.size()];
        if (!reachable(c)) continue;
        const LRESULT code = dialog_code_of(c);
        // Only labels and buttons show a mnemonic; an ampersand in an edit's text is just content.
        const bool has_text = (code & (DLGC_STATIC | DLGC_BUTTON)) != 0;
        if (!has_text) continue;
        // A label with SS_NOPREFIX draws its ampersands as they are, so they mark no letter.
        if ((code & DLGC_STATIC) && (style_of(c) & SS_NOPREFIX) && !(code & DLGC_BUTTON)) continue;
        if (mnemonic_of(text_of(c)) == wanted) found.push_back(c);
    }
    return found;
}

void choose_by_mnemonic(HWND dialog, HWND control, bool shared) {
    const LRESULT code = dialog_code_of(control);
    if (code & DLGC_STATIC) {
        // A label hands the focus to the control that follows it.
        const std::vector<HWND> list = children_of(dialog);
        // Further labels and hidden or disabled controls are passed over. If nothing suitable
        // follows, the key has no effect.
        for (std::size_t i = index_of(list, control) + 1; i < list.size(); ++i) {
            if (!reachable(list[i]) || (dialog_code_of(list[i]) & DLGC_STATIC)) continue;
            focus_dialog_control(dialog, list[i]);
            return;
        }
        return;
    }
    // A letter shared by several controls moves the focus without pressing, so the user can step
    // to the one meant.
    if (shared) {
        focus_dialog_control(dialog, control);
        return;
    }
    // A push button is pressed without taking the focus, while check boxes and radio buttons take
    // it and are then pressed.
    if (is_push_button(code)) {
        press_button(dialog, control);
        return;
    }
    focus_dialog_control(dialog, control);
    if (code & DLGC_BUTTON) press_button(dialog, control);
}

}  // namespace plat::user

// Wraps around the dialog's direct children and tries `control` itself last. When no tab stop is
// reachable, `control` comes back as passed, even if it is 0.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    using namespace plat::user;
    const std::vector<HWND> list = children_of(dialog);
    if (list.empty()) return 0;
    const std::size_t n = list.size();
    std::size_t at = index_of(list, control);
    if (at == n) at = previous ? 0 : n - 1;  // start so that the first step lands on an end
    for (std::size_t step = 1; step <= n; ++step) {
        // Adding n before subtracting keeps the unsigned index from going below zero: at 0 of 5,
        // one step back is 4.
        const std::size_t i = previous ? (at + n - step) % n : (at + step) % n;
        if ((style_of(list[i]) & WS_TABSTOP) && reachable(list[i])) return list[i];
    }
    return control;
}

// WS_TABSTOP plays no part here. Returns 0 when `control` is not a direct child, and `control`
// itself when the group has no other reachable member.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    using namespace plat::user;
    const std::vector<HWND> list = children_of(dialog);
    const std::size_t at = index_of(list, control);
    if (at == list.size()) return 0;
    const std::size_t start = group_start(list, at);
    const std::size_t end = group_end(list, start);
    const std::size_t size = end - start;
    for (std::size_t step = 1; step < size; ++step) {
        const std::size_t offset = at - start;
        // Positions wrap inside the group: for a group at 3 to 5, going back from 3 gives offset
        // (0 + 3 - 1) % 3 = 2, which is index 5.
        const std::size_t i = start + (previous ? (offset + size - step) % size : (offset + step) % size);
        if (reachable(list[i])) return list[i];
    }
    return control;
}
