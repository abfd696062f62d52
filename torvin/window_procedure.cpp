// TORVINWNDPROC: Word's main window's messages pass through here; the
// menu messages are the add-in's work, WM_CLOSE is handed to the
// unloader, everything else goes on to the procedure it replaced.
#include "window_procedure.h"

#include "library_state.h"
#include "menu_actions.h"
#include "menu_customiser.h"
#include "state_records.h"
#include "takeover.h"
#include "unload_protocol.h"
#include "win16/win16.h"

namespace torvin {

namespace {

// The module name the library holds itself by.
constexpr const char* kModuleName = "TORVIN";
// LoadLibrary answers the load errors below this value.
constexpr HINSTANCE kLastLoadError = 32;

LRESULT pass_on(FARPROC previous, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (previous == 0) return DefWindowProc(window, message, wparam, lparam);
    return CallWindowProc(previous, window, message, wparam, lparam);
}

// Word closes once its window has its own procedure again (the unloader
// restores it and closes Word). Without the unloader the window is given
// back here and the request comes again, so that Word can always close,
// and never from inside this library's code.
LRESULT on_close(HWND window) {
    if (const HWND unloader = unloader_window()) {
        PostMessage(unloader, unloadtv::WM_UNLOAD_CLOSEWORD, window, 0);
        return 0;
    }
    give_back(window);
    PostMessage(window, WM_CLOSE, 0, 0);
    return 0;
}

// The window's system menu is not one of Word's menus: a definition of
// Word's "&Close" would grey its Close (and Alt+F4), and a picture set there
// could not be taken off at removal, whose records name places on the menu
// bar.
LRESULT on_init_menu_popup(FARPROC previous, HWND window, WPARAM wparam, LPARAM lparam) {
    const LRESULT answer = pass_on(previous, window, WM_INITMENUPOPUP, wparam, lparam);
    if (HIWORD(static_cast<DWORD>(lparam)) == 0)
        customise_menu(window, static_cast<HMENU>(wparam), LOWORD(static_cast<DWORD>(lparam)));
    return answer;
}

}  // namespace

FARPROC own_window_procedure() { return MakeProcInstance(TORVINWNDPROC, state().instance); }

ProcedureHold::ProcedureHold(HWND window) : window_(window) {
    LibraryState& s = state();
    if (s.procedures_running++ > 0 || s.instance == 0) return;
    const HINSTANCE held = LoadLibrary(kModuleName);
    s.held_by_procedures = held > kLastLoadError ? held : HINSTANCE{0};
}

ProcedureHold::~ProcedureHold() {
    LibraryState& s = state();
    if (--s.procedures_running > 0 || s.held_by_procedures == 0) return;
    const HINSTANCE held = s.held_by_procedures;
    s.held_by_procedures = 0;
    if (GetModuleUsage(held) > 1) {
        FreeLibrary(held);
        return;
    }
    // Everyone else let go while the call ran: the unloader frees the
    // library once this call has returned. Without it the library stays
    // until the system ends, which is safe.
    if (const HWND unloader = unloader_window())
        PostMessage(unloader, unloadtv::WM_UNLOAD_RELEASE, window_, unloadtv::kHandedOverHold);
}

}  // namespace torvin

extern "C" LRESULT CALLBACK TORVINWNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    using namespace torvin;
    const ProcedureHold hold(window);
    const FARPROC previous = previous_procedure(window);
    switch (message) {
    case WM_CLOSE: return on_close(window);
    case WM_INITMENUPOPUP: return on_init_menu_popup(previous, window, wparam, lparam);
    case WM_MENUSELECT:
        remember_highlighted_item(static_cast<UINT>(wparam), LOWORD(static_cast<DWORD>(lparam)),
                                  static_cast<HMENU>(HIWORD(static_cast<DWORD>(lparam))));
        break;
    case WM_COMMAND:
        if (carry_out_action(window, static_cast<UINT>(wparam))) return 0;
        break;
    }
    return pass_on(previous, window, message, wparam, lparam);
}
