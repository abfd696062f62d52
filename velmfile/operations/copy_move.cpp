// Copy and Move: the target directory and name from the picker, the test
// of the target drive's free space, the copy that keeps date, time and
// attributes, and for a move the source deleted only after a copy that
// really succeeded.
#include <string>

#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "operations/directory_picker.h"
#include "dos_files.h"
#include "addin/file_manager_state.h"
#include "operations/file_operations.h"
#include "addin/library_calls.h"
#include "addin/load_text.h"
#include "operations/selected_file.h"
#include "addin/string_ids.h"

namespace velmfile {

namespace {

constexpr char kNoSpaceCaption[] = "Insufficent Disk Space";
constexpr char kNoSpace[] = "The file %s is %ld bytes large, but the destination drive %c: has only %ld bytes free.";
constexpr char kReplaceTarget[] = "%s already exists. Do you want to replace it?";

// What differs between the two buttons. last_directory points into the shared settings, so writing
// through it changes the remembered directory itself.
struct Operation {
    bool move;
    LPSTR last_directory;  // LastCopyDir or LastMoveDir
    UINT title, to_itself, failed;
};

Operation operation_of(int button) {
    FileManagerSettings& settings = state().settings;
    if (button == IDC_MOVE) return {true, settings.last_move_dir, kTextMoveTo, kTextMoveToItself, kTextMoveFailed};
    return {false, settings.last_copy_dir, kTextCopyTo, kTextCopyToItself, kTextCopyFailed};
}

// _chdir alone sets the directory of the drive it names but does not make that drive current, so
// the drive is changed first. For "D:\DOCS", 'D' - 'A' + 1 gives drive 4. Failures are not
// reported: the current directory then stays as it was.
void change_to(LPCSTR directory) {
    if (directory[0] != '\0' && directory[1] == ':') _chdrive(AnsiUpper(directory[0]) - 'A' + 1);
    _chdir(directory);
}

// False, after the message, when the target drive lacks the room or the
// source cannot be opened to take its length (another program holds it).
bool room_for(const std::string& source, const std::string& target) {
    const LONG length = file_length(source.c_str());
    if (length < 0) {
        tell_cannot_modify(GetFocus());
        return false;
    }
    // The letter becomes a drive number counted from 1, so "C:\DOCS" asks for drive 3. When the
    // letter is outside A to Z or the library call is not there, the free space counts as 0, and
    // only an empty file still passes.
    const char letter = AnsiUpper(target.empty() ? 'C' : target[0]);
    const auto free_space = library_calls().dos.get_disk_free_space;
    const DWORD free = free_space && letter >= 'A' && letter <= 'Z' ? free_space(static_cast<WORD>(letter - 'A' + 1)) : 0;
    // The length is known not to be negative here, so the cast is exact. Comparing unsigned keeps
    // a free space of 2 GB or more from looking negative.
    if (static_cast<DWORD>(length) <= free) return true;
    char text[kWsprintfLimit];
    wsprintf(text, kNoSpace, source.c_str(), static_cast<long>(length), letter, static_cast<long>(free));
    stop_message(GetFocus(), text, kNoSpaceCaption);
    return false;
}

bool copy_with_stamp(const std::string& source, const std::string& target) {
    const auto copy = library_calls().dos.copy_file;
    // The capture sends mouse input to the focus window while the copy runs. The cursor and
    // capture are put back on success and failure alike.
    SetCapture(GetFocus());
    const HCURSOR previous = SetCursor(LoadCursor(0, IDC_WAIT));
    const bool copied = copy && copy(source.c_str(), target.c_str(), 1) == 0;
    SetCursor(previous ? previous : LoadCursor(0, IDC_ARROW));
    ReleaseCapture();
    return copied;
}

// An existing target is only written over when the user says so.
bool may_write(HWND dialog, const std::string& target) {
    if (!file_exists(target.c_str())) return true;
    char text[kWsprintfLimit];
    wsprintf(text, kReplaceTarget, target.c_str());
    return MessageBox(dialog, text, kMessageCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// After a move the name is gone, so the old position selects the entry that followed it. If the
// last of five entries (position 4) was moved, only four remain, position 4 is refused, and the
// first entry is taken.
void reselect_after(HWND dialog, const std::string& name, int position) {
    if (reselect(dialog, file_entry_of(dialog, name))) return;
    if (reselect(dialog, position)) return;
    reselect(dialog, 0);
}

}  // namespace

void copy_or_move_file(HWND dialog, int button) {
    const Operation op = operation_of(button);
    // Position, name and place are all read before selected_file, because that may refresh the
    // lists, and before change_to leaves the directory.
    const int position = static_cast<int>(SendDlgItemMessage(dialog, IDC_FILE_LIST, LB_GETCURSEL, 0, 0));
    const std::string name = control_text(dialog, IDC_FILE_NAME);
    const Place place(dialog);
    const std::optional<std::string> source = selected_file(dialog, FileCheck::Modifiable);
    if (!source) return;

    change_to(op.last_directory);
    char title[kWsprintfLimit];
    // The picker cuts the name it offers out of this caption, so the loaded text must put exactly
    // one word, set off by a blank, after the path.
    wsprintf(title, LoadText(op.title), source->c_str());
    const PickedTarget picked = pick_directory(GetFocus(), op.last_directory, title);
    if (!picked.accepted) {
        SetFocus(GetDlgItem(dialog, button));
        place.restore();
        return;
    }
    // The chosen directory is remembered only once the picker was accepted; a cancelled one leaves
    // the setting alone.
    lstrcpyn(op.last_directory, picked.directory.c_str(), kPathRoom);
    std::string target = picked.directory;
    // A root such as "C:\" already ends in a backslash, while "C:\DOCS" needs one added.
    if (target.empty() || target.back() != '\\') target += '\\';
    target += picked.new_name;

    // DOS names ignore case, so the comparison does too. Without this test the file would be
    // copied over itself, and a move would then delete it.
    if (lstrcmpi(target.c_str(), source->c_str()) == 0) {
        stop_message(dialog, LoadText(op.to_itself));
    } else if (may_write(dialog, target)) {
        // The && runs the copy only when there is room, and the source is unlinked only when the
        // copy reported success.
        const bool copied = room_for(*source, target) && copy_with_stamp(*source, target);
        if (!copied) stop_message(dialog, LoadText(op.failed));
        else if (op.move && _unlink(source->c_str()) != 0) tell_cannot_modify(dialog);
    }

    place.restore();
    refresh(dialog);
    SetFocus(dialog);
    let_messages_run(dialog);
    let_messages_run(dialog);
    reselect_after(dialog, name_part(name), position);
}

}  // namespace velmfile
