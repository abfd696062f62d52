// Tracking steps: selecting, opening, closing and choosing.
#include "tracker_state.h"

#include "../window.h"
#include "../windowing.h"
#include "menu_bar.h"
#include "popup_window.h"
#include "system_menu.h"
#include "win16/gdi.h"

namespace plat::menus::tracking {

// Gives nullptr for a menu that is gone or a position out of range, -1 included, so callers can
// pass a selection unchecked. The pointer leads into the menu's own items; fetch it anew after a
// message that lets the owner change the menu.
MenuItem* Tracker::item_in(HMENU menu, int position) const {
    Menu* m = find_menu(menu);
    if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return nullptr;
    return &m->items[static_cast<std::size_t>(position)];
}

MenuItem* Tracker::entry_item(int entry) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= bar_.size() || bar_[entry].system()) return nullptr;
    return item_in(bar_[entry].menu, bar_[entry].position);
}

// A result of 0 covers plain commands, disabled popups and bad indexes, so callers need one test
// to know whether there is something to open.
HMENU Tracker::entry_popup(int entry) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= bar_.size()) return 0;
    if (bar_[entry].system()) return bar_[entry].menu;
    const MenuItem* item = entry_item(entry);
    return item && item->is_popup() && item->enabled() ? item->popup : HMENU{0};
}

// Starts from the item's stored flags. Callers set MF_HILITE on the item first, so the owner sees
// it as highlighted.
UINT Tracker::menu_select_flags(const MenuItem& item, bool mouse, bool system) const {
    UINT flags = item.flags & ~(MF_HELP);
    if (mouse) flags |= MF_MOUSESELECT;
    if (system) flags |= MF_SYSMENU;
    return flags;
}

void Tracker::set_entry_highlight(int entry, bool on) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= bar_.size()) return;
    if (bar_[entry].system()) {
        // Inverting twice would restore the box, so the state is remembered and a repeated request
        // does nothing.
        if (system_box_inverted_ == on) return;
        system_box_inverted_ = on;
        user::Window* w = user::find_window(owner_);
        if (!w) return;
        if (!on) {
            // Drawn afresh, not inverted back: the window may have painted
            // over the inverted box while its menu was open.
            if (w->iconic()) RedrawWindow(owner_, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            else user::paint_frame_now(*w);
            return;
        }
        HDC dc = GetWindowDC(owner_);
        // The entry is in screen coordinates, while a window DC starts at the window's corner: a
        // box at x = 104 in a window at x = 100 is drawn at 4.
        RECT box = user::offset(bar_[entry].rect, -w->window_rect.left, -w->window_rect.top);
        box.right -= 1;  // the line right of the box stays
        InvertRect(dc, &box);
        ReleaseDC(owner_, dc);
        return;
    }
    MenuItem* item = entry_item(entry);
    if (!item) return;
    if (on) item->flags |= MF_HILITE;
    else item->flags &= ~MF_HILITE;
    redraw_bar(owner_);
}

// Closes the popups before moving the highlight, as they belong to the old entry. Selecting the
// current entry again returns early and leaves its popup open.
void Tracker::select_entry(int entry, bool mouse) {
    if (entry == bar_selected_) return;
    close_from(0);
    set_entry_highlight(bar_selected_, false);
    bar_selected_ = entry;
    set_entry_highlight(entry, true);
    if (entry < 0) return;
    if (bar_[entry].system()) {
        const UINT flags = MF_POPUP | MF_HILITE | MF_SYSMENU | (mouse ? MF_MOUSESELECT : 0);
        SendMessage(owner_, WM_MENUSELECT, bar_[entry].menu, MAKELPARAM(flags, bar_[entry].menu));
        return;
    }
    if (const MenuItem* item = entry_item(entry)) {
        // WM_MENUSELECT carries the popup's handle for an item that opens one and the command id
        // for any other.
        const WPARAM which = item->is_popup() ? item->popup : item->id;
        SendMessage(owner_, WM_MENUSELECT, which,
                    MAKELPARAM(menu_select_flags(*item, mouse, false), bar_[entry].menu));
    }
}

// Replaces whatever is open with this entry's popup. An entry without an enabled popup just leaves
// the popups closed.
void Tracker::open_entry(int entry, bool select_first) {
    close_from(0);
    const HMENU popup = entry_popup(entry);
    if (!popup) return;
    const BarEntry place = bar_[entry];
    if (place.system()) refresh_system_menu(owner_, popup);
    SendMessage(owner_, WM_INITMENUPOPUP, popup,
                MAKELPARAM(static_cast<WORD>(place.system() ? 0 : place.position), place.system() ? 1 : 0));
    // The handler of WM_INITMENUPOPUP may have destroyed the menu or the owner. Measuring comes
    // afterwards too, because the handler may also have changed the items.
    if (!IsMenu(popup) || !IsWindow(owner_) || done_) return;
    measure_owner_drawn(owner_, popup);
    POINT where{place.rect.left, place.rect.bottom};
    // The menu of an icon opens above it, and so does one that has no room
    // below its title on the screen.
    const int height = popup_window_size(popup).cy;
    // Opens upwards if the popup fits there: on a screen 480 high, with a title from 440 to 460
    // and a popup of 200, 460 + 200 passes the edge and 440 - 200 = 240 becomes the top.
    const bool no_room_below = where.y + height > GetSystemMetrics(SM_CYSCREEN) && place.rect.top - height >= 0;
    if (IsIconic(owner_) || no_room_below) where.y = place.rect.top - height;
    const HWND window = open_popup_window(owner_, popup, where);
    if (!window) return;
    open_.push_back({popup, window, -1, place.system()});
    if (select_first) move_in_popup(1);
}

// Position -1 clears the selection without a WM_MENUSELECT. Selections by mouse open a cascade at
// once; selections by key wait for Right or Enter.
void Tracker::select_item(std::size_t level, int position, bool mouse) {
    if (level >= open_.size()) return;
    if (open_[level].selected == position) {
        // The mouse may rest on an item whose cascade was closed by key; moving over it opens the
        // cascade again, provided no deeper level is open.
        if (mouse && level + 1 == open_.size()) open_cascade(level, false);
        return;
    }
    close_from(level + 1);
    OpenPopup& open = open_[level];
    if (MenuItem* old = item_in(open.menu, open.selected)) old->flags &= ~MF_HILITE;
    open.selected = position;
    MenuItem* item = item_in(open.menu, position);
    if (item) item->flags |= MF_HILITE;
    redraw_popup(open.window);
    if (!item) return;
    const WPARAM which = item->is_popup() ? item->popup : item->id;
    const HMENU menu = open.menu;
    SendMessage(owner_, WM_MENUSELECT, which, MAKELPARAM(menu_select_flags(*item, mouse, open.system), menu));
    if (mouse && !done_) open_cascade(level, false);
}

void Tracker::open_cascade(std::size_t level, bool select_first) {
    // A cascade can grow from the deepest popup alone, which keeps open_ a single chain from
    // parent to child.
    if (level >= open_.size() || level + 1 < open_.size()) return;
    // A copy, because the message sent below can run code that changes open_, which would leave a
    // reference dangling.
    const OpenPopup parent = open_[level];
    const MenuItem* item = item_in(parent.menu, parent.selected);
    if (!item || !item->is_popup() || !item->enabled()) return;
    const HMENU popup = item->popup;
    SendMessage(owner_, WM_INITMENUPOPUP, popup, MAKELPARAM(static_cast<WORD>(parent.selected), 0));
    if (!IsMenu(popup) || !IsWindow(parent.window) || done_) return;
    measure_owner_drawn(owner_, popup);
    const RECT at = popup_item_rect(parent.window, parent.selected);
    RECT frame;
    GetWindowRect(parent.window, &frame);
    const HWND window = open_popup_window(owner_, popup, {frame.right - 1, at.top - 1}, frame.left);
    if (!window) return;
    // The system mark passes down the chain, so a command deep inside the system menu is still
    // posted as WM_SYSCOMMAND.
    open_.push_back({popup, window, -1, parent.system});
    if (select_first) move_in_popup(1);
}

// Acts as Enter or a mnemonic does: a popup item opens with its first selectable item selected, a
// command ends tracking. Missing, disabled and separator items are ignored.
void Tracker::act_on_item(std::size_t level, int position) {
    const MenuItem* item = level < open_.size() ? item_in(open_[level].menu, position) : nullptr;
    if (!item || item->is_separator() || !item->enabled()) return;
    if (item->is_popup()) {
        select_item(level, position, false);
        open_cascade(level, true);
        return;
    }
    choose(item->id, open_[level].system);
}

void Tracker::act_on_entry(int entry) {
    if (entry < 0) return;
    select_entry(entry, false);
    if (entry_popup(entry)) {
        open_entry(entry, true);
        return;
    }
    if (const MenuItem* item = entry_item(entry); item && !item->is_popup() && item->enabled()) choose(item->id, false);
}

// Closes from the deepest level down to the given one: with three open, close_from(1) removes
// levels 2 and 1 and keeps 0.
void Tracker::close_from(std::size_t level) {
    while (open_.size() > level) {
        OpenPopup closing = open_.back();
        // Removed from the list before DestroyWindow, so code that runs during the destruction
        // does not find a dying window in open_.
        open_.pop_back();
        // The highlight is a flag on the menu item, which outlives the window; left set, it would
        // show when the menu next opens.
        if (MenuItem* item = item_in(closing.menu, closing.selected)) item->flags &= ~MF_HILITE;
        if (IsWindow(closing.window)) DestroyWindow(closing.window);
    }
}

// Records the choice and ends the loop, nothing more. The command is posted later by the code that
// called track, once finish has closed the menus.
void Tracker::choose(UINT command, bool system) {
    result_ = {true, command, system};
    done_ = true;
}


}  // namespace plat::menus::tracking
