/*
 * Handles the add-in's loading and removal and runs its editor. open_addin and remove_addin count
 * uses in the shared state, so the edit table is allocated for the first and freed with the last.
 * run_editor_command prepares settings, brush and 3D controls, shows the dialogs and then releases
 * what it set up, with editor_running barring a second run meanwhile.
 */
#include "addin_entry.h"

#include "addin_state.h"
#include "command_lists.h"
#include "dialog_procs.h"
#include "resource_ids.h"
#include "settings.h"
#include "win16/win16.h"
#include "window_classes.h"
#include "word_calls.h"
#include "wordaddin/word_command_buffer.h"

namespace pixbar6 {

namespace {

constexpr WORD kMenuNameRoom = 64;
constexpr WORD kLastPosition = 0xFFFF;  // -1: after the last item
constexpr const char* kEditorInUse = "VELM PixBar is open in another copy of Word. Close it there first.";

struct MenuPlace {
    WORD code;  // menu type * 100 + menu number
    WORD type;
};
// For example, 224 is type 2, menu 24, and 6 is type 0, menu 6.
constexpr MenuPlace kMenuPlaces[] = {{6, 0}, {224, 2}, {223, 2}};

bool allocate_edit_table() {
    AddinState& s = state();
    s.edit_table = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, kEditTableBytes);
    if (s.edit_table == 0) return false;
    s.edit_table_bytes = GlobalLock(s.edit_table);
    if (s.edit_table_bytes != nullptr) return true;
    // A block that cannot be locked is given back, so handle and pointer are either both set or
    // both empty.
    GlobalFree(s.edit_table);
    s.edit_table = 0;
    return false;
}

void free_edit_table() {
    AddinState& s = state();
    GlobalUnlock(s.edit_table);
    GlobalFree(s.edit_table);
    s.edit_table = 0;
    s.edit_table_bytes = nullptr;
}

void add_menu_items(WORD addin_id) {
    for (const MenuPlace& place : kMenuPlaces) {
        char menu[kMenuNameRoom] = "";
        GetWordMenuName(place.code, menu, sizeof menu);
        CAPIAddMenuItem(addin_id, menu, kCommandName, kMenuItemText, kLastPosition, place.type);
    }
}

void make_capture_brush() {
    AddinState& s = state();
    const HBITMAP pattern = LoadBitmap(s.instance, MAKEINTRESOURCE(IDB_CAPTURE_BRUSH));
    s.capture_brush = CreatePatternBrush(pattern);
    // The brush keeps its own copy of the pattern, so the bitmap can go at once.
    DeleteObject(pattern);
}

void delete_capture_brush() {
    AddinState& s = state();
    DeleteObject(s.capture_brush);
    s.capture_brush = 0;
}

}  // namespace

short open_addin(WORD addin_id) {
    AddinState& s = state();
    // Allocation precedes counting, so a failed start leaves the count at 0.
    if (s.open_count == 0 && !allocate_edit_table()) return 0;
    ++s.open_count;
    CAPIRegister(addin_id, kCommandName);
    add_menu_items(addin_id);
    register_window_classes(s.instance);
    return 1;
}

void remove_addin() {
    AddinState& s = state();
    // A surplus removal stops here; otherwise the unsigned count would wrap round to 65535.
    if (s.open_count == 0) return;
    if (--s.open_count > 0) return;
    free_edit_table();
    free_builtin_list();
}

void run_editor_command() {
    AddinState& s = state();
    if (s.editor_running) {
        MessageBox(GetFocus(), kEditorInUse, "PixBar 6", MB_OK | MB_ICONSTOP);
        return;
    }
    // Set before any dialog opens, because a dialog's message loop can let the command in again.
    s.editor_running = true;
    s.word_window = word_main_window();
    find_settings_paths();
    const int warn = read_settings();
    make_capture_brush();
    Ctl3dRegister(s.instance);
    Ctl3dAutoSubclass(s.instance);
    // The warning dialog appears only for a nonzero result, and its answer then decides. The
    // cleanup below runs either way.
    const bool go_on = warn == 0 || run_warning_dialog(GetFocus());
    if (go_on) run_editor_dialog(s.word_window);
    free_command_list();
    Ctl3dUnregister(s.instance);
    delete_capture_brush();
    write_button_file_setting();
    s.editor_running = false;
}

}  // namespace pixbar6
