// The state VELMFILE keeps once for every word processor that loaded it:
// the use count and busy flag, the paths of its settings and help files,
// the settings, and the file type, converter and cubbyhole tables.
#pragma once

#include "tables/converters.h"
#include "tables/cubbyholes.h"
#include "dialog/dialog_state.h"
#include "saveas/save_as_state.h"
#include "tables/file_types.h"
#include "win16/types.h"

namespace velmfile {

// Section "VELM File Open" of the settings file.
struct FileManagerSettings {
    WORD show_titles = 0;
    WORD keep_it_simple = 0;
    WORD title_threshold = 8;  // a title shorter than this gets the file name added
    WORD current_filter = 0;   // entry of the File Manager's type list
    char last_dir[kPathRoom] = "";
    char last_move_dir[kPathRoom] = "";
    char last_copy_dir[kPathRoom] = "";
};

struct FileManagerState {
    HINSTANCE instance = 0;
    WORD use_count = 0;       // loads not yet matched by an unload
    WORD busy = 0;            // a dialog of VELMFILE is open
    bool menus_to_add = false;
    char settings_path[kPathRoom] = "";
    char help_path[kPathRoom] = "";
    FileManagerSettings settings;
    FileTypeTable file_types{};
    ConverterTable converters{};
    CubbyholeTable cubbyholes;
    DialogState dialog;
    SaveAsState save_as;
    // The information panel's buffers.
    char panel_summary[1024] = "";
    char panel_text[8192 + 1] = "";
};

FileManagerState& state();

// The module path with its last three characters replaced by `extension`
// (a path of four characters or fewer unchanged), into `path`.
void module_file_beside(HINSTANCE instance, LPCSTR extension, LPSTR path, int size);

// Every message box of VELMFILE carries this caption unless told otherwise.
inline constexpr char kMessageCaption[] = "VELM File Utilities";

}  // namespace velmfile
