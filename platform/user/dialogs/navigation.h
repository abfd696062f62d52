// Moving through a dialog's controls: tab order, groups, the default push
// button, mnemonics and what a press of a button does.
#pragma once

#include <vector>

#include "win16/win16.h"

namespace plat::user {

// The child of the dialog that holds `window` (the edit of a combo box
// stands for its combo box); 0 when it is not inside the dialog.
HWND dialog_child_of(HWND dialog, HWND window);

// Is the control one the user can reach (visible and enabled)?
bool reachable(HWND control);
LRESULT dialog_code_of(HWND control, MSG* msg = nullptr);
bool is_push_button(LRESULT code);

// The id of the default push button: the one DM_SETDEFID named, else the
// first control that says it is one; 0 for none.
WORD default_button_id(HWND dialog);
// Moves the default look to `control` when it is a push button, else back
// to the dialog's default button.
void follow_focus_with_default(HWND dialog, HWND control);

// A button press as the keyboard makes it: automatic check boxes and radio
// buttons change, then the dialog hears BN_CLICKED.
void press_button(HWND dialog, HWND button);

// The reachable controls whose text marks `key` with "&" (compared without
// regard to case), in the dialog's order from the one after `from` round.
std::vector<HWND> controls_with_mnemonic(HWND dialog, HWND from, char key);
// Acts on a control chosen by its mnemonic. One that shares its mnemonic
// with others only takes the focus, so that the key goes round them.
void choose_by_mnemonic(HWND dialog, HWND control, bool shared);

}  // namespace plat::user
