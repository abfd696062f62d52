// The EDIT class: single- and multi-line text with a caret, selection,
// keyboard and mouse editing, scrolling and the EM_ messages.
#pragma once

#include "control_support.h"
#include "edit_text.h"

namespace plat::controls {

struct EditState {
    HWND hwnd = 0;
    EditText text;
    HFONT font = 0;
    std::size_t first_line = 0;  // the top visible line (multi-line)
    int x_offset = 0;            // pixels scrolled to the left
    char password_char = '*';
    bool focused = false;
    bool tracking = false;
    bool wants_vertical_bar = false;    // WS_VSCROLL at creation
    bool wants_horizontal_bar = false;  // WS_HSCROLL at creation
    bool setting_bars = false;          // while the bars are set (see update_scroll_bars)
    // The combo box the edit is part of, which takes the list keys.
    HWND combo = 0;
};

inline bool is_multi_line(HWND hwnd) { return (style_of(hwnd) & ES_MULTILINE) != 0; }

// --- The view (edit_view.cpp) ----------------------------------------------
// The text as shown: password characters in place of the letters.
std::string shown_text(const EditState& edit, std::string_view text);
RECT format_rect(HWND hwnd);
int line_height(const EditState& edit);
// Re-wraps the text for the current size and style.
void update_wrapping(EditState& edit);
POINT position_point(const EditState& edit, std::size_t position);
std::size_t position_at(const EditState& edit, POINT client);
// Scrolls so that the caret shows; true when the view moved.
bool scroll_to_caret(EditState& edit);
void place_caret(const EditState& edit);
// A bar shown or hidden sizes the edit again, which re-wraps the text;
// that new size does not set the bars once more, so that a bar whose
// width changes the wrapping cannot flip on and off for ever.
void update_scroll_bars(EditState& edit);
int text_width(const EditState& edit, std::string_view text);
void paint_edit(const EditState& edit, HDC dc);
// Redraws at once (not through WM_PAINT), the caret hidden meanwhile.
void redraw_now(const EditState& edit);

// --- Input (edit_input.cpp) ------------------------------------------------
LRESULT on_edit_char(EditState& edit, WPARAM character);
LRESULT on_edit_key_down(EditState& edit, WPARAM key);
LRESULT on_edit_button_down(EditState& edit, LPARAM lParam);
LRESULT on_edit_mouse_move(EditState& edit, LPARAM lParam);
LRESULT on_edit_button_up(EditState& edit);
LRESULT on_edit_double_click(EditState& edit, LPARAM lParam);
LRESULT on_edit_scroll(EditState& edit, bool vertical, WPARAM code, LPARAM lParam);

// --- Changes (edit.cpp) ----------------------------------------------------
// Replaces the selection as the user would, with the notices; false when
// refused (read-only, full).
bool user_replace(EditState& edit, std::string_view text);
bool user_delete(EditState& edit, bool forward);
void cut_copy_paste(EditState& edit, UINT message);
// The caret or selection moved: scroll, redraw, place the caret.
void selection_moved(EditState& edit);
void notify_edit(const EditState& edit, WORD code);

}  // namespace plat::controls
