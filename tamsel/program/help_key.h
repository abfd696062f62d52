// F1 anywhere in the program asks for its help: the window the user is in
// (a dialog, or else the main window) gets the help command, which the
// application answers with the help file.
#pragma once

#include "win16/win16.h"

class CHelpKey {
public:
    CHelpKey() = default;
    ~CHelpKey();
    CHelpKey(const CHelpKey&) = delete;
    CHelpKey& operator=(const CHelpKey&) = delete;

    // Watches the keys of the calling task; `main_window` takes the help
    // command when no window of the task is active.
    void Install(HINSTANCE instance, HWND main_window);

private:
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
    static HWND CommandTarget();

    HHOOK m_hHook = 0;
};
