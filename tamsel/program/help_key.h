// F1 anywhere in the program, in a dialog as on the icon, asks for its
// help: the main window gets the help command, which the application
// answers with the help file.
#pragma once

#include "win16/win16.h"

class CHelpKey {
public:
    CHelpKey() = default;
    ~CHelpKey();
    CHelpKey(const CHelpKey&) = delete;
    CHelpKey& operator=(const CHelpKey&) = delete;

    // Watches the keys of the calling task; `main_window` takes the help command.
    void Install(HINSTANCE instance, HWND main_window);

private:
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);

    HHOOK m_hHook = 0;
};
