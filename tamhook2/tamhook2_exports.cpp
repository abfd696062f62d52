// TAMHOOK2's exports, its start routine and its exit procedure.
#include "activity_data.h"
#include "hook_install.h"
#include "hook_procs.h"
#include "tamhook2/tamhook2.h"
#include "win16/kernel.h"

extern "C" {

int LibMain(HINSTANCE instance, WORD data_segment, WORD heap_size, LPSTR command_line) {
    tamhook2::start_library(instance);
    return 1;
}

// The system-wide hooks point into this library's code; they go before it
// leaves memory, whoever installed them. When the whole system ends, its
// hook chains end with it.
int WEP(int exit_type) {
    if (exit_type != WEP_SYSTEM_EXIT) tamhook2::remove_hooks_before_unload();
    return 1;
}

LRESULT KEYBOARDHOOK(int code, WPARAM wParam, LPARAM lParam) { return tamhook2::keyboard_hook(code, wParam, lParam); }

LRESULT MOUSEHOOK(int code, WPARAM wParam, LPARAM lParam) { return tamhook2::mouse_hook(code, wParam, lParam); }

void RESETLASTKEYSTROKETIME() { tamhook2::record_activity(); }

DWORD GETLASTKEYSTROKETIME() { return tamhook2::last_activity_second(); }

WORD INSTALLHOOK(WORD install) { return tamhook2::install_hooks(install); }

}
