/*
 * Links the list boxes that show cubbyholes with the shared cubbyhole table. Entries without a
 * path are left out of a list, so a list position is not a table index; the way back from a
 * selection goes through the name. The index found that way is what go_to_cubbyhole takes to move
 * the system dialog.
 */
#include "dialog/cubbyhole_list.h"

#include "tables/cubbyholes.h"
#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "addin/file_manager_state.h"

namespace velmfile {

void fill_cubbyhole_list(HWND dialog, int list_id) {
    const HWND list = GetDlgItem(dialog, list_id);
    // Read before the reset, which clears the selection. It is a position, so after a table change
    // it may stand for another name.
    const LRESULT selected = SendMessage(list, LB_GETCURSEL, 0, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    const CubbyholeTable& table = state().cubbyholes;
    for (int i = 0; i < table.count; ++i) {
        const Cubbyhole& c = *cubbyhole_at(table, i);
        if (c.path[0] != '\0') SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name));
    }
    if (selected >= 0) SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

int select_cubbyhole_of_current_directory(HWND dialog, int list_id) {
    char directory[kPathRoom] = "";
    if (!_getcwd(directory, sizeof directory)) directory[0] = '\0';
    const CubbyholeTable& table = state().cubbyholes;
    for (int i = 0; i < table.count; ++i) {
        const Cubbyhole& c = *cubbyhole_at(table, i);
        // The test for an empty path also keeps a failed _getcwd, which leaves directory empty,
        // from matching an unused entry.
        if (c.path[0] == '\0' || lstrcmpi(c.path, directory) != 0) continue;
        SendDlgItemMessage(dialog, list_id, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(c.name));
        return i;
    }
    SendDlgItemMessage(dialog, list_id, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    return -1;
}

int selected_cubbyhole(HWND dialog, int list_id) {
    const HWND list = GetDlgItem(dialog, list_id);
    const LRESULT selected = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (selected < 0) return -1;
    char name[kNameRoom + 1] = "";
    // LB_GETTEXT takes no buffer size, so the length is checked first; a text as long as the
    // buffer would leave no room for its ending zero.
    if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0) >= static_cast<LRESULT>(sizeof name)) return -1;
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(name));
    return find_cubbyhole(state().cubbyholes, name);
}

void go_to_cubbyhole(HWND dialog, int cubbyhole) {
    const Cubbyhole* c = cubbyhole_at(state().cubbyholes, cubbyhole);
    if (!c) return;
    SendMessage(dialog, WM_SETREDRAW, FALSE, 0);
    // With a directory in the name box, OK makes the system dialog change to it instead of
    // closing.
    SetDlgItemText(dialog, IDC_FILE_NAME, c->path);
    press_button(dialog, IDOK);
    SendMessage(dialog, WM_SETREDRAW, TRUE, 0);
    // Nothing was drawn while updates were off, so the new contents have to be invalidated to
    // appear.
    InvalidateRect(dialog, nullptr, TRUE);
    for (int id : {IDC_CURRENT_DIRECTORY, IDC_DIRECTORY_LIST, IDC_DRIVE_LIST})
        if (HWND control = GetDlgItem(dialog, id)) InvalidateRect(control, nullptr, TRUE);
}

}  // namespace velmfile
