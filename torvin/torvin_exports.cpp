// The add-in's exports: the library's start routine and exit, and Word's
// two entry points. TORVINWNDPROC is in window_procedure.cpp.
#include "library_lifecycle.h"
#include "win16/win16.h"

extern "C" {

int LibMain(HINSTANCE instance, WORD, WORD, LPSTR) { return torvin::start_library(instance) ? 1 : 0; }

int WEP(int exit_type) {
    torvin::end_library(exit_type);
    return 1;
}

// Word's identifier for the add-in is not needed: it registers no commands.
short WDAUTOOPEN(short) { return torvin::open_addin() ? 1 : 0; }

void WDAUTOREMOVE() { torvin::remove_addin(); }

}
