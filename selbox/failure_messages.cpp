/*
 * Words the refusals of the two dialogs and shows them. The functions ending in _box only build a
 * FailureBox and test nothing: the caller has already found the failure and passes the names to be
 * quoted. show_failure then puts the box on the screen.
 */
#include "failure_messages.h"

#include "win16/user.h"

namespace selbox {

namespace {

// The file dialog's captions differ in case and spacing from one box to
// the next; each is kept as users know it.
constexpr char kFileSpecCaption[] = "Choose File - User input error";
constexpr char kFileNameCaption[] = "Choose File - User Input Error";
constexpr char kFileMissingCaption[] = "Choose File -  User input error";
constexpr char kCopyMoveCaptionEnd[] = " - User input error";

constexpr char kInvalidPattern[] = "Invalid file specification";

constexpr UINT kPlainBox = MB_OK | MB_APPLMODAL;
// The exclamation mark goes with boxes that quote a file or directories; refusals of the typed
// text itself use the plain style.
constexpr UINT kWarningBox = MB_OK | MB_ICONEXCLAMATION | MB_APPLMODAL;
constexpr UINT kPlainBeep = 0;

// A dialog captioned "Copy" gives "Copy - User input error".
std::string copy_move_caption(std::string_view dialog_caption) {
    return std::string(dialog_caption) + kCopyMoveCaptionEnd;
}

}  // namespace

FailureBox invalid_pattern_box(Asker asker, std::string_view dialog_caption) {
    const std::string caption = asker == Asker::ChooseFile ? kFileSpecCaption : copy_move_caption(dialog_caption);
    // The only box that sets the beep; the others leave it at its default of false.
    return {kInvalidPattern, caption, kPlainBox, true};
}

FailureBox leading_blank_box(Asker asker, std::string_view dialog_caption) {
    if (asker == Asker::ChooseFile) return {"File cannot begin with a blank", kFileNameCaption, kPlainBox};
    return {"Source File cannot begin with a blank", copy_move_caption(dialog_caption), kPlainBox};
}

FailureBox blank_name_box(Asker asker, std::string_view dialog_caption) {
    if (asker == Asker::ChooseFile) return {"File must not be blank", kFileNameCaption, kPlainBox};
    return {"Source File must not be blank", copy_move_caption(dialog_caption), kPlainBox};
}

// The file dialog sets the name off with blank lines, the copy/move dialog puts it on a line
// directly below. The name is quoted as given, so the caller decides how complete it is.
FailureBox missing_file_box(Asker asker, std::string_view dialog_caption, std::string_view full_name) {
    const std::string name(full_name);
    if (asker == Asker::ChooseFile)
        return {"The file:\n\n " + name + "\n\ndoes not exist!", kFileMissingCaption, kWarningBox};
    return {"The file:\n " + name + "\ndoes not exist!", copy_move_caption(dialog_caption), kWarningBox};
}

FailureBox unreadable_file_box(std::string_view dialog_caption, std::string_view full_name) {
    return {"The file:\n " + std::string(full_name) + "\n cannot be opened for reading! ",
            copy_move_caption(dialog_caption), kWarningBox};
}

// Both directories are quoted as passed and are not compared here.
FailureBox same_directories_box(std::string_view dialog_caption, std::string_view source, std::string_view target) {
    const std::string text = "The Source Directory:\n" + std::string(source) + "\nand the Target Directory:\n" +
                             std::string(target) + "\n are the same";
    return {text, copy_move_caption(dialog_caption), kWarningBox};
}

void show_failure(HWND dialog, const FailureBox& box) {
    // MessageBox returns once the user has closed the box, so the beep sounds after it, not with
    // it.
    MessageBox(dialog, box.text.c_str(), box.caption.c_str(), box.style);
    if (box.beep) MessageBeep(kPlainBeep);
}

}  // namespace selbox
