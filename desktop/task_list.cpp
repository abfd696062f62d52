/*
 * Lets the user pick a window from a modal list, then switches to it, asks it to close or arranges
 * the icons. show_task_list clears the shared Choice and runs the dialog; fill_list enters the
 * titles with their window handles, and command records the action and the window in Choice before
 * it ends the dialog. Back in show_task_list, the recorded action is carried out.
 */
#include "task_list.h"

#include <string>

#include "platform/resource_formats.h"
#include "template_dialog.h"

namespace velm::desktop {

namespace {

constexpr WORD kWindowList = 100;
constexpr WORD kSwitchTo = 101;
constexpr WORD kEndTask = 102;
constexpr WORD kArrangeIcons = 103;
constexpr int kTitleRoom = 80;
constexpr const char* kCaption = "Task List";

// What the user chose, done once the list has gone; one list shows at a time.
struct Choice {
    WORD action = IDCANCEL;
    HWND window = 0;
};

Choice& choice_made() {
    static Choice choice;
    return choice;
}

// LBS_NOTIFY makes the list box send the LBN_DBLCLK that command waits for. LBS_SORT is left out,
// so the titles keep the front-to-back order in which fill_list adds them.
plat::TemplateDialog task_list_template() {
    using plat::res::kClassButton, plat::res::kClassListBox;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const DWORD button = child | WS_TABSTOP;
    return {DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 184, 104, kCaption, 8, "MS Sans Serif",
            {
                {6, 6, 172, 56, kWindowList, child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, kClassListBox, ""},
                {6, 66, 54, 14, kSwitchTo, button | WS_GROUP | BS_DEFPUSHBUTTON, kClassButton, "&Switch To"},
                {65, 66, 54, 14, kEndTask, button | BS_PUSHBUTTON, kClassButton, "&End Task"},
                {124, 66, 54, 14, IDCANCEL, button | BS_PUSHBUTTON, kClassButton, "Cancel"},
                {6, 86, 72, 14, kArrangeIcons, button | BS_PUSHBUTTON, kClassButton, "&Arrange Icons"},
            }};
}

std::string title_of(HWND window) {
    char title[kTitleRoom] = "";
    GetWindowText(window, title, sizeof title);
    return title;
}

void fill_list(HWND dialog) {
    const HWND list = GetDlgItem(dialog, kWindowList);
    for (HWND window : switchable_windows()) {
        if (window == dialog) continue;
        const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title_of(window).c_str()));
        // The handle travels with the item, so two windows with the same title stay distinct.
        if (at >= 0) SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), window);
    }
    SendMessage(list, LB_SETCURSEL, 0, 0);
}

HWND chosen_window(HWND dialog) {
    const HWND list = GetDlgItem(dialog, kWindowList);
    const LRESULT at = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (at < 0) return 0;
    const auto window = static_cast<HWND>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(at), 0));
    // The window may have closed while the list was showing, so its handle is checked again.
    return IsWindow(window) ? window : 0;
}

// The window comes forward, opened when it is an icon, with its last
// active popup (a dialog it waits for) in front.
void switch_to(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    const HWND popup = GetLastActivePopup(window);
    // Without a popup, GetLastActivePopup gives the window itself back. A popup that is hidden or
    // disabled cannot take the input, so the window is used instead.
    const HWND target = IsWindow(popup) && IsWindowVisible(popup) && IsWindowEnabled(popup) ? popup : window;
    BringWindowToTop(target);
    SetActiveWindow(target);
}

BOOL command(HWND dialog, WORD id, WORD notice) {
    const bool double_click = id == kWindowList && notice == LBN_DBLCLK;
    // Other notices, such as LBN_SELCHANGE when the selection moves, leave the dialog open.
    if (id != IDCANCEL && id != kSwitchTo && id != kEndTask && id != kArrangeIcons && !double_click) return TRUE;
    // Read before EndDialog, while the list box still exists. A double click counts as Switch To.
    choice_made() = {double_click ? kSwitchTo : id, chosen_window(dialog)};
    EndDialog(dialog, choice_made().action);
    return TRUE;
}

BOOL CALLBACK task_list_procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: fill_list(dialog); return TRUE;
    case WM_COMMAND: return command(dialog, static_cast<WORD>(wParam), HIWORD(static_cast<DWORD>(lParam)));
    }
    return FALSE;
}

}  // namespace

std::vector<HWND> switchable_windows() {
    std::vector<HWND> windows;
    for (HWND top = GetTopWindow(0); top; top = GetWindow(top, GW_HWNDNEXT)) {
        if (!IsWindowVisible(top) || GetWindow(top, GW_OWNER) != 0 || title_of(top).empty()) continue;
        windows.push_back(top);
    }
    return windows;
}

void show_task_list(HWND owner) {
    // Asked again while it shows, the list comes forward.
    if (HWND open = FindWindow(nullptr, kCaption)) {
        SetActiveWindow(open);
        return;
    }
    // If the dialog cannot be shown, this leaves IDCANCEL and no window, so an earlier choice is
    // not carried out again.
    choice_made() = {};
    run_dialog(owner, task_list_template(), task_list_procedure, 0);
    const Choice choice = choice_made();
    // Arrange Icons needs no window. Cancel can arrive here with a valid one, but it matches no
    // case below and nothing happens.
    if (!IsWindow(choice.window) && choice.action != kArrangeIcons) return;
    switch (choice.action) {
    case kSwitchTo: switch_to(choice.window); break;
    // The program is asked to close, as its own Close does: it may ask to save.
    case kEndTask: PostMessage(choice.window, WM_CLOSE, 0, 0); break;
    case kArrangeIcons: ArrangeIconicWindows(GetDesktopWindow()); break;
    }
}

}  // namespace velm::desktop
