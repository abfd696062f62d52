// The look: a dialog subclassed so that its face, labels and buttons sit
// on the button-face grey. Edits and lists keep their window colour.
#include <map>

#include "../user/dialogs/per_boot.h"
#include "registrations.h"

namespace plat::ctl3d {

namespace {

struct LookState {
    std::map<HWND, FARPROC> previous;  // the procedure each dialog had
    HBRUSH face = 0;
};

LookState& looks() { return user::per_boot<LookState>(); }

// Message boxes keep the system's own look, so that every box looks the
// same whichever program puts it up.
bool takes_face(WORD kind) { return kind == CTLCOLOR_DLG || kind == CTLCOLOR_STATIC || kind == CTLCOLOR_BTN; }

LRESULT CALLBACK look_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& previous = looks().previous;
    auto it = previous.find(dialog);
    if (it == previous.end()) return DefWindowProc(dialog, message, wParam, lParam);
    const FARPROC original = it->second;
    switch (message) {
    case WM_CTLCOLOR: {
        const LRESULT asked = CallWindowProc(original, dialog, message, wParam, lParam);
        const WORD kind = HIWORD(static_cast<DWORD>(lParam));
        if (asked || !takes_face(kind)) return asked;
        const auto dc = static_cast<HDC>(wParam);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        return face_brush();
    }
    case WM_NCDESTROY:
        previous.erase(it);
        SetWindowLong(dialog, GWL_WNDPROC, static_cast<LONG>(original));
        return CallWindowProc(original, dialog, message, wParam, lParam);
    }
    return CallWindowProc(original, dialog, message, wParam, lParam);
}

}  // namespace

bool has_look(HWND dialog) { return looks().previous.count(dialog) != 0; }

bool give_look(HWND dialog) {
    if (!IsWindow(dialog) || has_look(dialog)) return false;
    const LONG old = SetWindowLong(dialog, GWL_WNDPROC, static_cast<LONG>(MakeProcInstance(look_proc, 0)));
    if (!old) return false;
    looks().previous[dialog] = static_cast<FARPROC>(old);
    return true;
}

HBRUSH face_brush() {
    LookState& state = looks();
    if (!state.face) state.face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    return state.face;
}

void renew_face_brush() {
    LookState& state = looks();
    if (state.face) DeleteObject(state.face);
    state.face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    for (const auto& [dialog, proc] : state.previous) InvalidateRect(dialog, nullptr, TRUE);
}

}  // namespace plat::ctl3d
