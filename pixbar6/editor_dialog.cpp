// The editor dialog "PIXBAR6": opening it, its commands and the notices of
// its controls, and its About box.
#include "editor_dialog.h"

#include <initializer_list>

#include "bitmap_tools.h"
#include "button_array.h"
#include "color_palette.h"
#include "control_message.h"
#include "control_record.h"
#include "dialog_procs.h"
#include "pixel_editor.h"
#include "resource_ids.h"
#include "tool_box.h"
#include "toolbar_transfer.h"

namespace pixbar6 {

namespace {

constexpr UINT kBlinkTimer = 1;
constexpr UINT kBlinkMs = 200;
constexpr int kMessageRoom = 512;
constexpr int kStateOffset = DWL_USER;

EditorDialog* editor_of(HWND dialog) { return static_cast<EditorDialog*>(kept_pointer(dialog, kStateOffset)); }

// Runs once, from WM_INITDIALOG. The window handle is stored first because the helpers reach the
// controls through it, and PIXBAR6DLGPROC ignores other messages until it is set.
void initialise(HWND dialog, EditorDialog& d) {
    d.dialog = dialog;
    d.small_mark = LoadIcon(state().instance, "SMALL");
    d.large_mark = LoadIcon(state().instance, "LARGE");
    set_up_controls(d);
    list_toolbars(GetDlgItem(dialog, IDC_TOOLBAR_LIST));
    enable(d, IDC_SAVE, state().button_file[0] != '\0');
    send_command(d.file_array, kArraySetAcceptsAdditions, 1);
    read_chosen_toolbar(d);
    // Taken after read_chosen_toolbar, because the button sizes in a new EditorDialog start at 0.
    ArraySizes sizes{static_cast<WORD>(d.button_height), static_cast<WORD>(d.button_width), 0};
    send_command(d.file_array, kArraySetSizes, reinterpret_cast<LPARAM>(&sizes));
    show_file_name(d);
    // Posted, not called, so the first load or new file runs through on_command after
    // initialisation has returned.
    PostMessage(dialog, WM_COMMAND, state().button_file[0] != '\0' ? IDC_LOAD_SETTING : IDC_NEW, 0);
}

// The toolbar is dealt with before the button file. When offer_to_save answers false the dialog
// stays open, though offer_update has already run by then.
void close(EditorDialog& d) {
    erase_mark(d);
    offer_update(d);
    if (!offer_to_save(d)) return;
    EndDialog(d.dialog, 0);
}

// The other array keeps no selection; this one becomes the editor's source.
void cell_selected(EditorDialog& d, HWND array, DWORD cell) {
    show_mark(d, array);
    const HWND other = array == d.toolbar_array ? d.file_array : d.toolbar_array;
    // An index equal to the count, one past the last cell, means no selection: with 12 buttons the
    // cells are 0 to 11 and 12 selects none.
    send_command(other, kArraySelect, send_command(other, kArrayCount));
    const bool file_has_buttons = send_command(d.file_array, kArrayCount) > 0;
    enable(d, IDC_SAVE, file_has_buttons && state().button_file[0] != '\0');
    enable(d, IDC_SAVE_AS, file_has_buttons);
    give_cell_image(d, array);
    d.current_array = d.last_used_array = array;
    const bool toolbar = array == d.toolbar_array;
    if (toolbar) {
        show(d, IDC_COMMAND, true);
        show_cell_command(d, static_cast<int>(cell));
    } else {
        show(d, IDC_COMMAND, false);
        SetDlgItemText(d.dialog, IDC_COMMAND, "");
    }
    // The two groups are enabled in turn: inserting and deleting need a toolbar cell, adding to
    // the toolbar needs a file cell.
    for (int id : {IDC_CAPTURE_TOOLBAR, IDC_INSERT, IDC_DELETE}) enable(d, id, toolbar);
    for (int id : {IDC_ADD_TO_TOOLBAR, IDC_CAPTURE_FILE}) enable(d, id, !toolbar);
}

// The bitmap takes the button size of the array last used, or of the toolbar array while no cell
// has been selected yet. It belongs to this function and is deleted after both sends have
// returned.
void copy_editor_to_preview(const EditorDialog& d) {
    const HWND array = d.last_used_array != 0 ? d.last_used_array : d.toolbar_array;
    const HBITMAP image = new_bitmap(static_cast<int>(send_command(array, kArrayButtonWidth)),
                                     static_cast<int>(send_command(array, kArrayButtonHeight)));
    if (image == 0) return;
    if (send_command(d.editor, kEditorCopyImage, image)) send_command(d.preview, kEditorTakeImage, image);
    DeleteObject(image);
}

// Writes the editor's image back into the array it came from. Unlike the preview copy there is no
// fallback array: before the first selection nothing happens.
void accept_edits(const EditorDialog& d) {
    const HWND array = d.last_used_array;
    if (array == 0) return;
    const HBITMAP image = new_bitmap(static_cast<int>(send_command(array, kArrayButtonWidth)),
                                     static_cast<int>(send_command(array, kArrayButtonHeight)));
    if (image == 0) return;
    if (send_command(d.editor, kEditorCopyImage, image)) send_command(array, kArrayPutImage, image);
    DeleteObject(image);
}

// An unknown window gives None, for which the status line is cleared.
StatusSource source_of(const EditorDialog& d, HWND control) {
    if (control == d.toolbar_array) return StatusSource::ToolbarArray;
    if (control == d.file_array) return StatusSource::FileArray;
    if (control == d.editor) return StatusSource::Editor;
    if (control == d.preview) return StatusSource::Preview;
    if (control == d.palette) return StatusSource::Palette;
    if (control == d.tools) return StatusSource::Tools;
    return StatusSource::None;
}

// Handles what the controls report; the answer is TRUE only for codes known here. Most codes carry
// a ControlNotice pointer, valid only during the call because notify_parent keeps the record on
// its stack.
BOOL on_notice(EditorDialog& d, WPARAM code, LPARAM lparam) {
    // Must come before the cast below: BUTTONSUBCLASSPROC posts this code with the button's number
    // in lparam, not a pointer to a record.
    if (code == IDC_BUTTON_STATUS) {
        show_status(d, StatusSource::Button, static_cast<DWORD>(lparam));
        return TRUE;
    }
    if (lparam == 0) return FALSE;
    const ControlNotice& notice = *reinterpret_cast<const ControlNotice*>(lparam);
    switch (code) {
    case kArraySelectionChanged: cell_selected(d, notice.control, notice.value); break;
    case kArrayDragStatus:
    case kEditorMouseMoved:
    case kPaletteMouseMoved:
    case kToolsMouseMoved: show_status(d, source_of(d, notice.control), notice.value); break;
    case kArrayScrolling:
        if (notice.value == 1)
            show_mark(d, notice.control);
        else
            erase_mark(d);
        break;
    case kArrayDoubleClicked:
        // Posting lets the array finish its double-click handling before the command runs, which
        // may open a dialog or change the arrays.
        PostMessage(d.dialog, WM_COMMAND, notice.control == d.toolbar_array ? IDC_COMMAND : IDC_ADD_TO_TOOLBAR, 0);
        break;
    case kEditorImageChanged:
        // The preview is made from the same window class as the editor, so its own change notices
        // have to be left out here, or copying into it could set off another copy.
        if (notice.control == d.editor) copy_editor_to_preview(d);
        break;
    case kPaletteLeftColour: send_command(d.editor, kEditorLeftColour, notice.value); break;
    case kPaletteRightColour: send_command(d.editor, kEditorRightColour, notice.value); break;
    case kToolsTool: send_command(d.editor, kEditorTool, notice.value); break;
    case kToolsCursor: send_command(d.editor, kEditorCursor, notice.value); break;
    default: return FALSE;
    }
    return TRUE;
}

// The image operation buttons, in the order of their numbers.
constexpr WORD kImageOperations[] = {kEditorMirrorTopBottom, kEditorMirrorLeftRight, kEditorRotateClockwise,
                                     kEditorRotateCounterClockwise, kEditorShiftLeft, kEditorShiftRight,
                                     kEditorShiftUp, kEditorShiftDown};

BOOL on_command(EditorDialog& d, WPARAM id, LPARAM lparam) {
    // The eight numbers must stay consecutive and in the table's order, since the difference is
    // the index: IDC_FLIP_VERTICAL + 2 picks kEditorRotateClockwise. A gap or an extra number
    // would pick the wrong operation or read past the table.
    if (id >= IDC_FLIP_VERTICAL && id <= IDC_SHIFT_DOWN) {
        send_command(d.editor, kImageOperations[id - IDC_FLIP_VERTICAL]);
        return TRUE;
    }
    switch (id) {
    case IDCANCEL: close(d); break;
    case IDC_TOOLBAR_LIST:
        // In 16-bit Windows the notification code is the high word of lparam; other combo box
        // notices are accepted and ignored.
        if (HIWORD(static_cast<DWORD>(lparam)) == CBN_SELCHANGE) read_chosen_toolbar(d);
        break;
    case IDC_LOAD:
        erase_mark(d);
        // Replacing the file's buttons waits for offer_to_save; false means the user's unsaved
        // work must stay.
        if (offer_to_save(d)) load_button_file(d, true);
        break;
    case IDC_LOAD_SETTING: load_button_file(d, false); break;
    case IDC_SAVE: save_button_file(d, false); break;
    case IDC_SAVE_AS: save_button_file(d, true); break;
    case IDC_CAPTURE_TOOLBAR:
    case IDC_CAPTURE_FILE: capture_screen(d); break;
    case IDC_ACCEPT: accept_edits(d); break;
    case IDC_COMMAND: change_command(d); break;
    case IDC_HELP: WinHelp(d.dialog, state().help_path, HELP_INDEX, 0); break;
    case IDC_ABOUT: DialogBox(state().instance, "ABOUT", d.dialog, ABOUTDLGPROC); break;
    case IDC_CLEAR: send_command(d.editor, kEditorClear, kLightGrey); break;
    case IDC_ADD_BUTTON: send_command(d.file_array, kArrayAppend, kLightGrey); break;
    case IDC_REVERT:
        // Fetches the selected cell's stored image again, so edits not yet accepted into the array
        // are dropped from the editor and the preview.
        if (d.current_array != 0) give_cell_image(d, d.current_array);
        break;
    case IDC_UPDATE_WORD: update_word(d); break;
    case IDC_NEW: new_button_file(d); break;
    case IDC_INSERT: insert_button(d); break;
    case IDC_ADD_TO_TOOLBAR:
        // Selected equal to count means no toolbar cell is selected, the state cell_selected
        // leaves behind when a file cell is chosen. With a toolbar cell selected the command does
        // nothing.
        if (send_command(d.toolbar_array, kArraySelected) == send_command(d.toolbar_array, kArrayCount)) insert_button(d);
        break;
    case IDC_DELETE: delete_button(d); break;
    case IDC_UNDO: send_command(d.editor, kEditorUndo); break;
    default: return FALSE;
    }
    return TRUE;
}

// The mark is erased on both changes, and the blink timer is started on activation and stopped on
// deactivation, so the mark does not blink while another window is active.
void on_activate(EditorDialog& d, bool active) {
    erase_mark(d);
    if (active)
        SetTimer(d.dialog, kBlinkTimer, kBlinkMs, nullptr);
    else
        KillTimer(d.dialog, kBlinkTimer);
}

void on_mouse_move(EditorDialog& d, LPARAM lparam) {
    // Without a capture, the mouse is over the dialog's own surface and not over a control, so the
    // status line is emptied.
    if (!d.capturing) {
        show_status(d, StatusSource::None, 0);
        return;
    }
    // The coordinates may be negative during a capture, for example -5 left of the dialog;
    // mouse_point keeps the sign, so the conversion to screen coordinates still comes out right.
    POINT at = mouse_point(lparam);
    ClientToScreen(d.dialog, &at);
    capture_moved(d, at);
}

}  // namespace

// The string resource serves as the wsprintf format, with at most one string argument. A null
// argument becomes an empty string, so a %s in the format has something to read. The text buffer
// allows for a full format plus an argument of path length.
void tell(const EditorDialog& d, UINT message, LPCSTR caption, UINT icon, LPCSTR argument) {
    char format[kMessageRoom] = "";
    char text[kMessageRoom + kPathRoom] = "";
    LoadString(state().instance, message, format, sizeof format);
    wsprintf(text, format, argument != nullptr ? argument : "");
    MessageBox(d.dialog, text, caption, MB_OK | icon);
    SetFocus(d.dialog);
}

// Builds its text as tell does; any answer other than Yes, a message box that could not be made
// included, counts as no.
bool ask(const EditorDialog& d, UINT question, LPCSTR argument) {
    char format[kMessageRoom] = "";
    char text[kMessageRoom + kPathRoom] = "";
    LoadString(state().instance, question, format, sizeof format);
    wsprintf(text, format, argument != nullptr ? argument : "");
    return MessageBox(d.dialog, text, "PixBar 6", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void enable(const EditorDialog& d, int id, bool enabled) { EnableWindow(GetDlgItem(d.dialog, id), enabled); }
void show(const EditorDialog& d, int id, bool shown) { ShowWindow(GetDlgItem(d.dialog, id), shown ? SW_SHOW : SW_HIDE); }

// The state can live on this stack frame because DialogBoxParam returns only after the dialog has
// ended; a modeless dialog would be left with a dangling pointer.
void run_editor_dialog(HWND owner) {
    EditorDialog d;
    DialogBoxParam(state().instance, "PIXBAR6", owner, PIXBAR6DLGPROC, reinterpret_cast<LPARAM>(&d));
}

}  // namespace pixbar6

// Finds the EditorDialog kept in the window data and passes each message to its handler with it. A
// FALSE answer leaves the message to the dialog manager's default handling.
extern "C" BOOL CALLBACK PIXBAR6DLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    using namespace pixbar6;
    if (message == WM_INITDIALOG) {
        // Kept before initialise runs, since the next line reads it back; the pointer fills 8
        // bytes from DWL_USER on.
        keep_pointer(dialog, kStateOffset, reinterpret_cast<void*>(lparam));
        initialise(dialog, *editor_of(dialog));
        return TRUE;
    }
    EditorDialog* d = editor_of(dialog);
    // Messages can arrive before WM_INITDIALOG, when no pointer is kept yet; they get the default
    // handling.
    if (d == nullptr || d->dialog != dialog) return FALSE;
    switch (message) {
    case WM_COMMAND: return on_command(*d, wparam, lparam);
    case kControlMessage: return on_notice(*d, wparam, lparam);
    case WM_CTLCOLOR:
        SetBkMode(static_cast<HDC>(wparam), TRANSPARENT);
        // The answer is the background brush, and the transparent mode lets it show behind the
        // text. A stock brush must not be deleted by the dialog.
        return static_cast<BOOL>(GetStockObject(LTGRAY_BRUSH));
    case WM_ACTIVATE: on_activate(*d, wparam != WA_INACTIVE); return FALSE;
    case WM_TIMER:
        if (wparam == kBlinkTimer) blink_mark(*d);
        return TRUE;
    case WM_MOUSEMOVE: on_mouse_move(*d, lparam); return TRUE;
    // Ends the blinking even when the dialog goes without being deactivated first.
    case WM_DESTROY: KillTimer(dialog, kBlinkTimer); return FALSE;
    }
    return FALSE;
}

extern "C" BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        // Only OK and Cancel, which Escape also sends, close the box; the number becomes the
        // result of DialogBox.
        if (wparam != IDOK && wparam != IDCANCEL) return FALSE;
        EndDialog(dialog, static_cast<int>(wparam));
        return TRUE;
    }
    return FALSE;
}
