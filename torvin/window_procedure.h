// The add-in's window procedure in front of Word's main window, and the
// hold the library keeps on itself while it runs.
#pragma once

#include "win16/types.h"

extern "C" LRESULT CALLBACK TORVINWNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace torvin {

// The procedure handle of TORVINWNDPROC.
FARPROC own_window_procedure();

// While any call of the window procedure is under way (a menu command may
// run a dialog that removes the add-in), the library holds one more
// reference on itself, so that it cannot leave memory under a running
// call. The last call to end lets go of it; when that would free the
// library from inside its own code, the unloader is asked to free it.
class ProcedureHold {
public:
    explicit ProcedureHold(HWND window);
    ~ProcedureHold();
    ProcedureHold(const ProcedureHold&) = delete;
    ProcedureHold& operator=(const ProcedureHold&) = delete;

private:
    HWND window_;
};

}  // namespace torvin
