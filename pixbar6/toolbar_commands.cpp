// The editor dialog's toolbar commands: reading the chosen toolbar,
// updating Word, inserting and deleting buttons and changing a button's
// command, with the rules that keep the recorded changes consistent.
#include "bitmap_tools.h"
#include "button_array.h"
#include "button_file_format.h"
#include "control_message.h"
#include "editor_dialog.h"
#include "macro_dialog.h"
#include "resource_ids.h"
#include "toolbar_transfer.h"
#include "word_calls.h"

namespace pixbar6 {

namespace {

// Compared with the index of the selected cell: insertions go into places 0 to 253, inside the 256
// cells of the edit table.
constexpr int kFullToolbar = 254;
// Counts the closing zero, so a label read from Word has at most 31 characters.
constexpr WORD kCommandLabelRoom = 32;

// After a change of one kind the others are not offered until Word is updated.
void offer_every_change(const EditorDialog& d) {
    // Both states are restored because the commands below use both: an insertion or deletion
    // disables IDC_COMMAND but hides the opposite button.
    for (int id : {IDC_INSERT, IDC_DELETE, IDC_COMMAND}) {
        enable(d, id, true);
        show(d, id, true);
    }
}

void set_command_label(const EditorDialog& d, LPCSTR command) { SetDlgItemText(d.dialog, IDC_COMMAND, command); }

// Looks the name up again in Word's present list, as it was taken from the combo box some time
// before.
bool toolbar_still_there(const EditorDialog& d) {
    if (toolbar_exists(d.toolbar_name)) return true;
    tell(d, IDS_TOOLBAR_GONE, "PixBar 6", MB_ICONSTOP, d.toolbar_name);
    return false;
}

}  // namespace

// If the toolbar is gone, the function returns before the modified flag is cleared, so the changes
// still count as not written.
void update_word(EditorDialog& d) {
    if (!toolbar_still_there(d)) return;
    apply_changes(d.toolbar_name, d.dialog, d.toolbar_array);
    send_command(d.toolbar_array, kArraySetModified, 0);
    offer_every_change(d);
}

// Asks only when the array reports changes. A refusal leaves the records and the flag as they are;
// it is read_toolbar that clears the records later.
void offer_update(EditorDialog& d) {
    if (!send_command(d.toolbar_array, kArrayModified)) return;
    const bool yes = ask(d, IDS_UPDATE_QUESTION, d.toolbar_name);
    SetFocus(d.dialog);
    if (yes) update_word(d);
}

void read_chosen_toolbar(EditorDialog& d) {
    // Whichever array was used last, changes to the toolbar shown are not
    // dropped without a question.
    offer_update(d);
    offer_every_change(d);
    // Until this line toolbar_name is the toolbar shown so far, the one offer_update writes to.
    // Reading the new name any earlier would send the old toolbar's changes to the new one.
    GetDlgItemText(d.dialog, IDC_TOOLBAR_LIST, d.toolbar_name, sizeof d.toolbar_name);
    // With the mouse captured Windows sends no WM_SETCURSOR, so the wait cursor stays during the
    // many calls to Word.
    SetCapture(d.dialog);
    const HCURSOR previous = SetCursor(LoadCursor(0, IDC_WAIT));
    const ToolbarRead read = read_toolbar(d.toolbar_name);
    SetCursor(previous);
    ReleaseCapture();
    d.button_width = read.button_width;
    d.button_height = read.button_height;
    d.mark = d.button_width <= kLargeButtonWidth - 1 ? d.small_mark : d.large_mark;
    EnableWindow(d.toolbar_array, read.cells > 0);
    RECT area;
    GetWindowRect(d.toolbar_array, &area);
    // The width is kept and the height fits two cells, each with a border above and below:
    // 15-pixel buttons give 30 + 4 * kCellBorder.
    SetWindowPos(d.toolbar_array, 0, 0, 0, area.right - area.left, 2 * (read.button_height + 2 * kCellBorder),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ArraySizes sizes{static_cast<WORD>(read.button_height), static_cast<WORD>(read.button_width), static_cast<WORD>(read.cells)};
    send_command(d.toolbar_array, kArraySetSizes, reinterpret_cast<LPARAM>(&sizes));
    // Takes the strip that read_toolbar left on the clipboard, so nothing in between may replace
    // it. With no cells there is no strip to take.
    if (read.cells > 0) send_command(d.toolbar_array, kArrayFromClipboard);
    send_command(d.toolbar_array, kArraySelect, 0);
}

// A pending record goes before Word's answer, because Word still has the old command until the
// update. A cell with neither a record nor a position leaves the label unchanged.
void show_cell_command(EditorDialog& d, int cell) {
    char undefined[32] = "";
    LoadString(state().instance, IDS_UNDEFINED, undefined, sizeof undefined);
    ToolbarEdits edits = toolbar_edits();
    if (d.inserting) {
        set_command_label(d, undefined);
    } else if (cell >= 0 && cell < kToolbarCells && edits.record(cell).pending) {
        set_command_label(d, edits.record(cell).command);
    } else if (cell >= 0 && cell < kToolbarCells && edits.position(cell) != kNoCell) {
        set_command_label(d, button_command(d.toolbar_name, edits.position(cell), kCommandLabelRoom).c_str());
    }
}

void insert_button(EditorDialog& d) {
    const int place = static_cast<int>(send_command(d.toolbar_array, kArraySelected));
    if (place >= kFullToolbar) {
        tell(d, IDS_TOOLBAR_FULL, "PixBar 6", MB_ICONSTOP);
        return;
    }
    const LRESULT was_modified = send_command(d.toolbar_array, kArrayModified);
    // While this is set, show_cell_command shows the undefined text instead of looking up a cell
    // that the edit table does not describe yet.
    d.inserting = true;
    // The selection can stand one past the last button: with 5 buttons, place 5 appends and places
    // 0 to 4 insert before a button. An appended cell starts with the image from the file array.
    const bool appended = place == send_command(d.toolbar_array, kArrayCount);
    HBITMAP image = 0;
    if (appended) {
        image = new_bitmap(d.button_width, d.button_height);
        send_command(d.file_array, kArrayGetImage, image);
    }
    send_command(d.toolbar_array, kArrayInsert, kLightGrey);
    if (image != 0) {
        send_command(d.toolbar_array, kArrayPutImage, image);
        DeleteObject(image);
    }
    d.inserting = false;
    ToolbarEdits edits = toolbar_edits();
    edits.begin_insert(place, appended);
    MacroChoice choice{};
    if (choose_macro(d.dialog, choice)) {
        edits.complete_insert(place, choice.category, choice.name);
        send_command(d.toolbar_array, kArraySetModified, 1);
        set_command_label(d, choice.name);
        // Insertion stays on offer, so several buttons can be added before one update; the other
        // two kinds wait for it.
        show(d, IDC_DELETE, false);
        enable(d, IDC_COMMAND, false);
        give_cell_image(d, d.toolbar_array);
        return;
    }
    // Nothing was recorded: the cell goes again and the toolbar is as it was.
    send_command(d.toolbar_array, kArraySelect, place);
    send_command(d.toolbar_array, kArrayDelete);
    send_command(d.toolbar_array, kArraySetModified, was_modified);
    if (appended) send_command(d.toolbar_array, kArraySelect, 0);
}

void delete_button(EditorDialog& d) {
    const int count = static_cast<int>(send_command(d.toolbar_array, kArrayCount));
    if (count < 2) {
        tell(d, IDS_LAST_BUTTON, "PixBar 6", MB_ICONSTOP);
        return;
    }
    const int place = static_cast<int>(send_command(d.toolbar_array, kArraySelected));
    // The empty place after the last button can be selected, but there is nothing there to delete.
    if (place >= count) return;
    toolbar_edits().remove(place);
    send_command(d.toolbar_array, kArrayDelete);
    // count is from before the deletion: with 5 buttons and place 4, the new last cell is 3.
    if (place == count - 1) send_command(d.toolbar_array, kArraySelect, count - 2);
    // Deletion records lie at the end of the edit table, and the upward shift in complete_insert
    // would push the last one off. Further deletions remain possible.
    show(d, IDC_INSERT, false);
    enable(d, IDC_COMMAND, false);
}

void change_command(EditorDialog& d) {
    // The command control stays visible but disabled after an insertion or deletion, so its
    // enabled state tells whether a change is allowed now.
    if (!IsWindowEnabled(GetDlgItem(d.dialog, IDC_COMMAND)) || d.current_array != d.toolbar_array) return;
    MacroChoice choice{};
    if (!choose_macro(d.dialog, choice)) return;
    const int place = static_cast<int>(send_command(d.current_array, kArraySelected));
    toolbar_edits().reassign(place, choice.category, choice.name);
    send_command(d.toolbar_array, kArraySetModified, 1);
    set_command_label(d, choice.name);
    // More commands can be changed before the update, but no cells may move, as a reassignment is
    // recorded under its cell index.
    show(d, IDC_INSERT, false);
    show(d, IDC_DELETE, false);
}

}  // namespace pixbar6
