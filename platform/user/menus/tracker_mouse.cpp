// Tracking with the mouse: presses, drags, releases and hovering.
#include "tracker_state.h"

#include "../rects.h"
#include "popup_window.h"

namespace plat::menus::tracking {

namespace {

// Non-client mouse messages as their client twins.
UINT as_client(UINT m) { return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK ? m - WM_NCMOUSEMOVE + WM_MOUSEMOVE : m; }

}  // namespace

// Searches from the deepest popup outwards, because a cascade can cover its parent, and popups can
// cover the bar. A point inside a popup but on none of its items is Frame, which keeps a press on
// the border from cancelling.
Spot Tracker::spot_at(POINT p) const {
    for (std::size_t level = open_.size(); level-- > 0;) {
        RECT frame;
        GetWindowRect(open_[level].window, &frame);
        if (!user::contains(frame, p)) continue;
        const int position = popup_item_at(open_[level].window, p);
        return {position < 0 ? Spot::Kind::Frame : Spot::Kind::Item, -1, level, position};
    }
    for (std::size_t e = 0; e < bar_.size(); ++e)
        if (user::contains(bar_[e].rect, p)) return {Spot::Kind::Entry, static_cast<int>(e), 0, -1};
    return {};
}

void Tracker::on_mouse_move(POINT p, bool button_down) {
    const Spot spot = spot_at(p);
    switch (spot.kind) {
    case Spot::Kind::Item: {
        const MenuItem* item = item_in(open_[spot.level].menu, spot.position);
        // A separator counts as no item: the old highlight goes, but the menu stays open.
        select_item(spot.level, item && item->is_separator() ? -1 : spot.position, true);
        return;
    }
    case Spot::Kind::Entry:
        // Moving without a button over a bar with no open popup just shifts the selection. With a
        // button held, or with a popup already open, the entry under the mouse opens too.
        if (spot.entry != bar_selected_ || (open_.empty() && button_down)) {
            const bool was_open = !open_.empty();
            select_entry(spot.entry, true);
            if (was_open || button_down) open_entry(spot.entry, false);
        }
        return;
    case Spot::Kind::Frame:
    case Spot::Kind::Nothing:
        // Leaving the innermost popup takes its highlight away.
        if (!open_.empty() && open_.back().selected >= 0 && spot.kind == Spot::Kind::Nothing)
            select_item(open_.size() - 1, -1, true);
        return;
    }
}

// Presses open and select, releases choose. A press on an item is therefore treated like a drag
// over it and leaves the choice to on_release.
void Tracker::on_press(POINT p, DWORD time) {
    const Spot spot = spot_at(p);
    switch (spot.kind) {
    case Spot::Kind::Item: on_mouse_move(p, true); return;
    case Spot::Kind::Entry:
        // A click on the title of the open menu closes it; a double click
        // on the system box closes the window, on an icon opens it.
        if (spot.entry == bar_selected_ && !open_.empty()) {
            // Measured from the press that began tracking: with a start at 1000, a press at 1400
            // and a limit of 500 ms, 400 counts as a double click. The unsigned difference stays
            // right when the clock wraps. Tracking begun by key has no first click to pair with.
            const bool double_click = request_.by_mouse && time - start_time_ <= GetDoubleClickTime();
            if (bar_[spot.entry].system() && double_click) choose(IsIconic(owner_) ? SC_RESTORE : SC_CLOSE, true);
            else cancel();
            return;
        }
        select_entry(spot.entry, true);
        open_entry(spot.entry, false);
        return;
    case Spot::Kind::Frame: return;
    case Spot::Kind::Nothing: cancel(); return;
    }
}

void Tracker::on_release(POINT p) {
    const Spot spot = spot_at(p);
    switch (spot.kind) {
    case Spot::Kind::Item: {
        const MenuItem* item = item_in(open_[spot.level].menu, spot.position);
        // Releasing over a disabled item or a separator changes nothing, so the user can move on
        // to another item.
        if (!item || item->is_separator() || !item->enabled()) return;
        if (item->is_popup()) {
            select_item(spot.level, spot.position, true);
            return;
        }
        choose(item->id, open_[spot.level].system);
        return;
    }
    case Spot::Kind::Entry: {
        // A bar item that is a command is chosen by a click.
        const MenuItem* item = entry_item(spot.entry);
        // Entries with a popup fall through, which leaves the menu open after a simple click on
        // its title. The entry must also be the selected one.
        if (item && !item->is_popup() && item->enabled() && spot.entry == bar_selected_) choose(item->id, false);
        return;
    }
    case Spot::Kind::Frame: return;
    case Spot::Kind::Nothing: cancel(); return;
    }
}

// The button state is updated before the step runs. Right presses and releases act just when the
// request allows them through right_button.
void Tracker::on_mouse(UINT message, POINT p, DWORD time) {
    const UINT m = as_client(message);
    const bool right_counts = request_.right_button;
    switch (m) {
    case WM_MOUSEMOVE: on_mouse_move(p, buttons_ != 0); return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: buttons_ |= MK_LBUTTON; on_press(p, time); return;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: buttons_ |= MK_RBUTTON; if (right_counts) on_press(p, time); return;
    case WM_LBUTTONUP: buttons_ &= ~MK_LBUTTON; on_release(p); return;
    case WM_RBUTTONUP: buttons_ &= ~MK_RBUTTON; if (right_counts) on_release(p); return;
    }
}


}  // namespace plat::menus::tracking
