/*
 * Registers one window class for each row of a table, so a further control class needs a row there
 * and a window procedure.
 */
#include "register.h"

#include "control_support.h"
#include "procs.h"

namespace plat::controls {

namespace {

struct ControlClass {
    const char* name;
    WNDPROC proc;
    UINT style;
    LPCSTR cursor;
};

// CS_GLOBALCLASS makes a class available to all modules. CS_DBLCLKS brings double-click messages,
// which scroll_bar_proc treats as another press; STATIC goes without them.
constexpr UINT kCommonStyle = CS_GLOBALCLASS | CS_DBLCLKS;

}  // namespace

void register_control_classes() {
    const ControlClass classes[] = {
        {"BUTTON", button_proc, kCommonStyle | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
        {"STATIC", static_proc, CS_GLOBALCLASS, IDC_ARROW},
        {"EDIT", edit_proc, kCommonStyle, IDC_IBEAM},
        {"LISTBOX", list_box_proc, kCommonStyle, IDC_ARROW},
        {"COMBOBOX", combo_box_proc, kCommonStyle, IDC_ARROW},
        {"ComboLBox", combo_list_proc, kCommonStyle | CS_SAVEBITS, IDC_ARROW},
        {"SCROLLBAR", scroll_bar_proc, kCommonStyle | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    };
    for (const ControlClass& c : classes) {
        WNDCLASS wc{};
        wc.style = c.style;
        wc.lpfnWndProc = c.proc;
        wc.cbWndExtra = kExtraBytes;
        // Instance 0 selects the system's predefined cursors.
        wc.hCursor = LoadCursor(0, c.cursor);
        wc.lpszClassName = c.name;
        RegisterClass(&wc);
    }
}

}  // namespace plat::controls
