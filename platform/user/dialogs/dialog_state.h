// What the dialog manager keeps of each dialog beside its window bytes.
#pragma once

#include <memory>

#include "win16/win16.h"

namespace plat::user {

struct DialogInfo {
    HWND dialog = 0;
    HFONT font = 0;        // the font WM_SETFONT last gave
    HFONT owned_font = 0;  // the template's font, made for this dialog
    int base_x = 0;  // pixels per 4 horizontal dialog units
    int base_y = 0;  // pixels per 8 vertical dialog units
    WORD default_id = 0;  // 0: the first BS_DEFPUSHBUTTON
    HWND saved_focus = 0;  // the control to give the focus back to
    bool ended = false;
    bool result_set = false;  // EndDialog was called
    int result = 0;
    bool modal = false;
};

// Null for a window that is no dialog of this boot.
std::shared_ptr<DialogInfo> dialog_info(HWND dialog);
std::shared_ptr<DialogInfo> make_dialog_info(HWND dialog);
void forget_dialog(HWND dialog);

// Registers the dialog class ("#32770") when this boot has none yet.
void ensure_dialog_class();
inline constexpr const char* kDialogClass = "#32770";

// The dialog procedure stored in DWL_DLGPROC, as a procedure handle.
void set_dialog_procedure(HWND dialog, DLGPROC proc);
// Calls the dialog procedure; false when it did not handle the message.
bool call_dialog_procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer);

}  // namespace plat::user
