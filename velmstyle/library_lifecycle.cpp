#include "library_lifecycle.h"

#include "library_state.h"
#include "settings.h"
#include "style_window.h"

namespace velmstyle {

bool start_library(HINSTANCE instance, TIMERPROC pass) {
    LibraryState& s = state();
    s.instance = instance;
    s.hourglass = LoadCursor(0, IDC_WAIT);
    read_choice();
    const UINT interval = read_interval();
    // A timer of no interval would run without pause: start-up fails before
    // any timer is set.
    if (interval == 0) return false;
    s.timer = SetTimer(0, 0, interval, pass);
    return s.timer != 0;
}

bool open_addin() {
    const HWND word = find_word_window();
    if (word == 0) return false;
    // Word's window keeps the style window it has.
    if (const HWND present = static_cast<HWND>(GetProp(word, kDialogProperty)); present != 0 && IsWindow(present))
        return true;
    const HWND window = create_style_window(word);
    if (window == 0) return false;
    SetProp(word, kDialogProperty, window);
    SetFocus(word);
    return true;
}

bool remove_addin() {
    const HWND word = find_word_window();
    if (word == 0) return false;
    const HWND window = static_cast<HWND>(RemoveProp(word, kDialogProperty));
    if (window == 0 || !IsWindow(window)) return true;
    RECT word_rect{}, window_rect{};
    GetWindowRect(word, &word_rect);
    GetWindowRect(window, &window_rect);
    write_position({window_rect.left - word_rect.left, window_rect.top - word_rect.top,
                    window_rect.right - window_rect.left, window_rect.bottom - window_rect.top});
    DestroyWindow(window);
    return true;
}

void end_library(int exit_type) {
    LibraryState& s = state();
    // When the system ends, its timers end with it.
    if (s.timer != 0 && exit_type != WEP_SYSTEM_EXIT) KillTimer(0, s.timer);
    s.timer = 0;
}

}  // namespace velmstyle
