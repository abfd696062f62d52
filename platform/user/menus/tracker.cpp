// The modal loop of menu tracking: where it starts and ends, and the
// messages it hands to the mouse and key steps.
#include "tracker.h"

#include "../frame.h"
#include "../window.h"
#include "menu_bar.h"
#include "popup_window.h"
#include "system_menu.h"
#include "tracker_state.h"

using namespace plat;
using namespace plat::menus;
using namespace plat::menus::tracking;

namespace {

// Both client and non-client messages count, because the bar and the system box lie outside the
// client area.
bool is_mouse(UINT m) { return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK); }

}  // namespace

namespace plat::menus::tracking {

// Runs until a step sets done_. The steps themselves leave the loop alone, so a choice or a cancel
// takes effect at the next test of the condition.
void Tracker::loop() {
    bool idle_told = false;
    MSG msg{};
    while (!done_) {
        // Checked on each pass, since handlers run by sent or dispatched messages can destroy the
        // owner or take the capture away.
        if (!IsWindow(owner_) || GetCapture() != owner_) {
            cancel();
            break;
        }
        // WM_ENTERIDLE goes out once per idle spell. The next pass checks owner and capture again,
        // then waits in GetMessage until a message arrives and resets idle_told.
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
            // msg.pt is in screen coordinates for client and non-client messages alike, the same
            // system the bar entries and popup frames use.
            on_mouse(msg.message, msg.pt, msg.time);
        } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            on_key(msg.wParam);
            // Translation makes the WM_CHAR that on_character matches with mnemonics. It is
            // skipped once tracking is over, or the character would reach the program's own loop.
            if (!done_) TranslateMessage(&msg);
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            // Esc and Enter have already been acted on as keys; their characters would act a
            // second time.
            if (msg.wParam != VK_ESCAPE && msg.wParam != VK_RETURN) on_character(static_cast<char>(msg.wParam));
        } else if (msg.message != WM_KEYUP && msg.message != WM_SYSKEYUP) {
            DispatchMessage(&msg);
        }
    }
}

// Runs after a choice and after a cancel. Since track returns after this, the closing
// WM_MENUSELECT reaches the owner before the chosen command is posted.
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
    // Records buttons already held from the press that began tracking, so that the first move
    // counts as a drag and opens the entries it passes over.
    buttons_ = request_.by_mouse ? (request_.right_button && (GetKeyState(VK_RBUTTON) & 0x8000) ? MK_RBUTTON : 0) |
                                       ((GetKeyState(VK_LBUTTON) & 0x8000) ? MK_LBUTTON : 0)
                                 : 0;
    // WM_INITMENU names the menu about to be used: the popup, the system menu for the system box,
    // or else the bar.
    HMENU first = request_.popup;
    if (request_.bar && request_.start_entry >= 0 && static_cast<std::size_t>(request_.start_entry) < bar_.size())
        first = bar_[request_.start_entry].system() ? bar_[request_.start_entry].menu : bar_menu_of(owner_);
    if (!first && !bar_.empty()) first = bar_menu_of(owner_) ? bar_menu_of(owner_) : bar_.front().menu;
    SendMessage(owner_, WM_INITMENU, first, 0);
    if (request_.popup) {
        SendMessage(owner_, WM_INITMENUPOPUP, request_.popup, MAKELPARAM(0, 0));
        measure_owner_drawn(owner_, request_.popup);
        // The owner may destroy or refill the menu in WM_INITMENUPOPUP, so the handle is tested,
        // and the items measured, after that message.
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

}  // namespace plat::menus::tracking
namespace plat::menus {

// The entries are a snapshot in screen order. With a system box, File and Edit, entry 0 is the box
// with position -1, entry 1 is File with position 0 and entry 2 is Edit with position 1. An
// unknown window gives an empty list.
std::vector<BarEntry> bar_entries(HWND window) {
    std::vector<BarEntry> entries;
    const user::Window* w = user::find_window(window);
    if (!w) return entries;
    if ((w->style & WS_SYSMENU) && w->iconic()) {
        // An icon stands for its system menu box.
        entries.push_back({system_menu_of(window), -1, w->window_rect});
    } else if (w->style & WS_SYSMENU) {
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

