// The editor dialog's button file commands: New, Load, Save and Save As,
// the question before a file is dropped, and the common file dialogs.
#include <initializer_list>
#include <string>

#include "bitmap_tools.h"
#include "button_array.h"
#include "button_file_format.h"
#include "control_message.h"
#include "editor_dialog.h"
#include "pixel_editor.h"
#include "resource_ids.h"
#include "settings.h"

namespace pixbar6 {

namespace {

constexpr const char* kDialogCaption = "COMMDLG.DLL";
constexpr DWORD kWorkingBlockBytes = 584;
constexpr int kNameRoom = 256;
// What the two names leave of the block: 584 - 2 * 256 = 72 bytes for the filter text.
constexpr int kFilterRoom = kWorkingBlockBytes - 2 * kNameRoom;

enum class FileDialog { Open, Save };

bool small_buttons(const EditorDialog& d) { return d.button_width < kLargeButtonWidth; }
const char* default_extension(const EditorDialog& d) { return small_buttons(d) ? "TBS" : "TBL"; }

// The file dialogs' names, title and filters, in one block of global memory.
struct DialogBuffers {
    char name[kNameRoom];
    char title[kNameRoom];
    char filters[kFilterRoom];
};
// The block is allocated by the constant but used through the struct, so the two sizes have to
// agree.
static_assert(sizeof(DialogBuffers) == kWorkingBlockBytes);

class WorkingBlock {
public:
    // GHND zero-fills the block, so the name starts empty, which is what the Save dialog is given.
    // If the lock fails, buffers() stays null and the destructor still frees the block.
    WorkingBlock() : block_(GlobalAlloc(GHND, kWorkingBlockBytes)) {
        if (block_ != 0) buffers_ = static_cast<DialogBuffers*>(GlobalLock(block_));
    }
    WorkingBlock(const WorkingBlock&) = delete;
    WorkingBlock& operator=(const WorkingBlock&) = delete;
    ~WorkingBlock() {
        if (buffers_ != nullptr) GlobalUnlock(block_);
        if (block_ != 0) GlobalFree(block_);
    }
    bool allocated() const { return block_ != 0; }
    DialogBuffers* buffers() const { return buffers_; }

private:
    HGLOBAL block_;
    DialogBuffers* buffers_ = nullptr;
};

// The filters split at the text's last character; the number (from 1) of
// the filter whose pattern has `extension`.
DWORD split_filters(char* filters, const char* extension) {
    // With "Small|*.TBS|Large|*.TBL|" the last character makes '|' the separator, and each '|'
    // becomes a zero. The last one and the string's own terminator form the double zero that ends
    // the list. For "TBL" the first pattern fails, the second matches, and the result is 2.
    const int length = lstrlen(filters);
    if (length == 0) return 1;
    const char separator = filters[length - 1];
    for (int i = 0; i < length; ++i)
        if (filters[i] == separator) filters[i] = '\0';
    DWORD number = 1;
    for (const char* part = filters; *part != '\0'; part += lstrlen(part) + 1) {
        const char* pattern = part + lstrlen(part) + 1;
        if (*pattern == '\0') break;
        const int pattern_length = lstrlen(pattern);
        if (pattern_length >= 3 && lstrcmpi(pattern + pattern_length - 3, extension) == 0) return number;
        // Moving to the pattern lets the loop's own step skip past it to the next description.
        part = pattern;
        ++number;
    }
    return 1;
}

// The task's drive and folder, put back when this goes.
class KeptFolder {
public:
    KeptFolder() : drive_(_getdrive()) { _getcwd(folder_, sizeof folder_); }
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;
    ~KeptFolder() {
        // Drive and folder are put back separately, because under DOS changing the folder does not
        // switch the current drive.
        _chdrive(drive_);
        _chdir(folder_);
    }

private:
    int drive_;
    char folder_[kPathRoom] = "";
};

void go_to_startup_folder() {
    char folder[kPathRoom] = "";
    read_startup_path(folder, sizeof folder);
    if (folder[0] == '\0') return;
    // _chdrive counts drives from 1 for A, so 'C' gives 3. A path without a drive letter leaves
    // the drive as it is.
    if (folder[1] == ':') _chdrive(AnsiUpper(folder[0]) - 'A' + 1);
    _chdir(folder);
}

// The name the user chose, or empty when the dialog was cancelled or failed.
std::string choose_file(const EditorDialog& d, FileDialog kind) {
    // Must outlive the dialog call, since the OPENFILENAME below points into it. The chosen name
    // is copied into the returned string before the block is freed.
    WorkingBlock block;
    if (!block.allocated() || block.buffers() == nullptr) {
        MessageBox(d.dialog, block.allocated() ? "Error Locking Memory!" : "Error Allocating Memory!", kDialogCaption,
                   MB_OK | MB_ICONSTOP);
        return {};
    }
    DialogBuffers& b = *block.buffers();
    if (LoadString(state().instance, IDS_FILTERS, b.filters, sizeof b.filters) == 0) {
        MessageBox(d.dialog, "LoadString failed!", kDialogCaption, MB_OK | MB_ICONSTOP);
        return {};
    }
    const char* extension = default_extension(d);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = d.dialog;
    ofn.lpstrFilter = b.filters;
    ofn.nFilterIndex = split_filters(b.filters, extension);
    ofn.lpstrFile = b.name;
    ofn.nMaxFile = sizeof b.name;
    ofn.lpstrFileTitle = b.title;
    ofn.nMaxFileTitle = sizeof b.title;
    ofn.lpstrDefExt = extension;
    BOOL chosen = FALSE;
    if (kind == FileDialog::Open) {
        // A pattern as the starting name makes the dialog list the files with the extension that
        // suits the button size.
        wsprintf(b.name, "*.%s", extension);
        ofn.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
        // Declared before the folder changes and limited to this branch, so the task's folder
        // comes back once the dialog has closed, whether or not a file was chosen.
        const KeptFolder kept;
        go_to_startup_folder();
        chosen = GetOpenFileName(&ofn);
    } else {
        ofn.Flags = OFN_OVERWRITEPROMPT;
        chosen = GetSaveFileName(&ofn);
    }
    if (chosen) return b.name;
    // Zero here means that the user cancelled, which needs no message.
    if (const DWORD error = CommDlgExtendedError()) {
        char text[96] = "";
        wsprintf(text, "The file dialog could not be opened (error %u).", static_cast<UINT>(error));
        MessageBox(d.dialog, text, kDialogCaption, MB_OK | MB_ICONSTOP);
    }
    return {};
}

bool has_buttons(const EditorDialog& d) { return send_command(d.file_array, kArrayCount) > 0; }

bool write_to(EditorDialog& d, LPCSTR path) {
    return send_command(d.file_array, kArrayWriteFile, reinterpret_cast<LPARAM>(path)) == 1;
}

// The file array, the editor and the preview drawn or not.
void set_redraw(const EditorDialog& d, bool redraw) {
    for (HWND window : {d.file_array, d.editor, d.preview}) {
        SendMessage(window, WM_SETREDRAW, redraw, 0);
        // Whatever changed while drawing was off has not reached the screen, so the windows are
        // invalidated once it is on again.
        if (redraw) InvalidateRect(window, nullptr, TRUE);
    }
}

}  // namespace

void show_file_name(EditorDialog& d) {
    char untitled[32] = "";
    LoadString(state().instance, IDS_UNTITLED, untitled, sizeof untitled);
    const char* name = state().button_file;
    SetDlgItemText(d.dialog, IDC_FILE_NAME, name[0] != '\0' ? name : untitled);
    // Plain Save needs a name to write to, so the button is enabled only while there is one.
    enable(d, IDC_SAVE, name[0] != '\0');
}

// True means that the caller may drop the current buttons: nothing was changed, the user declined
// to save, or the save succeeded. A save that fails or is cancelled in the file dialog gives
// false, so the buttons are kept.
bool offer_to_save(EditorDialog& d) {
    if (!send_command(d.file_array, kArrayModified)) return true;
    const char* name = state().button_file;
    const bool yes = name[0] != '\0' ? ask(d, IDS_SAVE_FILE_QUESTION, name) : ask(d, IDS_SAVE_NEW_QUESTION);
    const bool fine = !yes || save_button_file(d, false);
    SetFocus(d.dialog);
    return fine;
}

// Writes straight to the current name unless a new one is asked for or there is none yet; then the
// Save dialog supplies it. Without buttons that path ends in false before the dialog opens.
bool save_button_file(EditorDialog& d, bool choose_name) {
    AddinState& s = state();
    if (!choose_name && s.button_file[0] != '\0') return write_to(d, s.button_file);
    if (!has_buttons(d)) return false;
    const std::string chosen = choose_file(d, FileDialog::Save);
    if (chosen.empty() || !write_to(d, chosen.c_str())) return false;
    // The name is taken over after the write has succeeded, so a failed Save As leaves the old
    // name current.
    lstrcpyn(s.button_file, chosen.c_str(), sizeof s.button_file);
    show_file_name(d);
    return true;
}

// Reads the chosen or current file into the file array, then compares its button size with the
// dialog's. On a mismatch the earlier file is read again if one was chosen over it; otherwise the
// name is cleared and the array is reset to the dialog's size. The file name display is refreshed
// at the end, except after a cancelled choice, which changes nothing.
void load_button_file(EditorDialog& d, bool choose) {
    AddinState& s = state();
    // Kept before anything changes, because both ways back below restore the name from here.
    lstrcpyn(d.saved_file_name, s.button_file, sizeof d.saved_file_name);
    if (choose) {
        const std::string chosen = choose_file(d, FileDialog::Open);
        if (chosen.empty()) return;
        lstrcpyn(s.button_file, chosen.c_str(), sizeof s.button_file);
    }
    set_redraw(d, false);
    const bool read = send_command(d.file_array, kArrayReadFile, reinterpret_cast<LPARAM>(s.button_file)) == 1;
    set_redraw(d, true);
    // A file chosen that cannot be read leaves the old one in place.
    if (!read && choose) lstrcpyn(s.button_file, d.saved_file_name, sizeof s.button_file);
    // Fetched before the old file is read again, so the message further down still describes the
    // refused file: a width of 16 is below 21 and selects IDS_SMALL_FILE.
    const int width = static_cast<int>(send_command(d.file_array, kArrayButtonWidth));
    const int height = static_cast<int>(send_command(d.file_array, kArrayButtonHeight));
    if (read && (width != d.button_width || height != d.button_height)) {
        lstrcpyn(s.button_file, choose ? d.saved_file_name : "", sizeof s.button_file);
        if (s.button_file[0] != '\0') {
            send_command(d.file_array, kArrayReadFile, reinterpret_cast<LPARAM>(s.button_file));
        } else {
            send_command(d.toolbar_array, kArraySelect, 0);
            send_command(d.file_array, kArrayReset);
            // The height goes before the width in this initialiser.
            ArraySizes sizes{static_cast<WORD>(d.button_height), static_cast<WORD>(d.button_width), 0};
            send_command(d.file_array, kArraySetSizes, reinterpret_cast<LPARAM>(&sizes));
            InvalidateRect(d.file_array, nullptr, TRUE);
        }
        tell(d, width < kLargeButtonWidth ? IDS_SMALL_FILE : IDS_LARGE_FILE, "PixBar6", MB_ICONSTOP);
    }
    show_file_name(d);
}

void new_button_file(EditorDialog& d) {
    if (!offer_to_save(d)) return;
    // Cleared after the question, which may still need the old name to save under.
    state().button_file[0] = '\0';
    show_file_name(d);
    ArraySizes sizes{static_cast<WORD>(d.button_height), static_cast<WORD>(d.button_width), 0};
    send_command(d.file_array, kArraySetSizes, reinterpret_cast<LPARAM>(&sizes));
    send_command(d.file_array, kArraySetAcceptsAdditions, 1);
    send_command(d.file_array, kArrayAppend, kLightGrey);
    // Comes last, so that offer_to_save does not ask about the blank button just appended.
    send_command(d.file_array, kArraySetModified, 0);
}

}  // namespace pixbar6
