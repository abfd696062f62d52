// The exchange buffers of one dialog. Each export fills a set of its own
// and gives it to its dialog as the dialog's parameter, so that two dialogs
// open at once (two programs' macros) never share arguments or results.
#pragma once

#include "copy_move_sides.h"
#include "dialog_ids.h"
#include "exchange_buffer.h"
#include "win16/user.h"

namespace selbox {

struct DialogBuffers {
    ExchangeBuffer caption;
    ExchangeBuffer first_text;   // control 124, or the action button's text
    ExchangeBuffer second_text;  // control 126, or the group box's text
    ExchangeBuffer start_path;
    ExchangeBuffer start_directory;
    ExchangeBuffer filter;
    ExchangeBuffer result_directory;
    ExchangeBuffer shown_path;
    ExchangeBuffer file_name;
    ExchangeBuffer source_directory;
    ExchangeBuffer target_directory;
    ExchangeBuffer selection;
    // The copy/move dialog's two sides and their directory tables.
    CopyMoveSide source_side{IDC_DIRECTORIES, IDC_PATH, IDC_DRIVES};
    CopyMoveSide target_side{IDC_TARGET_DIRECTORIES, IDC_TARGET_PATH, IDC_TARGET_DRIVES};
};

// Runs a dialog of the library's modally with its own buffers.
int run_dialog(HINSTANCE library, LPCSTR template_name, HWND owner, DLGPROC procedure, DialogBuffers& buffers);

// The buffers of an open dialog of the library's; null for any other window
// and before the dialog has started or after it has gone.
DialogBuffers* buffers_of(HWND dialog);
// What a dialog procedure does first: it binds the dialog to the buffers
// it was given (WM_INITDIALOG), lets them go with the window, and answers
// the buffers for every message of a dialog that has them.
DialogBuffers* bind_buffers(HWND dialog, UINT message, LPARAM parameter);

}  // namespace selbox
