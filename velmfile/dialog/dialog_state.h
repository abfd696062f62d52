// The state of one run of VELMFILE's file dialog (the File Manager, or
// the Save As dialog that shares its hook), kept in the shared state: one
// dialog is open at a time, the busy flag sees to that.
#pragma once

#include "dialog/title_cache.h"
#include "win16/win16.h"

namespace velmfile {

enum class DialogMode { FileManager, SaveAs };

// The "Keep It Simple" layout: each of its controls shown or hidden, and
// its place (client coordinates of the dialog), in both layouts.
enum LayoutKind { kNormalLayout = 0, kSimpleLayout = 1 };
struct LayoutRecord {
    int id = 0;
    HWND window = 0;
    bool shown[2] = {true, true};
    RECT place[2] = {};
};
inline constexpr int kLayoutRecords = 11;

// The type list text, as the system dialog reads it: pairs of a name and
// its patterns, each ending in a zero, and one zero more.
inline constexpr int kTypeListRoom = 4096 + 2;

struct DialogState {
    DialogMode mode = DialogMode::FileManager;
    HWND dialog = 0;
    int current_cubbyhole = -1;
    bool show_all_types = false;
    // Titles and document information wait for "Show Giblets".
    bool manual_information = false;
    // The next drawing of a file list item looks at the drive again.
    bool first_draw = false;
    bool titles_enabled = false;
    // Directory and drive changes are VELMFILE's own.
    bool navigating = false;
    bool objects_initialised = false;
    UINT selection_message = 0;  // the system dialog's registered selection notice

    int start_drive = 0;
    char start_directory[256] = "";
    HFONT title_font = 0;
    TitleCache titles;
    FARPROC list_procedure = 0;  // the file list's own, which LBSUBCLASSPROC hands on to
    FARPROC list_subclass = 0;

    // Measured at the start: the information controls and how far "Show
    // Giblets" pushes them.
    RECT label_place{}, summary_place{}, status_place{};
    int shift_width = 0;
    LayoutRecord layout[kLayoutRecords];

    char type_list[kTypeListRoom] = "";
};

}  // namespace velmfile
