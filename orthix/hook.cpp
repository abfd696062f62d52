// The window-procedure hook on the word processor's task: the speller
// fills its placeholders as a popup opens and restores them as it closes.
#include "lookup.h"
#include "placeholders.h"
#include "speller_state.h"
#include "win16/win16.h"

namespace {

constexpr UINT kMenuSelect = 0x011F;    // WM_MENUSELECT
constexpr UINT kPopupOpening = 0x0117;  // WM_INITMENUPOPUP
constexpr WORD kMenuClosedFlags = 0xFFFF;

void on_message(const CWPSTRUCT& message) {
    orthix::SpellerState& s = orthix::state();
    if (message.hwnd != s.word_window) return;
    if (message.message == kMenuSelect && LOWORD(static_cast<DWORD>(message.lParam)) == kMenuClosedFlags &&
        HIWORD(static_cast<DWORD>(message.lParam)) == 0 && s.open_menu != 0) {
        const HMENU closed = s.open_menu;
        s.open_menu = 0;
        orthix::restore_placeholders(closed);
    } else if (message.message == kPopupOpening) {
        const HMENU popup = message.wParam;
        if (!orthix::holds_first_placeholder(popup)) return;
        s.open_menu = popup;
        orthix::look_up_word_at_insertion_point();
        orthix::show_suggestions(popup);
    }
}

}  // namespace

extern "C" LRESULT CALLBACK VELMHOOKPROC(int code, WPARAM wparam, LPARAM lparam) {
    if (code >= 0 && lparam != 0) on_message(*reinterpret_cast<const CWPSTRUCT*>(lparam));
    return CallNextHookEx(orthix::state().hook, code, wparam, lparam);
}
