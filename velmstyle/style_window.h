// The floating style window, made from dialog template 101 with menu 102
// and owned by Word's main window.
#pragma once

#include "win16/types.h"

extern "C" BOOL CALLBACK PALTRADLGPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace velmstyle {

// Word's main window: the one of the calling task, else any of its class.
HWND find_word_window();

// Creates the style window hidden, owned by `word`; 0 when it cannot.
HWND create_style_window(HWND word);

}  // namespace velmstyle
