// One run of VELMFILE's file dialog: PrepareDialog takes what the run
// needs, RunDialog shows the system's Open (or Save As) dialog on
// VELMFILE's template with OPENFILEHOOK, FinishDialog gives it all back.
#pragma once

#include "dialog/dialog_state.h"
#include "win16/types.h"

namespace velmfile {

struct FileDialogRequest {
    UINT template_id = 0;
    bool save = false;
    DWORD extra_flags = 0;
    DWORD filter_index = 1;
    LPCSTR initial_directory = "";
    LPCSTR first_name = "";  // what the name box shows first
};

// The record of a system file dialog on VELMFILE's template `template_id`
// with `hook`: the File Manager's flags and more, its type list text,
// filter 1, the file buffer, and `data` for the hook.
OPENFILENAME file_dialog_record(HWND owner, UINT template_id, LPOFNHOOKPROC hook, LPCSTR initial_directory,
                                LPSTR file, DWORD file_size, DWORD more_flags = 0, LPARAM data = 0);

// Remembers the current drive and directory, takes the title cache and
// starts the component object library; false (nothing taken) when the
// title cache cannot be had.
bool PrepareDialog(DialogMode mode);
// The system dialog with the dialog state's type list text; true with the
// chosen full path. A failure of the system dialog is told in a message.
bool RunDialog(const FileDialogRequest& request, LPSTR chosen, int size);
// LastDir becomes the directory the dialog ended in; the remembered drive
// and directory come back; the cache, the font and the library go.
void FinishDialog();

// The string table's number for a common dialog's extended error; 0 for
// none.
UINT extended_error_text(DWORD error);

// The hook procedure of both dialogs (exported).
extern "C" UINT CALLBACK OPENFILEHOOK(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace velmfile
