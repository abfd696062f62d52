/*
 * Runs the button window procedure. Each message arrives at button_proc, which finds the
 * ButtonState attached at WM_CREATE and passes it to a small handler. The mouse and keyboard
 * handlers share the pushed flag: a press sets it, and a release while it is still set goes on to
 * click, which updates the automatic checks and then sends BN_CLICKED to the parent. Push, check
 * and focus changes paint at once through redraw, while font, text and style changes wait for
 * WM_PAINT; both ways end in paint_button.
 */
#include "button.h"

namespace plat::controls {

namespace {

StateTable<ButtonState>& buttons() { return states<ButtonState>(); }

bool is_checkable(DWORD style) {
    const ButtonKind kind = button_kind(style);
    return kind == ButtonKind::CheckBox || kind == ButtonKind::Radio;
}

bool is_three_state(DWORD style) {
    const DWORD type = button_type(style);
    return type == BS_3STATE || type == BS_AUTO3STATE;
}

// Paints straight into a window DC, so the change shows without waiting for WM_PAINT. The action
// matters only to an owner-drawn button, whose parent receives it as itemAction.
void redraw(HWND hwnd, UINT action = ODA_DRAWENTIRE) {
    if (!IsWindowVisible(hwnd)) return;
    auto state = buttons().of(hwnd);
    if (!state) return;
    WindowDC dc(hwnd);
    if (dc.dc()) paint_button(hwnd, dc.dc(), *state, action);
}

// Unchecks the other radio buttons of the group: the siblings from the
// nearest WS_GROUP at or before this one up to the next WS_GROUP.
void uncheck_rest_of_group(HWND hwnd) {
    HWND first = hwnd;
    // A button that carries WS_GROUP itself is the start. With no WS_GROUP on the way back, the
    // group starts at the first sibling.
    while (!(style_of(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) break;
        first = previous;
    }
    for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        // The start may carry WS_GROUP too, so only a later one ends the group.
        if (sibling != first && (style_of(sibling) & WS_GROUP)) break;
        if (sibling == hwnd) continue;
        // The dialog code picks out radio buttons without looking at the window class, so check
        // boxes and other controls in the group keep their state.
        if (SendMessage(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessage(sibling, BM_SETCHECK, 0, 0);
    }
}

// The automatic forms change their own check before the parent hears.
void click(HWND hwnd, ButtonState& state) {
    const DWORD style = style_of(hwnd);
    // Types without a case here, such as BS_CHECKBOX and BS_RADIOBUTTON, keep their check: they
    // only notify, and the parent can answer with BM_SETCHECK.
    switch (button_type(style)) {
    case BS_AUTOCHECKBOX: SendMessage(hwnd, BM_SETCHECK, state.check ? 0 : 1, 0); break;
    // Cycles 0, 1, 2 and back: from the grey state, (2 + 1) % 3 gives 0.
    case BS_AUTO3STATE: SendMessage(hwnd, BM_SETCHECK, static_cast<WPARAM>((state.check + 1) % 3), 0); break;
    case BS_AUTORADIOBUTTON:
        SendMessage(hwnd, BM_SETCHECK, 1, 0);
        uncheck_rest_of_group(hwnd);
        break;
    }
    notify_parent(hwnd, BN_CLICKED);
}

void set_pushed(HWND hwnd, ButtonState& state, bool pushed) {
    // Mouse moves and repeated key-downs call this over and over; the early return saves a repaint
    // when nothing has changed.
    if (state.pushed == pushed) return;
    state.pushed = pushed;
    redraw(hwnd, ODA_SELECT);
}

LRESULT on_create(HWND hwnd) {
    buttons().attach(hwnd, std::make_shared<ButtonState>(ButtonState{.hwnd = hwnd}));
    return 0;
}

LRESULT on_button_down(HWND hwnd, ButtonState& state) {
    if (button_kind(style_of(hwnd)) == ButtonKind::GroupBox) return 0;
    if (GetFocus() != hwnd) SetFocus(hwnd);
    // Capture keeps the moves and the release coming here after the pointer leaves the button;
    // without it, a release elsewhere would leave tracking set.
    SetCapture(hwnd);
    state.tracking = true;
    set_pushed(hwnd, state, true);
    return 0;
}

// For the types that report double-clicks, the second press only notifies. It starts no tracking,
// so its release makes no second click. For other types it counts as an ordinary press, so quick
// clicking on a check box toggles it every time.
LRESULT on_double_click(HWND hwnd, ButtonState& state) {
    const DWORD type = button_type(style_of(hwnd));
    if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_OWNERDRAW || type == BS_USERBUTTON) {
        notify_parent(hwnd, BN_DOUBLECLICKED);
        return 0;
    }
    return on_button_down(hwnd, state);
}

LRESULT on_mouse_move(HWND hwnd, ButtonState& state, LPARAM lParam) {
    if (!state.tracking) return 0;
    // Dragging off the button lifts it and dragging back presses it again, so pushed tells
    // on_button_up whether the release lands on the button.
    set_pushed(hwnd, state, contains(client_rect(hwnd), point_of(lParam)));
    return 0;
}

LRESULT on_button_up(HWND hwnd, ButtonState& state) {
    if (!state.tracking) return 0;
    state.tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    if (!state.pushed) return 0;
    // The button is lifted before click, so it does not stay drawn pressed while the parent
    // handles the notice.
    set_pushed(hwnd, state, false);
    click(hwnd, state);
    return 0;
}

LRESULT on_key_down(HWND hwnd, ButtonState& state, WPARAM key) {
    if (key != VK_SPACE || button_kind(style_of(hwnd)) == ButtonKind::GroupBox) return 0;
    state.space_down = true;
    set_pushed(hwnd, state, true);
    return 0;
}

LRESULT on_key_up(HWND hwnd, ButtonState& state, WPARAM key) {
    // A release counts only if the space bar went down here and the focus has stayed since;
    // on_focus clears space_down when it leaves.
    if (key != VK_SPACE || !state.space_down) return 0;
    state.space_down = false;
    if (!state.pushed) return 0;
    set_pushed(hwnd, state, false);
    click(hwnd, state);
    return 0;
}

LRESULT on_focus(HWND hwnd, ButtonState& state, bool focused) {
    state.focused = focused;
    // Losing the focus cancels a press in progress: with all three flags cleared, a later
    // button-up or key-up makes no click. pushed is written directly because the redraw below
    // shows it anyway.
    if (!focused) {
        state.space_down = false;
        if (state.tracking && GetCapture() == hwnd) ReleaseCapture();
        state.tracking = false;
        state.pushed = false;
    }
    redraw(hwnd, ODA_FOCUS);
    return 0;
}

LRESULT on_set_check(HWND hwnd, ButtonState& state, WPARAM check) {
    const DWORD style = style_of(hwnd);
    if (!is_checkable(style)) return 0;
    // Values above 2 count as checked, and so does 2 on a box without a grey state: BM_SETCHECK
    // with 2 on a BS_CHECKBOX stores 1.
    UINT wanted = check > 2 ? 1 : check;
    if (wanted == 2 && !is_three_state(style)) wanted = 1;
    if (state.check == wanted) return 0;
    state.check = wanted;
    redraw(hwnd);
    return 0;
}

LRESULT on_get_state(const ButtonState& state) {
    // check is at most 2, so it stays in the two low bits below BST_PUSHED (4) and BST_FOCUS (8).
    // A checked button with the focus answers 1 | 8 = 9.
    return static_cast<LRESULT>(state.check | (state.pushed ? BST_PUSHED : 0) | (state.focused ? BST_FOCUS : 0));
}

LRESULT on_set_style(HWND hwnd, WPARAM style, LPARAM redraw_now) {
    // The button type and BS_ flags sit in the low word and are replaced; the WS_ styles in the
    // high word, such as WS_VISIBLE, are kept.
    set_style(hwnd, (style_of(hwnd) & 0xFFFF0000u) | style);
    if (redraw_now) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT dialog_code(HWND hwnd) {
    // The dialog manager reads these codes to find the default button and the radio buttons, and
    // uncheck_rest_of_group relies on the radio bit. Check boxes take the plain DLGC_BUTTON at the
    // end.
    switch (button_type(style_of(hwnd))) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_USERBUTTON:
    case BS_OWNERDRAW: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    }
    return DLGC_BUTTON;
}

LRESULT on_paint(HWND hwnd, const ButtonState& state) {
    PaintSession paint(hwnd);
    if (paint.dc()) paint_button(hwnd, paint.dc(), state, ODA_DRAWENTIRE);
    return 0;
}

LRESULT on_set_font(HWND hwnd, ButtonState& state, WPARAM font, LPARAM redraw_now) {
    state.font = static_cast<HFONT>(font);
    if (redraw_now) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT on_text_or_enable(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // DefWindowProc has to store the new text before the repaint, because painting reads it back
    // from the window. WM_ENABLE has nothing to store.
    const LRESULT result = message == WM_SETTEXT ? DefWindowProc(hwnd, message, wParam, lParam) : 0;
    InvalidateRect(hwnd, nullptr, TRUE);
    return result;
}

}  // namespace

ButtonKind button_kind(DWORD style) {
    // Types without a case, among them BS_PUSHBUTTON, BS_DEFPUSHBUTTON and BS_USERBUTTON, come out
    // as Push.
    switch (button_type(style)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return ButtonKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ButtonKind::Radio;
    case BS_GROUPBOX: return ButtonKind::GroupBox;
    case BS_OWNERDRAW: return ButtonKind::OwnerDraw;
    }
    return ButtonKind::Push;
}

LRESULT CALLBACK button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before the lookup because it creates the state; messages that come earlier, such as
    // WM_NCCREATE, find none and go to DefWindowProc.
    if (message == WM_CREATE) return on_create(hwnd);
    // This shared pointer keeps the state alive until the message is done, even if a parent's
    // handler destroys the button during a notice.
    auto state = buttons().of(hwnd);
    if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    // Breaks rather than returns, so DefWindowProc still gets the message.
    case WM_NCDESTROY: buttons().detach(hwnd); break;
    case WM_PAINT: return on_paint(hwnd, *state);
    case WM_ERASEBKGND: return TRUE;  // painting covers the whole button
    case WM_LBUTTONDOWN: return on_button_down(hwnd, *state);
    case WM_LBUTTONDBLCLK: return on_double_click(hwnd, *state);
    case WM_MOUSEMOVE: return on_mouse_move(hwnd, *state, lParam);
    case WM_LBUTTONUP: return on_button_up(hwnd, *state);
    case WM_KEYDOWN: return on_key_down(hwnd, *state, wParam);
    case WM_KEYUP: return on_key_up(hwnd, *state, wParam);
    case WM_SETFOCUS: return on_focus(hwnd, *state, true);
    case WM_KILLFOCUS: return on_focus(hwnd, *state, false);
    case WM_GETDLGCODE: return dialog_code(hwnd);
    case WM_NCHITTEST:
        // A group box frames other controls: the mouse reaches them through it.
        if (button_kind(style_of(hwnd)) == ButtonKind::GroupBox) return HTTRANSPARENT;
        break;
    case WM_SETFONT: return on_set_font(hwnd, *state, wParam, lParam);
    case WM_GETFONT: return state->font;
    case WM_SETTEXT:
    case WM_ENABLE: return on_text_or_enable(hwnd, message, wParam, lParam);
    case BM_GETCHECK: return is_checkable(style_of(hwnd)) ? state->check : 0;
    case BM_SETCHECK: return on_set_check(hwnd, *state, wParam);
    case BM_GETSTATE: return on_get_state(*state);
    case BM_SETSTATE: set_pushed(hwnd, *state, wParam != 0); return 0;
    case BM_SETSTYLE: return on_set_style(hwnd, wParam, lParam);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace plat::controls
