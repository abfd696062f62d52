/*
 * Shows popup menus in windows of their own class, and translates between screen points and menu
 * items. A popup window stores nothing but its menu's handle, in a window word that
 * open_popup_window writes after creating it. Painting, hit testing and item rectangles read the
 * handle back and lay the menu out again, so they follow changes to it. After an edit,
 * menu_changed looks for the open popups that show the menu and has them resize and repaint at
 * once.
 */
#include "popup_window.h"

#include <algorithm>

#include "../rects.h"
#include "menu_draw.h"
#include "platform/window_system.h"
#include "win16/gdi.h"

using namespace plat;
using namespace plat::menus;

namespace {

constexpr int kMenuWord = 0;  // the window word that holds the menu
// Room for one 16-bit handle, the size SetWindowWord writes.
constexpr int kExtraBytes = 2;
// The line WS_BORDER draws on each side; popup_window_size adds it twice to get from client to
// window size.
constexpr int kBorder = 1;

// The owner draws an owner-drawn item itself.
void ask_owner_to_draw(HWND popup, HMENU menu, const MenuItem& item, HDC dc, const RECT& r) {
    UINT state = 0;
    if (item.flags & MF_HILITE) state |= ODS_SELECTED;
    if (item.flags & MF_GRAYED) state |= ODS_GRAYED;
    if (item.flags & MF_DISABLED) state |= ODS_DISABLED;
    if (item.flags & MF_CHECKED) state |= ODS_CHECKED;
    // The action is ODA_DRAWENTIRE even if only the highlight changed, since a popup is painted as
    // a whole.
    DRAWITEMSTRUCT draw{ODT_MENU, 0, item.id, ODA_DRAWENTIRE, state, menu, dc, r, item.item_data};
    SendMessage(GetWindow(popup, GW_OWNER), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const HMENU handle = menu_of_popup(hwnd);
    // A popup can outlive its menu. EndPaint below still has to run then, to close what BeginPaint
    // opened.
    if (const Menu* menu = find_menu(handle); dc && menu) {
        // Layout and copy are taken before any message goes to the owner, so their indices match
        // for the whole loop.
        const PopupLayout layout = layout_popup(*menu);
        // A copy: the owner's drawing may change the menu.
        const std::vector<MenuItem> items = menu->items;
        for (std::size_t i = 0; i < layout.items.size(); ++i) {
            if (items[i].flags & MF_OWNERDRAW) ask_owner_to_draw(hwnd, handle, items[i], dc, layout.items[i]);
            else draw_popup_item(dc, items[i], layout.items[i], layout.columns[i]);
        }
        for (const RECT& line : layout.column_lines) fill_with(dc, line, COLOR_MENUTEXT);
    }
    EndPaint(hwnd, &ps);
}

LRESULT erase(HWND hwnd, HDC dc) {
    RECT r;
    GetClientRect(hwnd, &r);
    // Columns can differ in height; the space below the shorter ones is covered by no item and
    // gets its colour here.
    fill_with(dc, r, COLOR_MENU);
    return TRUE;
}

LRESULT CALLBACK popup_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paint(hwnd); return 0;
    case WM_ERASEBKGND: return erase(hwnd, static_cast<HDC>(wParam));
    // A click on the popup must not take the activation away from the window that opened it.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Registers the class when the first popup opens. menu_changed takes a missing class as a sign
// that there are no popups to refresh.
void ensure_class() {
    WNDCLASS existing{};
    if (GetClassInfo(0, kPopupClass, &existing)) return;
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS | CS_SAVEBITS;
    wc.lpfnWndProc = popup_proc;
    wc.cbWndExtra = kExtraBytes;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kPopupClass;
    RegisterClass(&wc);
}

}  // namespace

namespace plat::menus {

HWND open_popup_window(HWND owner, HMENU menu, POINT where, std::optional<int> avoid_left) {
    ensure_class();
    const SIZE size = popup_window_size(menu);
    const int screen_width = GetSystemMetrics(SM_CXSCREEN), screen_height = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 640 wide, a popup 100 wide at x 600 moves to 540. With avoid_left at 500 it goes
    // to 400 instead, so that it ends where the area to keep clear begins.
    if (where.x + size.cx > screen_width) where.x = avoid_left ? *avoid_left - size.cx : screen_width - size.cx;
    if (where.y + size.cy > screen_height) where.y = screen_height - size.cy;
    where.x = std::max(where.x, 0);
    where.y = std::max(where.y, 0);
    const HWND popup = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, "", WS_POPUP | WS_BORDER, where.x, where.y, size.cx,
                                      size.cy, owner, 0, 0, nullptr);
    if (!popup) return 0;
    // The window is created hidden and gets its menu before it is shown; otherwise the first paint
    // would find no menu.
    SetWindowWord(popup, kMenuWord, menu);
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    // Paints now instead of waiting for the message queue.
    UpdateWindow(popup);
    return popup;
}

HMENU menu_of_popup(HWND popup) { return GetWindowWord(popup, kMenuWord); }

SIZE popup_window_size(HMENU menu) {
    const Menu* m = find_menu(menu);
    // A dead handle leaves just the border, 2 by 2 pixels.
    const SIZE client = m ? layout_popup(*m).size : SIZE{0, 0};
    return {client.cx + 2 * kBorder, client.cy + 2 * kBorder};
}

// Returns the item's position, or -1 outside the items or without a menu. Separators and grayed
// items count as hits too, so callers have to sort them out.
int popup_item_at(HWND popup, POINT screen) {
    const Menu* menu = find_menu(menu_of_popup(popup));
    if (!menu) return -1;
    POINT p = screen;
    ScreenToClient(popup, &p);
    const PopupLayout layout = layout_popup(*menu);
    for (std::size_t i = 0; i < layout.items.size(); ++i)
        if (user::contains(layout.items[i], p)) return static_cast<int>(i);
    return -1;
}

RECT popup_item_rect(HWND popup, int position) {
    const Menu* menu = find_menu(menu_of_popup(popup));
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size()) return {0, 0, 0, 0};
    // The layout holds one rectangle for each item, so the position checked above is valid for it
    // as well.
    RECT r = layout_popup(*menu).items[static_cast<std::size_t>(position)];
    POINT origin{0, 0};
    ClientToScreen(popup, &origin);
    return user::offset(r, origin.x, origin.y);
}

void redraw_popup(HWND popup) {
    const SIZE size = popup_window_size(menu_of_popup(popup));
    RECT now;
    GetWindowRect(popup, &now);
    // The edit may have changed the menu's size. Resizing comes first so that the repaint below
    // covers the new client area; the position stays.
    if (now.right - now.left != size.cx || now.bottom - now.top != size.cy)
        SetWindowPos(popup, 0, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(popup, nullptr, TRUE);
    UpdateWindow(popup);
}

namespace {
BOOL CALLBACK redraw_if_showing(HWND hwnd, LPARAM menu) {
    char name[16] = {};
    GetClassName(hwnd, name, sizeof name);
    // The class is tested first, because in another window word 0 can mean something else. TRUE
    // keeps the enumeration going, as several popups may show the same menu.
    if (std::string_view(name) == kPopupClass && menu_of_popup(hwnd) == static_cast<HMENU>(menu)) redraw_popup(hwnd);
    return TRUE;
}
}  // namespace

void menu_changed(HMENU menu) {
    WNDCLASS existing{};
    if (!GetClassInfo(0, kPopupClass, &existing)) return;
    EnumWindows(redraw_if_showing, static_cast<LPARAM>(menu));
}

}  // namespace plat::menus

HMENU plat::user::menu_of_popup_window(HWND popup) {
    char name[16] = "";
    GetClassName(popup, name, sizeof name);
    // Takes any window: one of another class gives 0, and its window word is not read.
    return std::string_view(name) == kPopupClass ? menu_of_popup(popup) : HMENU{0};
}
