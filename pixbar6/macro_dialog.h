// The macro assignment dialog "NEWMACRO": what a toolbar button will run.
#pragma once

#include "toolbar_edits.h"
#include "win16/types.h"

extern "C" BOOL CALLBACK NEWMACRODLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

namespace pixbar6 {

struct MacroChoice {
    BYTE category;  // as Word takes it (ButtonCategory)
    char name[kCommandNameRoom];
};

// True when the user chose a command; `choice` then holds it.
bool choose_macro(HWND owner, MacroChoice& choice);

}  // namespace pixbar6
