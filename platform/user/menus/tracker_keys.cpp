// Tracking with the keys: arrows, Enter, Esc and mnemonics.
#include "tracker_state.h"

#include <algorithm>
#include <cctype>

#include "menu_bar.h"

namespace plat::menus::tracking {

void Tracker::move_on_bar(int step) {
    if (bar_.empty()) return;
    // Noted before select_entry, which closes the open popups; the neighbouring menu opens just
    // when one was open before.
    const bool was_open = !open_.empty();
    const int count = static_cast<int>(bar_.size());
    const int from = bar_selected_ < 0 ? 0 : bar_selected_;
    // Adding count before the second remainder keeps the index from going negative: from 0 with
    // step -1 and 4 entries, -1 % 4 is -1, then 3, so Left wraps to the last entry.
    const int entry = ((from + step) % count + count) % count;
    select_entry(entry, false);
    if (was_open) open_entry(entry, true);
}

// Moves the selection in the deepest popup and wraps at its ends, skipping items that are not
// selectable. At most count tries are made, so a popup without a selectable item leaves things as
// they are instead of looping.
void Tracker::move_in_popup(int step) {
    if (open_.empty()) return;
    OpenPopup& open = open_.back();
    const Menu* menu = find_menu(open.menu);
    if (!menu || menu->items.empty()) return;
    const int count = static_cast<int>(menu->items.size());
    int position = open.selected;
    // With nothing selected the start lies just outside the list, so Down tries item 0 first and
    // Up tries item count - 1.
    if (position < 0) position = step > 0 ? -1 : count;
    for (int tries = 0; tries < count; ++tries) {
        position = ((position + step) % count + count) % count;
        if (menu->items[static_cast<std::size_t>(position)].selectable()) {
            select_item(open_.size() - 1, position, false);
            return;
        }
    }
}

void Tracker::on_key(WPARAM vk) {
    switch (vk) {
    case VK_ESCAPE:
        // One level at a time; the bar stays selected when its popup goes.
        // An icon has no bar to stay in: its menu ends with its popup.
        if (open_.empty()) {
            cancel();
            return;
        }
        close_from(open_.size() - 1);
        if (open_.empty() && (request_.popup || bar_selected_ < 0 || IsIconic(owner_))) cancel();
        return;
    case VK_LEFT:
        // Left closes one cascade level. In the first popup it goes to the previous bar entry,
        // unless there is no bar, as with TrackPopupMenu.
        if (open_.size() >= 2 || bar_.empty()) {
            if (open_.size() >= 2) close_from(open_.size() - 1);
            return;
        }
        move_on_bar(-1);
        return;
    case VK_RIGHT:
        // Right opens the selected item's cascade if it has an enabled one. Otherwise it goes on
        // to the next bar entry, which closes every open level.
        if (!open_.empty()) {
            const OpenPopup& deepest = open_.back();
            const MenuItem* item = item_in(deepest.menu, deepest.selected);
            if (item && item->is_popup() && item->enabled()) {
                open_cascade(open_.size() - 1, true);
                return;
            }
        }
        move_on_bar(1);
        return;
    case VK_UP:
    case VK_DOWN:
        if (!open_.empty()) move_in_popup(vk == VK_DOWN ? 1 : -1);
        else if (bar_selected_ >= 0) open_entry(bar_selected_, true);
        return;
    case VK_RETURN:
        // With no item selected the position is -1; act_on_item finds no item for it and the menu
        // stays open.
        if (!open_.empty()) act_on_item(open_.size() - 1, open_.back().selected);
        else act_on_entry(bar_selected_);
        return;
    case VK_MENU:
    case VK_F10: cancel(); return;
    }
}

// While a popup is open the deepest one alone is searched, so bar mnemonics do not count then. The
// first match wins, and a character that matches nothing goes to the owner.
void Tracker::on_character(char c) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!open_.empty()) {
        const Menu* menu = find_menu(open_.back().menu);
        if (!menu) return;
        for (std::size_t i = 0; i < menu->items.size(); ++i)
            if (menu->items[i].selectable() && !(menu->items[i].flags & MF_BITMAP) &&
                mnemonic_of(label_of(menu->items[i])) == wanted) {
                select_item(open_.size() - 1, static_cast<int>(i), false);
                // Looks the item up again by position, since the WM_MENUSELECT sent by select_item
                // let the owner's code run in between.
                act_on_item(open_.size() - 1, static_cast<int>(i));
                return;
            }
        ask_owner_about(c);
        return;
    }
    for (std::size_t e = 0; e < bar_.size(); ++e) {
        const bool system_key = bar_[e].system() && c == ' ';
        const MenuItem* item = entry_item(static_cast<int>(e));
        if (system_key || (item && mnemonic_of(label_of(*item)) == wanted)) {
            act_on_entry(static_cast<int>(e));
            return;
        }
    }
    ask_owner_about(c);
}

// Sends WM_MENUCHAR with the deepest popup, or with the bar when none is open. The high word of
// the answer is the action and the low word an item position: with a popup open, MNC_EXECUTE and 2
// act on its third item.
void Tracker::ask_owner_about(char c) {
    HMENU menu = 0;
    WORD flags = 0;
    if (!open_.empty()) {
        menu = open_.back().menu;
        flags = MF_POPUP | (open_.back().system ? MF_SYSMENU : 0);
    } else if (!bar_.empty()) {
        menu = bar_menu_of(owner_);
        if (!menu) menu = bar_.front().menu;
    }
    const LRESULT answer = SendMessage(owner_, WM_MENUCHAR, static_cast<BYTE>(c), MAKELPARAM(flags, menu));
    const WORD what = HIWORD(static_cast<DWORD>(answer));
    const int position = LOWORD(static_cast<DWORD>(answer));
    if (what == MNC_CLOSE) {
        cancel();
    } else if (what == MNC_EXECUTE) {
        if (!open_.empty()) act_on_item(open_.size() - 1, position);
        else act_on_entry(static_cast<int>(std::find_if(bar_.begin(), bar_.end(), [&](const BarEntry& e) {
                                return e.position == position;
                            }) - bar_.begin()));
    } else {
        MessageBeep(0);
    }
}


}  // namespace plat::menus::tracking
