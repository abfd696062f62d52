// Windows arranged as the refresh pass looks for them, without Word or the
// add-in's dialog template: Word's main window ("OpusApp"), active, with
// the focus in a child of its own, and the style window it names, shown,
// with its list and its Apply button. For the tests and the benchmark that
// link the style list's logic.
#pragma once

#include <string>

#include "library_state.h"
#include "win16/win16.h"

namespace velmstyle_test {

struct StandInWindows {
    HWND word = 0;
    HWND typing = 0;  // has the focus
    HWND window = 0;
    HWND list = 0;    // 0 when the windows could not be made
};

inline StandInWindows make_stand_in_windows() {
    WNDCLASS window_class{};
    window_class.lpfnWndProc = DefWindowProc;
    for (const char* name : {velmstyle::kWordClass, "StyleWindow"}) {
        window_class.lpszClassName = name;
        if (!RegisterClass(&window_class)) return {};
    }
    StandInWindows w;
    w.word = CreateWindow(velmstyle::kWordClass, "Word", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0,
                          nullptr);
    w.typing = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, w.word, 0, 0, nullptr);
    w.window =
        CreateWindow("StyleWindow", "VELM Style", WS_POPUP | WS_CAPTION, 420, 0, 150, 300, w.word, 0, 0, nullptr);
    CreateWindow("BUTTON", "Apply", WS_CHILD | WS_VISIBLE, 1, 250, 140, 19, w.window, velmstyle::kApplyButton, 0,
                 nullptr);
    w.list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_HASSTRINGS, 1, 1, 140, 240, w.window,
                          velmstyle::kStyleList, 0, nullptr);
    SetProp(w.word, velmstyle::kDialogProperty, w.window);
    SetProp(w.window, velmstyle::kShowProperty, 1);
    SetActiveWindow(w.word);
    SetFocus(w.typing);
    return w;
}

// The text of the list's selected entry; "(none)" without one.
inline std::string selected_entry(HWND list) {
    const LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR) return "(none)";
    char text[velmstyle::kNameRoom] = "";
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace velmstyle_test
