// The add-in's state: one copy in the library, shared by every use of it.
#pragma once

#include "win16/types.h"

namespace pixbar6 {

constexpr int kPathRoom = 256;  // a path of at most 255 characters, with its zero
// The shared block in which the editor records its changes to a toolbar.
constexpr DWORD kEditTableBytes = 24252;

struct AddinState {
    WORD open_count = 0;
    HGLOBAL edit_table = 0;
    void* edit_table_bytes = nullptr;  // locked while the library is loaded
    HINSTANCE instance = 0;            // owns the resources and the window classes
    HWND word_window = 0;              // fetched each time the command runs
    char settings_path[kPathRoom] = "";
    char help_path[kPathRoom] = "";
    char button_file[kPathRoom] = "";  // empty for an untitled button file
    HBRUSH capture_brush = 0;          // alive while the editor dialog is open
    // The editor runs for one copy of Word at a time: the table, the map
    // and the brush are this one copy's.
    bool editor_running = false;
    FARPROC button_hook = 0;           // the editor dialog's buttons' procedure
    // The position map of the toolbar edit table: the Word position of the
    // button each toolbar cell stands for, -1 where no cell stands.
    short position_map[256] = {};
    // The macro assignment dialog's lists.
    HGLOBAL builtin_list = 0;  // built while the library is loaded
    WORD builtin_count = 0;
    HGLOBAL command_list = 0;  // built while the editor runs
};

AddinState& state();

}  // namespace pixbar6
