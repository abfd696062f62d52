// The STATIC class: text, icons, and filled or framed rectangles.
#include <cstdlib>

#include "control_support.h"

namespace plat::controls {

namespace {

// One record per control, made in on_create and dropped at WM_NCDESTROY. The icon and font are
// borrowed handles: nothing here destroys them.
struct StaticState {
    HWND hwnd = 0;
    HICON icon = 0;
    HFONT font = 0;
};

StateTable<StaticState>& statics() { return states<StaticState>(); }

// The kind is one value within the masked bits, not a set of flags, so it is compared whole. It is
// read from the style at each use rather than kept in StaticState.
DWORD static_type(HWND hwnd) { return style_of(hwnd) & kKindMask; }

// "#12" names resource 12, as in resource scripts.
LPCSTR resource_name(LPCSTR text) {
    // Null, integer ids and names without "#" go back unchanged. The integer test must come before
    // text[0], because an id is not an address that can be read.
    if (!text || IS_INTRESOURCE(text) || text[0] != '#') return text;
    char* end = nullptr;
    const long number = std::strtol(text + 1, &end, 10);
    // "#" alone, "#12a", "#0" and "#70000" are not valid numbers here and go on as ordinary string
    // names.
    if (end == text + 1 || *end != '\0' || number <= 0 || number > 0xFFFF) return text;
    return MAKEINTRESOURCE(static_cast<WORD>(number));
}

void fit_to_icon(HWND hwnd) {
    SetWindowPos(hwnd, 0, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Only an SS_ICON control takes its title as the name of an icon. The state is attached for the
// other kinds as well, since static_proc needs it for fonts and painting.
LRESULT on_create(HWND hwnd, const CREATESTRUCT* create) {
    auto state = statics().attach(hwnd, std::make_shared<StaticState>(StaticState{.hwnd = hwnd}));
    if ((static_cast<DWORD>(create->style) & kKindMask) == SS_ICON) {
        LPCSTR name = resource_name(create->lpszName);
        // A null or empty title leaves the icon at 0, and the control then keeps the size it was
        // created with until STM_SETICON brings an icon.
        if (name && (IS_INTRESOURCE(name) || name[0] != '\0')) state->icon = LoadIcon(create->hInstance, name);
        if (state->icon) fit_to_icon(hwnd);
    }
    return 0;
}

UINT text_format(DWORD style) {
    UINT format = DT_EXPANDTABS;
    switch (style & kKindMask) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    // Assigned, not added: this kind drops DT_EXPANDTABS and stays on one line, while the other
    // kinds keep the tabs flag.
    case SS_SIMPLE: format = DT_SINGLELINE | DT_LEFT; break;
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
    }
    // Added after the switch so that it also holds for SS_SIMPLE, which replaces the flags.
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    return format;
}

void paint_text(HWND hwnd, HDC dc, const StaticState& state) {
    RECT all = client_rect(hwnd);
    HBRUSH background = ask_colors(hwnd, dc, CTLCOLOR_STATIC);
    FillRect(dc, &all, background);
    SelectedObject font(dc, font_or_system(state.font));
    SetBkMode(dc, TRANSPARENT);
    // This must follow ask_colors, so that a disabled control is gray whatever text color was set
    // on the device context there.
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const std::string text = window_text(hwnd);
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &all, text_format(style_of(hwnd)));
}

void paint_icon(HWND hwnd, HDC dc, const StaticState& state) {
    const RECT all = client_rect(hwnd);
    HBRUSH background = ask_colors(hwnd, dc, CTLCOLOR_STATIC);
    FillRect(dc, &all, background);
    if (state.icon) DrawIcon(dc, 0, 0, state.icon);
}

// Maps the kinds to system colors, so black, gray and white follow the user's color scheme. The
// two white kinds reach the final return.
int shape_color(DWORD type) {
    switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return COLOR_BACKGROUND;
    }
    return COLOR_WINDOW;
}

void paint_shape(HWND hwnd, HDC dc, DWORD type) {
    const RECT all = client_rect(hwnd);
    // The three rectangle kinds are filled; whatever else arrives is framed. on_paint passes in
    // just the six shape kinds, so the else branch means a frame kind.
    if (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT) fill(dc, all, shape_color(type));
    else frame(dc, all, shape_color(type));
}

LRESULT on_paint(HWND hwnd, const StaticState& state) {
    // The paint session is opened before the kind is looked at, so SS_USERITEM goes through it
    // too, although it draws nothing.
    PaintSession paint(hwnd);
    if (!paint.dc()) return 0;
    const DWORD type = static_type(hwnd);
    switch (type) {
    case SS_ICON: paint_icon(hwnd, paint.dc(), state); break;
    case SS_BLACKRECT: case SS_GRAYRECT: case SS_WHITERECT:
    case SS_BLACKFRAME: case SS_GRAYFRAME: case SS_WHITEFRAME: paint_shape(hwnd, paint.dc(), type); break;
    case SS_USERITEM: break;
    default: paint_text(hwnd, paint.dc(), state); break;
    }
    return 0;
}

// Hands back the previous icon without destroying it. Icon 0 clears the picture but leaves the
// control's size alone; another icon resizes an SS_ICON control to the system icon size.
LRESULT on_set_icon(HWND hwnd, StaticState& state, WPARAM icon) {
    const HICON old = state.icon;
    state.icon = static_cast<HICON>(icon);
    if (state.icon && static_type(hwnd) == SS_ICON) fit_to_icon(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    return old;
}

LRESULT on_set_font(HWND hwnd, StaticState& state, WPARAM font, LPARAM redraw_now) {
    state.font = static_cast<HFONT>(font);
    if (redraw_now) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT on_set_text(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The default procedure stores the text, and paint_text reads it back from the window, so the
    // store comes before the repaint is asked for.
    const LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
    InvalidateRect(hwnd, nullptr, TRUE);
    return result;
}

}  // namespace

// WM_CREATE is handled ahead of the lookup because it makes the state. Messages that arrive before
// it, such as WM_NCCREATE, find no state and get the default handling.
LRESULT CALLBACK static_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return on_create(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto state = statics().of(hwnd);
    if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    // The local shared pointer keeps the state alive until this call returns, and the message
    // still goes on to DefWindowProc.
    case WM_NCDESTROY: statics().detach(hwnd); break;
    case WM_PAINT: return on_paint(hwnd, *state);
    // Reports the background as erased, since text and icon painting fill the client area
    // themselves; erasing first would only add flicker.
    case WM_ERASEBKGND: return TRUE;
    case WM_SETTEXT: return on_set_text(hwnd, wParam, lParam);
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETFONT: return on_set_font(hwnd, *state, wParam, lParam);
    case WM_GETFONT: return state->font;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case STM_SETICON: return on_set_icon(hwnd, *state, wParam);
    case STM_GETICON: return state->icon;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace plat::controls
