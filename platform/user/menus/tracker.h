// Tracking menus: the modal loop that follows the mouse and the keys
// through the menu bar, the system menu and open popups until an item is
// chosen or the menus are cancelled. The owner hears of every step by sent
// messages and gets the chosen command posted.
#pragma once

#include <optional>

#include "menu.h"

namespace plat::menus {

struct TrackRequest {
    HWND owner = 0;
    // The owner's menu bar and system menu box as the first level.
    bool bar = false;
    // The bar entry to start on (the system box is entry 0 when the
    // window has one); open its popup with or without selecting its first
    // item.
    int start_entry = -1;
    bool open_start = false;
    bool select_first = false;
    bool by_mouse = false;
    // With no bar: the popup TrackPopupMenu shows, its place and buttons.
    HMENU popup = 0;
    POINT popup_at{0, 0};
    bool right_button = false;
};

struct TrackResult {
    bool chosen = false;
    UINT command = 0;
    bool system = false;
};

TrackResult track(const TrackRequest& request);

// The bar entries of a window: the system box (when it has one) first.
struct BarEntry {
    HMENU menu = 0;     // the bar, or the system menu for the system box
    int position = -1;  // the item in the bar; -1 for the system box
    RECT rect{};        // screen coordinates
    bool system() const { return position < 0; }
};
std::vector<BarEntry> bar_entries(HWND window);

}  // namespace plat::menus
