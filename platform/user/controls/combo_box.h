// The COMBOBOX class: an edit (or, for CBS_DROPDOWNLIST, a selection
// field) with a list, always shown (CBS_SIMPLE) or dropped down below in a
// popup window of the "ComboLBox" class.
#pragma once

#include "control_support.h"

namespace plat::controls {

// The ids of a combo box's own children, as the classic combo box has them.
constexpr WORD kComboListId = 1000;
constexpr WORD kComboEditId = 1001;

struct ComboState {
    HWND hwnd = 0;
    HWND edit = 0;  // none for CBS_DROPDOWNLIST
    HWND list = 0;
    HFONT font = 0;
    int field_height = 0;
    int list_height = 0;  // of the dropped list
    bool dropped = false;
    bool focused = false;
    bool extended_ui = false;
    bool updating_field = false;  // the edit is being set from the list
};

inline DWORD combo_type(HWND hwnd) { return style_of(hwnd) & kKindMask; }
inline bool drops_down(HWND hwnd) { return combo_type(hwnd) != CBS_SIMPLE; }

std::shared_ptr<ComboState> combo_state(HWND hwnd);

// --- Dropping and the field (combo_box_drop.cpp).
void drop_down(ComboState& combo);
// Where the list stands when dropped, in screen coordinates.
RECT dropped_rect(const ComboState& combo);
// Hides the list; `accept` says whether the selection stands (CBN_SELENDOK)
// or not (CBN_SELENDCANCEL).
void close_up(ComboState& combo, bool accept);
RECT button_rect(const ComboState& combo);
RECT field_rect(const ComboState& combo);
void paint_combo(const ComboState& combo, HDC dc);
void redraw_combo(const ComboState& combo);
// Shows the list's current item in the edit or the field.
void show_selection_in_field(ComboState& combo);

}  // namespace plat::controls
