// Moving button images and assignments between Word's toolbars and the
// editor: the list of toolbars, reading a toolbar's images through the
// clipboard, and applying the recorded changes in two passes around the
// image transfer.
#pragma once

#include "toolbar_edits.h"
#include "win16/types.h"

namespace pixbar6 {

// Word's toolbars through its command entry point.
class WordToolbar : public ToolbarCalls {
public:
    int positions(LPCSTR toolbar) override;
    void copy_image(LPCSTR toolbar, int position) override;
    void paste_image(LPCSTR toolbar, int position) override;
    void insert_button(LPCSTR toolbar, int position, WORD category, LPCSTR command) override;
    void remove_button(LPCSTR toolbar, int position) override;
};

// The table and map of the library.
ToolbarEdits toolbar_edits();

// Fills the combo box with the toolbars' names and selects the first that
// begins with "Standard" (else the first).
void list_toolbars(HWND combo);
bool toolbar_exists(LPCSTR toolbar);

struct ToolbarRead {
    int cells = 0;
    int button_width = 0;
    int button_height = 0;
};
// Clears the table and the map, maps the toolbar's buttons to cells and
// leaves their images on the clipboard as one strip.
ToolbarRead read_toolbar(LPCSTR toolbar);

// Carries the records out on the toolbar and writes the images of the
// toolbar array back, with the mouse captured by `dialog`.
void apply_changes(LPCSTR toolbar, HWND dialog, HWND toolbar_array);

}  // namespace pixbar6
