// The copy/move dialog "CopyMoveFile": a source side with the name box and
// its files, and a destination side, each with its own directories.
#include <optional>
#include <string>

#include "copy_move_sides.h"
#include "dialog_buffers.h"
#include "dialog_ids.h"
#include "dialog_results.h"
#include "dialogs.h"
#include "dir_lists.h"
#include "drive_choice.h"
#include "file_start.h"
#include "metzx_look.h"
#include "name_box_action.h"
#include "path_parts.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace selbox {

namespace {

constexpr char kTemplate[] = "CopyMoveFile";
constexpr NameBoxControls kControls{IDC_SOURCE_NAME, IDC_DIRECTORIES, IDC_PATH};
constexpr std::size_t kDriveLength = 2;  // "c:"

// Only the length and the second character count: "c:" and "c:\work" have a drive, "\work" and "c"
// have none.
bool has_drive(std::string_view path) { return path.size() >= kDriveLength && path[1] == ':'; }

// Where the destination side opens: the target directory argument, or the
// source directory when there is none or its drive cannot be used.
std::string target_start(const DialogBuffers& buffers) {
    const std::string_view target = buffers.target_directory.view();
    // A target without a drive is taken as it stands; only a named drive has to prove usable.
    if (!target.empty() && (!has_drive(target) || drive_usable(target[0]))) return std::string(target);
    char current[OFS_MAXPATHNAME] = {};
    // The current directory is the source's here, because on_init calls this after going to the
    // start path. On failure the empty result later becomes the root in table_entry_of.
    return _getcwd(current, sizeof current) ? current : "";
}

// A directory as the side's table keeps it: without drive and without a
// trailing backslash below the root.
std::string table_entry_of(std::string_view path) {
    // Thus "c:\work\" becomes "\work", while "c:\" and "c:" both become "\": the root is the one
    // entry that keeps its backslash.
    std::string directory(has_drive(path) ? path.substr(kDriveLength) : path);
    if (directory.empty()) return "\\";
    if (directory.size() > 1 && directory.back() == '\\') directory.pop_back();
    return directory;
}

// The path specification is taken relative to the current directory, so the caller enters the side
// first.
void list_side(HWND dialog, const CopyMoveSide& side, std::string_view path_spec = "*.*") {
    list_directories(dialog, side.directory_list(), side.path_display(), path_spec);
}

void start_target_side(HWND dialog, DialogBuffers& buffers, const std::string& start, int last_drive) {
    CopyMoveSide& target = buffers.target_side;
    // A start directory without a drive is on the source's drive, which on_init has set by then.
    target.set_drive(has_drive(start) ? drive_number(start[0]) : buffers.source_side.drive());
    list_drives(dialog, target.drive_list(), drive_letter(target.drive()));
    target.make_table(last_drive);
    target.set_entry(table_entry_of(start).c_str());
    // The order matters: the entry must be in the table before the side can be entered, and the
    // side entered before its directories are listed and stored. The process is left in the
    // target's directory afterwards.
    target.enter();
    list_side(dialog, target);
    target.store_current();
}

BOOL on_init(HWND dialog, DialogBuffers& buffers) {
    metzx_look().dialog_started(dialog);
    CopyMoveSide& source = buffers.source_side;
    SendDlgItemMessage(dialog, IDC_SOURCE_NAME, CB_LIMITTEXT, SELBOX_LONGEST_TEXT, 0);

    const StartPlace start = go_to_start_path(buffers.start_path.view());
    // Worked out while the current directory is still the source's, which is the fallback.
    const std::string destination = target_start(buffers);
    source.set_drive(start.drive);
    list_side(dialog, source);
    list_drives(dialog, IDC_DRIVES, drive_letter(start.drive));
    refill_files(dialog, buffers, IDC_SOURCE_NAME);
    // Read from the drive list just filled, so it must follow list_drives. Both sides' tables are
    // made for the same last drive.
    const int last_drive = drive_number(last_listed_drive(dialog, IDC_DRIVES));
    source.make_table(last_drive);
    // Stored now because starting the target side moves the current directory away from the
    // source's.
    source.store_current();
    preselect_file(dialog, IDC_SOURCE_NAME, start.file, buffers.filter.view());

    // Comes after everything that reads the source's files, as it makes the target's directory
    // current.
    start_target_side(dialog, buffers, destination, last_drive);
    SetWindowText(dialog, buffers.caption.c_str());
    SetDlgItemText(dialog, IDC_ACTION, buffers.first_text.c_str());
    SetFocus(GetDlgItem(dialog, IDC_SOURCE_NAME));
    return FALSE;  // the focus is set
}

// Both sides share the one current directory of the process, so the side clicked is entered before
// its selection is read. Only the source side has files to refill.
void on_directory_double_click(HWND dialog, DialogBuffers& buffers, CopyMoveSide& side, bool with_files) {
    side.enter();
    ExchangeBuffer& selection = buffers.selection;
    if (!take_directory_selection(dialog, side.directory_list(), selection)) return;
    // A failed listing returns before store_current, so the side keeps the directory it had.
    if (!list_directories(dialog, side.directory_list(), side.path_display(), selection.view())) return;
    if (with_files) refill_files(dialog, buffers, IDC_SOURCE_NAME);
    side.store_current();
}

void on_drive_change(HWND dialog, const DialogBuffers& buffers, CopyMoveSide& side, bool with_files) {
    side.enter();
    const std::optional<int> drive = take_drive_choice(dialog, side.drive_list(), side.drive());
    if (!drive) {
        // Trying the refused drive may have moved the current place, so the side is entered again.
        side.enter();
        return;
    }
    // The new drive has to be set before enter, which goes to the side's place on that drive.
    side.set_drive(*drive);
    side.enter();
    list_side(dialog, side);
    if (with_files) refill_files(dialog, buffers, IDC_SOURCE_NAME);
    side.store_current();
}

// The file is to be copied or moved: another program's hold on it that
// keeps it from being read is told now rather than when the macro copies.
bool readable(const std::string& full_name) {
    OFSTRUCT of{};
    // Denying nothing lets the test succeed while other programs have the file open, unless one of
    // them shuts readers out. The handle is closed at once, so the answer describes this moment
    // only.
    const HFILE file = OpenFile(full_name.c_str(), &of, OF_READ | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    return true;
}

// Shared by Choose and Help. The target directory buffer is also an argument, read when the dialog
// opens, and is overwritten here.
void take_results(HWND dialog, DialogBuffers& buffers) {
    buffers.source_side.take_directory(buffers.source_directory);
    buffers.target_side.take_directory(buffers.target_directory);
    GetDlgItemText(dialog, IDC_SOURCE_NAME, buffers.file_name.data(), static_cast<int>(ExchangeBuffer::kRoom));
}

void on_action(HWND dialog, DialogBuffers& buffers) {
    CopyMoveSide& source = buffers.source_side;
    // The last list used may have been the target's, and a name without a path must be looked up
    // in the source directory.
    source.enter();
    // Handling the name box can change the directory. The first reaction then shows the source
    // side anew with its files, the second puts the directory into its table.
    const NameBoxReactions reactions{
        [dialog, &buffers, &source] {
            list_side(dialog, source);
            refill_files(dialog, buffers, IDC_SOURCE_NAME);
        },
        [&source] { source.store_current(); }};
    const std::optional<std::string> full_name =
        name_box_names_a_file(dialog, buffers, kControls, Asker::CopyMove, reactions);
    // The text named no file to act on, so the dialog stays open.
    if (!full_name) return;
    if (!readable(*full_name)) {
        show_failure(dialog, unreadable_file_box(buffers.caption.view(), *full_name));
        SetFocus(GetDlgItem(dialog, IDC_SOURCE_NAME));
        return;
    }

    // Local buffers, so that a refusal below leaves the caller's result fields untouched.
    ExchangeBuffer source_directory, target_directory;
    source.take_directory(source_directory);
    buffers.target_side.take_directory(target_directory);
    // The comparison ignores case, as DOS names do: "C:\WORK" and "c:\work" are the same
    // directory.
    if (lstrcmpi(source_directory.c_str(), target_directory.c_str()) == 0) {
        show_failure(dialog, same_directories_box(buffers.caption.view(), source_directory.view(),
                                                  target_directory.view()));
        return;
    }
    // Written only after every check has passed, just before the dialog ends.
    take_results(dialog, buffers);
    EndDialog(dialog, kChosen);
}

BOOL on_command(HWND dialog, DialogBuffers& buffers, WPARAM id, WORD code) {
    CopyMoveSide& source = buffers.source_side;
    CopyMoveSide& target = buffers.target_side;
    switch (id) {
    case IDC_DIRECTORIES:
        // Moving the focus into a directory list already makes its side's directory current,
        // before anything is picked there.
        if (code == LBN_SETFOCUS) source.enter();
        if (code == LBN_DBLCLK) on_directory_double_click(dialog, buffers, source, true);
        return TRUE;
    case IDC_TARGET_DIRECTORIES:
        if (code == LBN_SETFOCUS) target.enter();
        if (code == LBN_DBLCLK) on_directory_double_click(dialog, buffers, target, false);
        return TRUE;
    case IDC_DRIVES:
        if (code == CBN_SELCHANGE) on_drive_change(dialog, buffers, source, true);
        return TRUE;
    case IDC_TARGET_DRIVES:
        // The target side has no file list, hence false here and true for the source.
        if (code == CBN_SELCHANGE) on_drive_change(dialog, buffers, target, false);
        return TRUE;
    case IDC_SOURCE_NAME:
        if (code == CBN_SELCHANGE) take_selected_file(dialog, buffers, IDC_SOURCE_NAME);
        return TRUE;
    case IDOK:
    case IDC_ACTION:
        on_action(dialog, buffers);
        return TRUE;
    case IDC_HELP:
        // Help hands back the same fields as Choose, but skips the checks on the file and on equal
        // directories.
        take_results(dialog, buffers);
        EndDialog(dialog, kHelp);
        return TRUE;
    case IDCANCEL:
    case IDC_CANCEL:
        // Cancel leaves the directory and name results unwritten.
        EndDialog(dialog, kCancelled);
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK copy_move_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogBuffers* buffers = bind_buffers(dialog, message, lParam);
    // Messages that come before the buffers are bound get the default handling.
    if (buffers == nullptr) return FALSE;
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog, *buffers);
    case WM_COMMAND: return on_command(dialog, *buffers, wParam, HIWORD(lParam));
    // Returning FALSE lets the default handling of the message go on.
    case WM_DESTROY: metzx_look().dialog_destroyed(); return FALSE;
    }
    return FALSE;
}

}  // namespace

// Both sides' state lives in the buffers too, so they have to last until the dialog has ended.
int run_copy_move(HINSTANCE library, HWND owner, DialogBuffers& buffers) {
    return run_dialog(library, kTemplate, owner, copy_move_proc, buffers);
}

}  // namespace selbox
