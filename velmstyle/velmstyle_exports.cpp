// The style list's exports: the library's start routine and exit, Word's
// two entry points and the timer's procedure. PALTRADLGPROC is in
// style_window.cpp.
#include "library_lifecycle.h"
#include "style_list.h"
#include "win16/win16.h"

extern "C" {

void CALLBACK VELMSTYLE_TIMER(HWND, UINT, UINT, DWORD) { velmstyle::refresh_pass(); }

int LibMain(HINSTANCE instance, WORD, WORD, LPSTR) {
    return velmstyle::start_library(instance, VELMSTYLE_TIMER) ? 1 : 0;
}

int WEP(int exit_type) {
    velmstyle::end_library(exit_type);
    return 1;
}

// Word's identifier for the add-in is not needed: it registers no commands.
short WDAUTOOPEN(short) { return velmstyle::open_addin() ? 1 : 0; }

short WDAUTOREMOVE() { return velmstyle::remove_addin() ? 1 : 0; }

}
