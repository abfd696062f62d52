// The toolbar editor dialog "PIXBAR6": its state, and the pieces of its
// work that its files share.
#pragma once

#include "addin_state.h"
#include "win16/win16.h"

namespace pixbar6 {

// Where a status line text comes from.
enum class StatusSource { None, ToolbarArray, FileArray, Editor, Preview, Palette, Tools, Button, Own };

struct EditorDialog {
    HWND dialog = 0;
    HWND toolbar_array = 0;
    HWND file_array = 0;
    HWND editor = 0;
    HWND preview = 0;
    HWND palette = 0;
    HWND tools = 0;
    char toolbar_name[128] = "";
    char saved_file_name[kPathRoom] = "";
    HWND current_array = 0;    // the array whose cell was selected last
    HWND last_used_array = 0;  // the array the editor's image came from last
    // The blinking insert mark on the selected cell.
    HICON small_mark = 0;
    HICON large_mark = 0;
    HICON mark = 0;
    POINT mark_at{0, 0};
    bool mark_placed = false;
    bool mark_shown = false;
    bool inserting = false;
    // The screen capture.
    bool capturing = false;
    POINT capture_at{0, 0};
    StatusSource status_source = StatusSource::None;
    DWORD status_value = 0;
    // The toolbar's buttons.
    int button_width = 0;
    int button_height = 0;
};

// The dialog's own messages and questions.
void tell(const EditorDialog& d, UINT message, LPCSTR caption, UINT icon, LPCSTR argument = nullptr);
bool ask(const EditorDialog& d, UINT question, LPCSTR argument = nullptr);
void enable(const EditorDialog& d, int id, bool enabled);
void show(const EditorDialog& d, int id, bool shown);

// Controls (editor_dialog_setup.cpp).
void set_up_controls(EditorDialog& d);
// The selected cell's image goes to the preview and the editor.
void give_cell_image(const EditorDialog& d, HWND array);

// Status line (editor_status.cpp).
void show_status(EditorDialog& d, StatusSource source, DWORD value);
void show_status_text(EditorDialog& d, UINT string_id);

// Insert mark (insert_mark.cpp).
void erase_mark(EditorDialog& d);
void show_mark(EditorDialog& d, HWND array);
void blink_mark(EditorDialog& d);

// Button files (button_file_commands.cpp).
// False when the user wanted the file saved and it was not: nothing may go.
bool offer_to_save(EditorDialog& d);
void load_button_file(EditorDialog& d, bool choose);
bool save_button_file(EditorDialog& d, bool choose_name);
void new_button_file(EditorDialog& d);
void show_file_name(EditorDialog& d);

// Toolbar (toolbar_commands.cpp).
void read_chosen_toolbar(EditorDialog& d);
// Asks whether to update Word when the toolbar array changed, and does.
void offer_update(EditorDialog& d);
void update_word(EditorDialog& d);
void insert_button(EditorDialog& d);
void delete_button(EditorDialog& d);
void change_command(EditorDialog& d);
void show_cell_command(EditorDialog& d, int cell);

// Screen capture (screen_capture.cpp).
void capture_screen(EditorDialog& d);
void capture_moved(EditorDialog& d, POINT screen);

}  // namespace pixbar6
