// The one-time set-up: learn the name the word processor gives separators,
// put the speller's items into the shortcut menus, and remember it is done.
#include "menu_items.h"
#include "settings.h"
#include "speller_state.h"
#include "win16/win16.h"
#include "word_calls.h"

namespace {

constexpr WORD kNameRoom = 255;
constexpr int kSeparatorSearchDepth = 11;  // positions 0 to 10 of the first menu
constexpr short kDocumentMenus = 0;

// The separator name: the text the word processor reports for the first
// separator in the popup of the first menu of its menu bar.
void learn_separator_name() {
    orthix::SpellerState& s = orthix::state();
    const std::string first_menu = orthix::menu_name(1, kNameRoom);
    const HMENU bar = GetMenu(s.word_window);
    for (int position = 0; position < GetMenuItemCount(bar); ++position) {
        char text[kNameRoom + 1] = "";
        GetMenuString(bar, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        if (lstrcmpi(text, first_menu.c_str()) != 0) continue;
        const HMENU popup = GetSubMenu(bar, position);
        const int depth = std::min(GetMenuItemCount(popup), kSeparatorSearchDepth);
        for (int item = 0; item < depth; ++item) {
            if (!(GetMenuState(popup, static_cast<UINT>(item), MF_BYPOSITION) & MF_SEPARATOR)) continue;
            s.separator = orthix::menu_item_text(first_menu, kDocumentMenus, static_cast<short>(item + 1), kNameRoom)
                              .substr(0, orthix::kSeparatorRoom - 1);
            return;
        }
        return;
    }
}

void initialize(HWND dialog) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
    learn_separator_name();
    orthix::reinstall_items();
    orthix::write_separator_setting();
    EndDialog(dialog, 1);
}

}  // namespace

extern "C" BOOL CALLBACK INSTALLDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_INITDIALOG) return FALSE;
    initialize(dialog);
    return TRUE;
}

extern "C" BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (wparam == IDOK || wparam == IDCANCEL) {
            EndDialog(dialog, wparam);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
