/*
 * Runs the floating style window from creation to destruction. The dialog procedure hands each
 * message to a handler, which lays out the controls, sets the menu checks or leaves the list work
 * to refill, refresh_pass and apply_selected_style. Two window properties tie it to the rest: one
 * on Word's window names the list, and one on the style window says that it is shown, which the
 * refresh pass tests. The choice of styles stays in the library state until the window is
 * destroyed, and is then written to the settings.
 */
#include "style_window.h"

#include <algorithm>

#include "library_state.h"
#include "placement.h"
#include "settings.h"
#include "style_list.h"
#include "win16/win16.h"

namespace velmstyle {

namespace {

// The layout in pixels: the margin round the list and the button, the band
// under the list that the button's row takes, the button's height and its
// top from the bottom of the client area.
constexpr int kMargin = 1;
constexpr int kButtonBand = 22;
constexpr int kButtonHeight = 19;
constexpr int kButtonOffset = 20;

HWND word_of(HWND window) { return GetWindow(window, GW_OWNER); }

void give_focus_to_word(HWND window) {
    if (const HWND word = word_of(window)) SetFocus(word);
}

SIZE size_of(const RECT& r) { return {r.right - r.left, r.bottom - r.top}; }

// The list above the button, both as wide as the client area.
void lay_out(HWND window, bool list_moves) {
    RECT client{};
    GetClientRect(window, &client);
    // A client area narrower than both margins would give a negative width, so it is held at 0, as
    // the list's height is below.
    const int width = std::max(client.right - 2 * kMargin, 0);
    const int height = client.bottom;
    const HWND list = GetDlgItem(window, kStyleList);
    // The list gets its corner once, at set-up; later resizes change only its size, while the
    // button moves with the bottom edge.
    const UINT list_flags = SWP_NOZORDER | SWP_NOACTIVATE | (list_moves ? 0 : SWP_NOMOVE);
    SetWindowPos(list, 0, kMargin, kMargin, width, std::max(height - kButtonBand, 0), list_flags);
    SetWindowPos(GetDlgItem(window, kApplyButton), 0, kMargin, height - kButtonOffset, width, kButtonHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void place_from_settings(HWND window, HWND word) {
    const std::optional<SavedPosition> saved = read_position();
    // With no saved position the window stays where it was created and is only brought to the top.
    if (saved) {
        RECT word_rect{}, window_rect{};
        GetWindowRect(word, &word_rect);
        GetWindowRect(window, &window_rect);
        const PlacementLimits limits{word_rect, size_of(window_rect),
                                     {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                                     {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)}};
        const Placement placement = place(*saved, limits);
        if (placement.sized)
            MoveWindow(window, placement.x, placement.y, placement.width, placement.height, TRUE);
        else
            SetWindowPos(window, 0, placement.x, placement.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    BringWindowToTop(window);
}

BOOL on_init_dialog(HWND window) {
    const HWND word = word_of(window);
    const HWND list = GetDlgItem(window, kStyleList);
    if (word == 0 || list == 0) return FALSE;
    SetProp(word, kListProperty, list);
    LibraryState& s = state();
    // FALSE gives the window a copy of the system menu of its own, so the deletions below leave
    // other windows' menus alone.
    s.system_menu = GetSystemMenu(window, FALSE);
    for (UINT command : {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE}) DeleteMenu(s.system_menu, command, MF_BYCOMMAND);
    // Placing comes before the layout, which reads the client area that the new size leaves.
    place_from_settings(window, word);
    lay_out(window, true);
    return TRUE;
}

void on_show(HWND window, bool shown) {
    if (!shown) {
        SetProp(window, kShowProperty, 0);
        return;
    }
    if (GetDlgItem(window, kStyleList) == 0 || GetProp(window, kShowProperty) == 1) return;
    // The property must be set before the pass: style_window_to_refresh passes over a window whose
    // property is 0.
    SetProp(window, kShowProperty, 1);
    refresh_pass();
}

// The state changes first because refill reads the choice from there, not from its arguments.
void choose(HWND window, short context, short all) {
    state().context = context;
    state().all = all;
    refill(window);
}

// With nothing selected, no style is sent and the focus stays where it is.
void apply(HWND window) {
    if (apply_selected_style(window)) give_focus_to_word(window);
}

void on_command(HWND window, WPARAM id, LPARAM lparam) {
    const LibraryState& s = state();
    switch (id) {
    // Cancel only hides the window. The hiding brings WM_SHOWWINDOW, where on_show clears the
    // property and so stops the refresh.
    case IDCANCEL: ShowWindow(window, SW_HIDE); break;
    case kApplyButton: apply(window); break;
    case kStyleList:
        if (HIWORD(static_cast<DWORD>(lparam)) == LBN_DBLCLK) apply(window);
        break;
    case kShowDocument: choose(window, kDocumentStyles, s.all); break;
    case kShowTemplate: choose(window, kTemplateStyles, s.all); break;
    case kShowAll: choose(window, s.context, s.all == 1 ? 0 : 1); break;
    }
}

// The checks are set afresh whenever a menu opens, so choose need not touch the menu.
void on_menu_opening(HMENU menu) {
    const LibraryState& s = state();
    const auto check = [menu](UINT item, bool on) {
        CheckMenuItem(menu, item, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    };
    check(kShowDocument, s.context == kDocumentStyles);
    check(kShowTemplate, s.context != kDocumentStyles);
    check(kShowAll, s.all == 1);
}

// Word's property is removed only while it still names this window's list, so an entry set by
// another style window stays.
void on_destroy(HWND window) {
    RemoveProp(window, kShowProperty);
    // The list goes with the window: nobody may find it through Word's window.
    if (const HWND word = word_of(window); word != 0 && GetProp(word, kListProperty) == GetDlgItem(window, kStyleList))
        RemoveProp(word, kListProperty);
    // Only the choice is saved here; remove_addin writes the position before it destroys the
    // window.
    write_choice();
}

}  // namespace

HWND find_word_window() {
    const HTASK task = GetCurrentTask();
    char class_name[16] = "";
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != 0; window = GetWindow(window, GW_HWNDNEXT)) {
        // A class name longer than 15 characters is cut to fit, which cannot make it equal to the
        // seven letters sought.
        if (GetWindowTask(window) != task || GetClassName(window, class_name, sizeof class_name) == 0) continue;
        if (lstrcmpi(class_name, kWordClass) == 0) return window;
    }
    return FindWindow(kWordClass, nullptr);
}

// Word's window becomes the owner that word_of reads back. WM_INITDIALOG is handled before this
// call returns.
HWND create_style_window(HWND word) {
    return CreateDialog(state().instance, MAKEINTRESOURCE(kStyleTemplate), word, PALTRADLGPROC);
}

}  // namespace velmstyle

extern "C" BOOL CALLBACK PALTRADLGPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    using namespace velmstyle;
    switch (message) {
    case WM_INITDIALOG: return on_init_dialog(window);
    // Size, move, show and destroy go on to the dialog's default handling.
    case WM_SIZE:
        // The focus returns to Word after a resize, as after a move. The refresh pass does nothing
        // while a control of this window has the focus.
        lay_out(window, false);
        give_focus_to_word(window);
        return FALSE;
    case WM_MOVE: give_focus_to_word(window); return FALSE;
    case WM_SHOWWINDOW: on_show(window, wparam != 0); return FALSE;
    case WM_COMMAND: on_command(window, wparam, lparam); return TRUE;
    case WM_INITMENUPOPUP:
        if (HIWORD(static_cast<DWORD>(lparam)) != 0) return FALSE;  // the system menu
        on_menu_opening(static_cast<HMENU>(wparam));
        return TRUE;
    case WM_DESTROY: on_destroy(window); return FALSE;
    }
    return FALSE;
}
