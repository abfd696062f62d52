/*
 * Carries one file dialog from setup to cleanup, with what has to outlast the single calls kept in
 * state().dialog. PrepareDialog fills that state, RunDialog builds the system dialog's record in
 * global memory and copies the chosen path out, and FinishDialog undoes the setup. FinishDialog
 * relies on the drive, directory and flags that PrepareDialog stored, so it belongs after a
 * PrepareDialog that succeeded.
 */
#include "dialog/dialog_run.h"

#include <cstring>

#include "addin/file_manager_state.h"
#include "addin/library_calls.h"
#include "addin/load_text.h"
#include "win16/win16.h"

namespace velmfile {

namespace {

// Flags of the File Manager's dialogs: read-only box hidden, hook and
// template, the path must exist.
constexpr DWORD kFileDialogFlags = OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST;
// Fails the build if the combined flags change: 0x4 + 0x20 + 0x40 + 0x800 = 0x864.
static_assert(kFileDialogFlags == 0x864);
constexpr int kBufferRoom = 256;
constexpr char kCommonDialogCaption[] = "COMMDLG.DLL";

// The record and its two buffers, in one block of global memory.
struct DialogBlock {
    OPENFILENAME record;
    char file[kBufferRoom];
    char title[kBufferRoom];
};

// A cancelled dialog has extended error 0, which gives text 0, so the user sees no message for it.
void tell_extended_error() {
    const UINT text = extended_error_text(CommDlgExtendedError());
    if (text != 0) MessageBox(0, LoadText(text), kCommonDialogCaption, MB_OK);
}

}  // namespace

// The record holds pointers, not copies: file, initial_directory and the shared type list all have
// to stay in place until the dialog has closed. RunDialog replaces the filter index afterwards.
OPENFILENAME file_dialog_record(HWND owner, UINT template_id, LPOFNHOOKPROC hook, LPCSTR initial_directory,
                                LPSTR file, DWORD file_size, DWORD more_flags, LPARAM data) {
    OPENFILENAME record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner;
    record.hInstance = state().instance;
    record.lpstrFilter = state().dialog.type_list;
    record.nFilterIndex = 1;
    record.lpstrFile = file;
    record.nMaxFile = file_size;
    record.lpstrInitialDir = initial_directory;
    record.Flags = kFileDialogFlags | more_flags;
    record.lpstrDefExt = "*";
    record.lCustData = data;
    record.lpfnHook = hook;
    record.lpTemplateName = MAKEINTRESOURCE(template_id);
    return record;
}

// Packs the separate ranges of error codes into consecutive text numbers: 1, then 2 to 12, 13 to
// 23, 24, and 25 to 27. For example, FNERR_BUFFERTOOSMALL is 0x3003, and 0x3003 - 0x3001 + 25 =
// 27.
UINT extended_error_text(DWORD error) {
    if (error == CDERR_DIALOGFAILURE) return 1;
    if (error >= CDERR_STRUCTSIZE && error <= CDERR_NOHOOK) return static_cast<UINT>(error + 1);
    if (error >= PDERR_SETUPFAILURE && error <= PDERR_PRINTERNOTFOUND) return static_cast<UINT>(error - PDERR_SETUPFAILURE + 13);
    if (error == CFERR_NOFONTS) return 24;
    if (error >= FNERR_SUBCLASSFAILURE && error <= FNERR_BUFFERTOOSMALL)
        return static_cast<UINT>(error - FNERR_SUBCLASSFAILURE + 25);
    return 0;
}

bool PrepareDialog(DialogMode mode) {
    DialogState& d = state().dialog;
    d.start_drive = _getdrive();
    if (!_getcwd(d.start_directory, sizeof d.start_directory)) d.start_directory[0] = '\0';
    d.mode = mode;
    // Comes before the object library is started, so a failure here leaves no library to shut
    // down.
    if (!d.titles.take()) return false;
    const OleCalls& ole = library_calls().ole;
    if (ole.build_version) ole.build_version();
    // Records whether the start succeeded, because FinishDialog may call uninitialize only to
    // balance a successful initialize.
    d.objects_initialised = ole.initialize && SUCCEEDED(ole.initialize(nullptr));
    d.manual_information = true;
    d.first_draw = true;
    d.titles_enabled = false;
    d.navigating = false;
    return true;
}

bool RunDialog(const FileDialogRequest& request, LPSTR chosen, int size) {
    // Emptied first, so the caller finds an empty string after a cancel or a failure.
    if (chosen && size > 0) chosen[0] = '\0';
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(DialogBlock));
    if (!block) {
        MessageBox(0, "Error Allocating Memory!", kCommonDialogCaption, MB_OK);
        return false;
    }
    auto* run = static_cast<DialogBlock*>(GlobalLock(block));
    if (!run) {
        MessageBox(0, "Error Locking Memory!", kCommonDialogCaption, MB_OK);
        GlobalFree(block);
        return false;
    }
    lstrcpyn(run->file, request.first_name ? request.first_name : "", sizeof run->file);
    OPENFILENAME& record = run->record;
    record = file_dialog_record(GetFocus(), request.template_id, OPENFILEHOOK, request.initial_directory, run->file,
                                sizeof run->file, request.extra_flags);
    record.nFilterIndex = request.filter_index;
    record.lpstrFileTitle = run->title;
    record.nMaxFileTitle = sizeof run->title;
    const BOOL accepted = request.save ? GetSaveFileName(&record) : GetOpenFileName(&record);
    // Has to happen before the block is freed, since the chosen path lies in it. A path that does
    // not fit in size is cut.
    if (accepted && chosen) lstrcpyn(chosen, run->file, size);
    // The extended error belongs to the latest common dialog call, so it is read before another
    // one can replace it.
    if (!accepted) tell_extended_error();
    GlobalUnlock(block);
    GlobalFree(block);
    return accepted != FALSE;
}

void FinishDialog() {
    FileManagerState& s = state();
    DialogState& d = s.dialog;
    // Read before the start directory comes back, or LastDir would be the directory from before
    // the dialog.
    if (!_getcwd(s.settings.last_dir, sizeof s.settings.last_dir)) s.settings.last_dir[0] = '\0';
    // Both calls are needed: under DOS, _chdir sets the directory of the drive named in the path
    // but does not make that drive current.
    _chdrive(d.start_drive);
    _chdir(d.start_directory);
    if (d.objects_initialised && library_calls().ole.uninitialize) library_calls().ole.uninitialize();
    // The handles and this flag are reset once released, so a second call does not release them
    // twice.
    d.objects_initialised = false;
    if (d.title_font) DeleteObject(d.title_font);
    d.title_font = 0;
    d.titles.release();
    if (d.list_subclass) FreeProcInstance(d.list_subclass);
    d.list_subclass = 0;
    d.list_procedure = 0;
    d.dialog = 0;
}

}  // namespace velmfile
