/*
 * Places, measures, paints and hit-tests the menu bar of a top-level window, and changes which
 * menu the window shows. The window's id holds the menu handle, and the bar's geometry is not
 * stored: screen_bar works it out anew from the window rectangle, and painting and hit testing
 * both start from its result. reserve_menu_bar runs the same layout on the client rectangle, so
 * that the frame leaves room for the rows that get painted. A change of menu goes through a frame
 * change to have that room worked out again, while a highlight just repaints.
 */
#include "menu_bar.h"

#include "../frame.h"
#include "menu_draw.h"
#include "nonclient.h"
#include "win16/gdi.h"

using namespace plat;
using namespace plat::menus;

namespace {

// The frame gives the bar the width of the client area, under the caption.
RECT bar_slot(const user::Window& w) {
    const RECT& r = w.window_rect;
    const int frame = user::frame_width(w.style, w.ex_style);
    int top = r.top + frame;
    if (user::has_caption(w.style)) top += user::frame_metrics().caption - user::frame_metrics().border;
    // The slot comes back with no height; screen_bar sets the bottom once the layout has told how
    // many rows there are.
    return {r.left + frame, top, r.right - frame, top};
}

void update_frame(HWND window) {
    // SWP_FRAMECHANGED asks for a new WM_NCCALCSIZE although position, size and order stay as they
    // are. Without it the client area would keep its old top.
    SetWindowPos(window, 0, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

namespace plat::menus {

HMENU bar_menu_of(HWND window) {
    const user::Window* w = user::find_window(window);
    // A child window's id is not a menu handle but could equal one by chance, so children are
    // turned away before the lookup.
    if (!w || w->is_child() || !find_menu(w->id)) return 0;
    return w->id;
}

ScreenBar screen_bar(HWND window) {
    ScreenBar bar;
    const user::Window* w = user::find_window(window);
    const HMENU handle = bar_menu_of(window);
    // Callers test `menu` for 0 to learn that there is no bar, so it is set only after these
    // checks.
    if (!w || !handle || w->iconic()) return bar;
    bar.menu = handle;
    bar.rect = bar_slot(*w);
    const BarLayout layout = layout_bar(*find_menu(handle), bar.rect.right - bar.rect.left);
    bar.rect.bottom = bar.rect.top + layout.height;
    for (const RECT& r : layout.items) bar.items.push_back(user::offset(r, bar.rect.left, bar.rect.top));
    return bar;
}

void redraw_bar(HWND window) {
    if (!IsWindowVisible(window)) return;
    // A window DC has its origin at the window's top left, which is what paint_menu_bar counts on.
    HDC dc = GetWindowDC(window);
    if (!dc) return;
    paint_menu_bar(dc, window);
    ReleaseDC(window, dc);
}

HMENU class_menu(HINSTANCE instance, const std::string& menu_name) {
    return menu_name.empty() ? HMENU{0} : LoadMenu(instance, menu_name.c_str());
}

void reserve_menu_bar(HWND window, RECT& client) {
    const user::Window* w = user::find_window(window);
    const HMENU handle = bar_menu_of(window);
    if (!w || !handle || w->iconic()) return;
    // The width has to match the one screen_bar uses, or the items could wrap into a different
    // number of rows than are painted.
    const BarLayout layout = layout_bar(*find_menu(handle), client.right - client.left);
    // The cut keeps top from passing bottom in a very low window: with top 20, bottom 30 and a bar
    // of 19, top becomes 30 and the client area is empty.
    client.top = std::min(client.top + layout.height, client.bottom);
}

int menu_bar_hit_test(HWND window, POINT screen) {
    const ScreenBar bar = screen_bar(window);
    return bar.menu && user::contains(bar.rect, screen) ? HTMENU : HTNOWHERE;
}

void paint_menu_bar(HDC dc, HWND window) {
    const ScreenBar bar = screen_bar(window);
    const user::Window* w = user::find_window(window);
    if (!bar.menu || !w) return;
    // From screen to window coordinates: with the window at x 100, an item at screen x 104 is
    // drawn at x 4.
    const int dx = -w->window_rect.left, dy = -w->window_rect.top;
    const RECT area = user::offset(bar.rect, dx, dy);
    fill_with(dc, area, COLOR_MENU);
    const Menu& menu = *find_menu(bar.menu);
    for (std::size_t i = 0; i < bar.items.size(); ++i) draw_bar_item(dc, menu.items[i], user::offset(bar.items[i], dx, dy));
    // layout_bar ends the items of the last row one pixel early, so this line does not cut into
    // them.
    fill_with(dc, {area.left, area.bottom - 1, area.right, area.bottom}, COLOR_WINDOWFRAME);
}

}  // namespace plat::menus

HMENU GetMenu(HWND window) {
    const user::Window* w = user::find_window(window);
    // Unlike bar_menu_of, this gives back the stored handle without checking that the menu still
    // exists.
    return w && !w->is_child() ? w->id : HMENU{0};
}

BOOL SetMenu(HWND window, HMENU menu) {
    user::Window* w = user::find_window(window);
    // A menu of 0 is accepted and takes the bar away. The menu that was set before is not
    // destroyed; it stays with the caller.
    if (!w || w->is_child() || (menu && !find_menu(menu))) return FALSE;
    w->id = menu;
    update_frame(window);
    return TRUE;
}

void DrawMenuBar(HWND window) {
    if (bar_menu_of(window)) update_frame(window);
}

BOOL HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT hilite) {
    // `hilite` carries two things: how `item` is to be looked up, and the new MF_HILITE state.
    ItemPlace place = find_item(menu, item, hilite);
    if (!place) return FALSE;
    MenuItem& it = *place.item();
    it.flags = (it.flags & ~MF_HILITE) | (hilite & MF_HILITE);
    // The item may have been found in a popup below `menu`. place.handle is the menu that really
    // holds it, so the bar is painted again only when the item lies on the bar itself.
    if (bar_menu_of(window) == place.handle) redraw_bar(window);
    menu_changed(place.handle);
    return TRUE;
}
