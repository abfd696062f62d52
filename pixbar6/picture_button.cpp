// The picture button's window procedure: its text, its inner button and the
// commands that come from it.
#include "picture_button.h"

#include "control_message.h"
#include "control_record.h"
#include "picture_button_paint.h"

namespace pixbar6 {

namespace {

constexpr int kTextRoom = 257;  // at most 256 characters
constexpr LPARAM kSelfClickPoint = MAKELPARAM(5, 5);

// Ends the part of the text at `part` at its comma; the next part follows.
char* next_part(char* part) {
    while (*part != '\0' && *part != ',') ++part;
    if (*part == ',') *part++ = '\0';
    return part;
}

// Loads the icons the window text names, from the module that made the button.
void take_text(HWND window, PictureButtonRecord& b) {
    char text[kTextRoom] = "";
    GetWindowText(window, text, sizeof text);
    char* pressed = next_part(text);
    char* label = next_part(pressed);
    b.label_offset = static_cast<WORD>(label - text);
    const auto instance = static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE));
    b.icon = LoadIcon(instance, text);
    b.pressed_icon = *pressed != '\0' ? LoadIcon(instance, pressed) : b.icon;
}

LRESULT on_create(HWND window, PictureButtonRecord& b, const CREATESTRUCT& create) {
    share_button_pens();
    b.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    take_text(window, b);
    const DWORD style = (static_cast<DWORD>(create.style) & ~0xFu) | BS_OWNERDRAW;
    b.inner = CreateWindow("button", "", style, 0, 0, create.cx, create.cy, window, create.hMenu,
                           create.hInstance, nullptr);
    if (b.inner == 0) return -1;
    // The click this makes is the button's own, not the user's.
    PostMessage(b.inner, WM_LBUTTONDOWN, MK_LBUTTON, kSelfClickPoint);
    PostMessage(b.inner, WM_LBUTTONUP, 0, kSelfClickPoint);
    b.swallow_command = 1;
    return 0;
}

LRESULT on_command(HWND window, PictureButtonRecord& b, WPARAM id, LPARAM lparam) {
    if (b.swallow_command) {
        b.swallow_command = 0;
        return 0;
    }
    if (LOWORD(static_cast<DWORD>(lparam)) == 0) return 0;
    return SendMessage(GetParent(window), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(window)),
                       MAKELPARAM(window, HIWORD(static_cast<DWORD>(lparam))));
}

LRESULT on_set_text(HWND window, PictureButtonRecord& b, WPARAM wparam, LPARAM lparam) {
    const LRESULT result = DefWindowProc(window, WM_SETTEXT, wparam, lparam);
    take_text(window, b);
    InvalidateRect(b.inner, nullptr, TRUE);
    return result;
}

LRESULT on_enable(PictureButtonRecord& b, BOOL enabled) {
    EnableWindow(b.inner, enabled);
    InvalidateRect(b.inner, nullptr, TRUE);
    return 0;
}

LRESULT on_set_font(PictureButtonRecord& b, HFONT font, BOOL redraw) {
    const HFONT previous = b.font;
    b.font = font;
    if (redraw) InvalidateRect(b.inner, nullptr, TRUE);
    return previous;
}

LRESULT picture_button_message(HWND window, PictureButtonRecord& b, UINT message, WPARAM wparam, LPARAM lparam) {
    // The button messages (BM_SETSTATE and the like) are the inner button's.
    if (message >= WM_USER && message < kControlMessage) return SendMessage(b.inner, message, wparam, lparam);
    switch (message) {
    case WM_CREATE: return on_create(window, b, *reinterpret_cast<const CREATESTRUCT*>(lparam));
    case WM_DESTROY: release_button_pens(); return 0;
    case WM_COMMAND: return on_command(window, b, wparam, lparam);
    case WM_DRAWITEM: return draw_picture_button(window, b, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    case WM_SETFOCUS: SetFocus(b.inner); return 0;
    case WM_SETTEXT: return on_set_text(window, b, wparam, lparam);
    case WM_ENABLE: return on_enable(b, static_cast<BOOL>(wparam));
    case WM_SETFONT: return on_set_font(b, static_cast<HFONT>(wparam), static_cast<BOOL>(lparam));
    case WM_GETFONT: return b.font;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

}  // namespace pixbar6

extern "C" LRESULT CALLBACK PICBUTTONWNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    using namespace pixbar6;
    return control_procedure<PictureButtonRecord>(window, message, wparam, lparam, picture_button_message);
}
