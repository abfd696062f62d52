// The state of one tracking of menus and the steps it takes; the mouse,
// the keys and the loop live in files of their own.
#pragma once

#include <vector>

#include "tracker.h"

namespace plat::menus::tracking {

constexpr WPARAM kNoSelection = 0;
constexpr WORD kMenuClosed = 0xFFFF;

struct OpenPopup {
    HMENU menu = 0;
    HWND window = 0;
    int selected = -1;
    bool system = false;
};

// What lies under a point of the screen.
struct Spot {
    enum class Kind { Nothing, Entry, Item, Frame } kind = Kind::Nothing;
    int entry = -1;
    std::size_t level = 0;
    int position = -1;
};

class Tracker {
public:
    explicit Tracker(const TrackRequest& request) : request_(request), owner_(request.owner) {
        if (request.bar) bar_ = bar_entries(owner_);
    }

    TrackResult run();

private:
    // Items and entries.
    MenuItem* item_in(HMENU menu, int position) const;
    MenuItem* entry_item(int entry) const;
    HMENU entry_popup(int entry) const;
    int current_level() const { return static_cast<int>(open_.size()) - 1; }

    // Steps.
    void select_entry(int entry, bool mouse);
    void open_entry(int entry, bool select_first);
    void select_item(std::size_t level, int position, bool mouse);
    void open_cascade(std::size_t level, bool select_first);
    void act_on_item(std::size_t level, int position);
    void act_on_entry(int entry);
    void close_from(std::size_t level);
    void choose(UINT command, bool system);
    void cancel() { done_ = true; }
    void set_entry_highlight(int entry, bool on);
    UINT menu_select_flags(const MenuItem& item, bool mouse, bool system) const;

    // Input.
    Spot spot_at(POINT p) const;
    void on_mouse(UINT message, POINT p, DWORD time);
    void on_mouse_move(POINT p, bool button_down);
    void on_press(POINT p, DWORD time);
    void on_release(POINT p);
    void on_key(WPARAM vk);
    void move_on_bar(int step);
    void move_in_popup(int step);
    void on_character(char c);
    void ask_owner_about(char c);
    void loop();
    void finish();

    TrackRequest request_;
    HWND owner_;
    std::vector<BarEntry> bar_;
    int bar_selected_ = -1;
    std::vector<OpenPopup> open_;
    bool done_ = false;
    TrackResult result_;
    bool system_box_inverted_ = false;
    UINT buttons_ = 0;  // MK_LBUTTON and MK_RBUTTON held during tracking
    DWORD start_time_ = 0;  // of the press that started tracking
};

}  // namespace plat::menus::tracking
