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
};

AddinState& state();

}  // namespace pixbar6
