// Small things VELMFILE's dialogs do again and again: let waiting messages
// run, tell the system dialog of a change as a user's action would, read
// and place controls, and show a message.
#pragma once

#include <string>

#include "win16/win16.h"

namespace velmfile {

// Handles the messages waiting for this task (the dialog's keys through
// the dialog), then goes on.
void let_messages_run(HWND dialog);
// Sends the dialog the notice a control gives when the user changes it
// (LBN_SELCHANGE, CBN_SELCHANGE, BN_CLICKED, ...), as the control would.
void report_change(HWND dialog, int id, WORD code);
// The same, posted: it is handled once the messages before it are.
void post_change(HWND dialog, int id, WORD code);
// Presses a push button of the dialog on the user's behalf.
void press_button(HWND dialog, int id);

std::string control_text(HWND dialog, int id);
// A control's place in the dialog's client coordinates.
RECT place_of(HWND dialog, int id);
void move_to(HWND dialog, int id, const RECT& place);
void show_control(HWND dialog, int id, bool shown);

// The current directory with `name` after it, blanks left out of the
// name: what the name box names ("C:\DOCS" and "letter.doc").
std::string path_in_current_directory(const std::string& name);
// The part after the last backslash or colon.
std::string name_part(const std::string& path);

// A message box with VELMFILE's caption (or `caption`) and a stop icon.
int stop_message(HWND owner, LPCSTR text, LPCSTR caption = nullptr, UINT buttons = MB_OK);

}  // namespace velmfile
