// The LISTBOX class, and the list of a combo box ("ComboLBox") built on it.
#pragma once

#include "control_support.h"
#include "list_box_model.h"

namespace plat::controls {

struct ListBoxState {
    HWND hwnd = 0;
    ListModel model;
    HFONT font = 0;
    int item_height = 0;
    int horizontal_extent = 0;
    int x_offset = 0;
    bool focused = false;
    bool tracking = false;
    bool wants_vertical_bar = false;  // WS_VSCROLL at creation
    // The combo box the list belongs to, 0 for a plain list box.
    HWND combo = 0;
    DWORD combo_style = 0;
};

// What a combo box passes as the creation parameter of its list.
struct ComboLink {
    HWND combo = 0;
};

std::shared_ptr<ListBoxState> list_box_state(HWND hwnd);
// The list box's window procedure; `link` is the combo box of a combo's
// list, read at WM_CREATE.
LRESULT list_box_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const ComboLink* link);

// --- Who hears of the list: its parent, or for a combo's list the combo's parent.
HWND owner_of(const ListBoxState& list);
UINT owner_type(const ListBoxState& list);
UINT owner_id(const ListBoxState& list);
HWND owner_item_window(const ListBoxState& list);
// LBN_ codes to the parent (LBS_NOTIFY for the selection and double
// clicks), or to the combo box.
void notify_list(const ListBoxState& list, WORD code);

// --- Styles.
bool is_owner_draw(HWND hwnd);
bool has_strings(HWND hwnd);
bool is_multiple(HWND hwnd);  // LBS_MULTIPLESEL or LBS_EXTENDEDSEL

// --- The view (list_box_paint.cpp).
int visible_rows(const ListBoxState& list);
RECT item_rect(const ListBoxState& list, int index);
int item_at(const ListBoxState& list, POINT client);  // -1 when past the items
void paint_list(const ListBoxState& list, HDC dc);
void redraw_list(const ListBoxState& list);
// Moves the top so that `index` shows; true when it moved.
bool show_item(ListBoxState& list, int index);
void update_list_scroll_bar(const ListBoxState& list);
void measure_items(ListBoxState& list);

// --- Input (list_box_input.cpp).
LRESULT on_list_button_down(ListBoxState& list, LPARAM lParam, bool double_click);
LRESULT on_list_mouse_move(ListBoxState& list, LPARAM lParam);
LRESULT on_list_button_up(ListBoxState& list);
LRESULT on_list_key_down(ListBoxState& list, WPARAM key);
LRESULT on_list_char(ListBoxState& list, WPARAM character);
LRESULT on_list_scroll(ListBoxState& list, bool vertical, WPARAM code, LPARAM lParam);
// Moves the selection as a click or key would, with LBN_SELCHANGE.
void user_select(ListBoxState& list, int index, bool extend, bool toggle);

// --- Directory listing (list_box_dir.cpp): adds the names, answers the
// index of the last one added or LB_ERR.
LRESULT list_directory(HWND list, UINT attributes, LPCSTR pattern, UINT add_message);

}  // namespace plat::controls
