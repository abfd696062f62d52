#include "tracker.h"

#include <algorithm>
#include <cctype>

#include "../frame.h"
#include "../window.h"
#include "menu_bar.h"
#include "popup_window.h"
#include "system_menu.h"
#include "win16/gdi.h"

using namespace plat;
using namespace plat::menus;

namespace {

constexpr WPARAM kNoSelection = 0;
constexpr WORD kMenuClosed = 0xFFFF;

bool is_mouse(UINT m) { return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK); }
// Non-client mouse messages as their client twins.
UINT as_client(UINT m) { return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK ? m - WM_NCMOUSEMOVE + WM_MOUSEMOVE : m; }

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

MenuItem* Tracker::item_in(HMENU menu, int position) const {
    Menu* m = find_menu(menu);
    if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return nullptr;
    return &m->items[static_cast<std::size_t>(position)];
}

MenuItem* Tracker::entry_item(int entry) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= bar_.size() || bar_[entry].system()) return nullptr;
    return item_in(bar_[entry].menu, bar_[entry].position);
}

HMENU Tracker::entry_popup(int entry) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= bar_.size()) return 0;
    if (bar_[entry].system()) return bar_[entry].menu;
    const MenuItem* item = entry_item(entry);
    return item && item->is_popup() && item->enabled() ? item->popup : HMENU{0};
}

UINT Tracker::menu_select_flags(const MenuItem& item, bool mouse, bool system) const {
    UINT flags = item.flags & ~(MF_HELP);
    if (mouse) flags |= MF_MOUSESELECT;
    if (system) flags |= MF_SYSMENU;
    return flags;
}

void Tracker::set_entry_highlight(int entry, bool on) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= bar_.size()) return;
    if (bar_[entry].system()) {
        if (system_box_inverted_ == on) return;
        system_box_inverted_ = on;
        const user::Window* w = user::find_window(owner_);
        if (!w) return;
        HDC dc = GetWindowDC(owner_);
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
        const WPARAM which = item->is_popup() ? item->popup : item->id;
        SendMessage(owner_, WM_MENUSELECT, which,
                    MAKELPARAM(menu_select_flags(*item, mouse, false), bar_[entry].menu));
    }
}

void Tracker::open_entry(int entry, bool select_first) {
    close_from(0);
    const HMENU popup = entry_popup(entry);
    if (!popup) return;
    const BarEntry place = bar_[entry];
    if (place.system()) refresh_system_menu(owner_, popup);
    SendMessage(owner_, WM_INITMENUPOPUP, popup,
                MAKELPARAM(static_cast<WORD>(place.system() ? 0 : place.position), place.system() ? 1 : 0));
    if (!IsMenu(popup) || !IsWindow(owner_) || done_) return;
    measure_owner_drawn(owner_, popup);
    const HWND window = open_popup_window(owner_, popup, {place.rect.left, place.rect.bottom});
    if (!window) return;
    open_.push_back({popup, window, -1, place.system()});
    if (select_first) move_in_popup(1);
}

void Tracker::select_item(std::size_t level, int position, bool mouse) {
    if (level >= open_.size()) return;
    if (open_[level].selected == position) {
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
    if (level >= open_.size() || level + 1 < open_.size()) return;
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
    open_.push_back({popup, window, -1, parent.system});
    if (select_first) move_in_popup(1);
}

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

void Tracker::close_from(std::size_t level) {
    while (open_.size() > level) {
        OpenPopup closing = open_.back();
        open_.pop_back();
        if (MenuItem* item = item_in(closing.menu, closing.selected)) item->flags &= ~MF_HILITE;
        if (IsWindow(closing.window)) DestroyWindow(closing.window);
    }
}

void Tracker::choose(UINT command, bool system) {
    result_ = {true, command, system};
    done_ = true;
}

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
        select_item(spot.level, item && item->is_separator() ? -1 : spot.position, true);
        return;
    }
    case Spot::Kind::Entry:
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

void Tracker::on_press(POINT p, DWORD time) {
    const Spot spot = spot_at(p);
    switch (spot.kind) {
    case Spot::Kind::Item: on_mouse_move(p, true); return;
    case Spot::Kind::Entry:
        // A click on the title of the open menu closes it; a double click
        // on the system box closes the window.
        if (spot.entry == bar_selected_ && !open_.empty()) {
            const bool double_click = request_.by_mouse && time - start_time_ <= GetDoubleClickTime();
            if (bar_[spot.entry].system() && double_click) choose(SC_CLOSE, true);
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
        if (item && !item->is_popup() && item->enabled() && spot.entry == bar_selected_) choose(item->id, false);
        return;
    }
    case Spot::Kind::Frame: return;
    case Spot::Kind::Nothing: cancel(); return;
    }
}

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

void Tracker::move_on_bar(int step) {
    if (bar_.empty()) return;
    const bool was_open = !open_.empty();
    const int count = static_cast<int>(bar_.size());
    const int from = bar_selected_ < 0 ? 0 : bar_selected_;
    const int entry = ((from + step) % count + count) % count;
    select_entry(entry, false);
    if (was_open) open_entry(entry, true);
}

void Tracker::move_in_popup(int step) {
    if (open_.empty()) return;
    OpenPopup& open = open_.back();
    const Menu* menu = find_menu(open.menu);
    if (!menu || menu->items.empty()) return;
    const int count = static_cast<int>(menu->items.size());
    int position = open.selected;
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
        if (open_.empty()) {
            cancel();
            return;
        }
        close_from(open_.size() - 1);
        if (open_.empty() && (request_.popup || bar_selected_ < 0)) cancel();
        return;
    case VK_LEFT:
        if (open_.size() >= 2 || bar_.empty()) {
            if (open_.size() >= 2) close_from(open_.size() - 1);
            return;
        }
        move_on_bar(-1);
        return;
    case VK_RIGHT:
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
        if (!open_.empty()) act_on_item(open_.size() - 1, open_.back().selected);
        else act_on_entry(bar_selected_);
        return;
    case VK_MENU:
    case VK_F10: cancel(); return;
    }
}

void Tracker::on_character(char c) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!open_.empty()) {
        const Menu* menu = find_menu(open_.back().menu);
        if (!menu) return;
        for (std::size_t i = 0; i < menu->items.size(); ++i)
            if (menu->items[i].selectable() && !(menu->items[i].flags & MF_BITMAP) &&
                mnemonic_of(label_of(menu->items[i])) == wanted) {
                select_item(open_.size() - 1, static_cast<int>(i), false);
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

void Tracker::loop() {
    bool idle_told = false;
    MSG msg{};
    while (!done_) {
        if (!IsWindow(owner_) || GetCapture() != owner_) {
            cancel();
            break;
        }
        if (!PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE | PM_NOYIELD) && !idle_told) {
            idle_told = true;
            SendMessage(owner_, WM_ENTERIDLE, MSGF_MENU, open_.empty() ? HWND{0} : open_.back().window);
            continue;
        }
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The quit stays for the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            cancel();
            break;
        }
        idle_told = false;
        if (is_mouse(msg.message)) {
            on_mouse(msg.message, msg.pt, msg.time);
        } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            on_key(msg.wParam);
            if (!done_) TranslateMessage(&msg);
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            if (msg.wParam != VK_ESCAPE && msg.wParam != VK_RETURN) on_character(static_cast<char>(msg.wParam));
        } else if (msg.message != WM_KEYUP && msg.message != WM_SYSKEYUP) {
            DispatchMessage(&msg);
        }
    }
}

void Tracker::finish() {
    close_from(0);
    set_entry_highlight(bar_selected_, false);
    bar_selected_ = -1;
    if (GetCapture() == owner_) ReleaseCapture();
    if (IsWindow(owner_)) SendMessage(owner_, WM_MENUSELECT, kNoSelection, MAKELPARAM(kMenuClosed, 0));
}

TrackResult Tracker::run() {
    start_time_ = static_cast<DWORD>(GetMessageTime());
    SetCapture(owner_);
    buttons_ = request_.by_mouse ? (request_.right_button && (GetKeyState(VK_RBUTTON) & 0x8000) ? MK_RBUTTON : 0) |
                                       ((GetKeyState(VK_LBUTTON) & 0x8000) ? MK_LBUTTON : 0)
                                 : 0;
    HMENU first = request_.popup;
    if (request_.bar && request_.start_entry >= 0 && static_cast<std::size_t>(request_.start_entry) < bar_.size())
        first = bar_[request_.start_entry].system() ? bar_[request_.start_entry].menu : bar_menu_of(owner_);
    if (!first && !bar_.empty()) first = bar_menu_of(owner_) ? bar_menu_of(owner_) : bar_.front().menu;
    SendMessage(owner_, WM_INITMENU, first, 0);
    if (request_.popup) {
        SendMessage(owner_, WM_INITMENUPOPUP, request_.popup, MAKELPARAM(0, 0));
        measure_owner_drawn(owner_, request_.popup);
        const HWND window = IsMenu(request_.popup) && !done_ ? open_popup_window(owner_, request_.popup, request_.popup_at) : 0;
        if (window) open_.push_back({request_.popup, window, -1, false});
        else done_ = true;
    } else if (request_.start_entry >= 0) {
        if (request_.open_start && request_.select_first) {
            act_on_entry(request_.start_entry);
        } else {
            select_entry(request_.start_entry, request_.by_mouse);
            if (request_.open_start) open_entry(request_.start_entry, false);
        }
    }
    loop();
    finish();
    return result_;
}

}  // namespace

namespace plat::menus {

std::vector<BarEntry> bar_entries(HWND window) {
    std::vector<BarEntry> entries;
    const user::Window* w = user::find_window(window);
    if (!w) return entries;
    if ((w->style & WS_SYSMENU) && !w->iconic()) {
        const user::CaptionLayout caption = user::caption_layout(*w);
        if (!user::is_empty(caption.system_box)) entries.push_back({system_menu_of(window), -1, caption.system_box});
    }
    const ScreenBar bar = screen_bar(window);
    for (std::size_t i = 0; i < bar.items.size(); ++i) entries.push_back({bar.menu, static_cast<int>(i), bar.items[i]});
    return entries;
}

TrackResult track(const TrackRequest& request) {
    if (!IsWindow(request.owner)) return {};
    Tracker tracker(request);
    return tracker.run();
}

}  // namespace plat::menus
