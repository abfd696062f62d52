// Typing, the editing keys and the mouse in an edit control.
#include <algorithm>

#include "edit.h"

namespace plat::controls {

namespace {

constexpr char kCtrlC = 0x03;
constexpr char kCtrlV = 0x16;
constexpr char kCtrlX = 0x18;
constexpr char kCtrlZ = 0x1A;
constexpr char kBackspace = 0x08;
constexpr char kTab = 0x09;
constexpr char kReturn = 0x0D;
constexpr char kFirstPrintable = 0x20;

// GetKeyState sets the top bit of its SHORT while the key is down, so a negative result means
// held; the toggle state sits in the lowest bit and does not affect the sign.
bool key_held(int virtual_key) { return GetKeyState(virtual_key) < 0; }

// The position on the line above or below, at about the same x.
std::size_t vertical_move(const EditState& edit, long lines) {
    const EditText& t = edit.text;
    const long target = std::clamp(static_cast<long>(t.caret_line()) + lines, 0L, static_cast<long>(t.line_count()) - 1);
    POINT here = position_point(edit, t.caret());
    const int lh = line_height(edit);
    // Only y changes; position_at then picks the character boundary nearest the old x, which is
    // the line's end when the line is shorter. No column is remembered, so the next move starts
    // from the x reached here.
    here.y += static_cast<int>(target - static_cast<long>(t.caret_line())) * lh;
    return position_at(edit, here);
}

long page_lines(const EditState& edit) {
    return std::max(1, height(format_rect(edit.hwnd)) / std::max(line_height(edit), 1));
}

std::size_t line_end(const EditText& t, std::size_t line) { return t.line_start(line) + t.line_length(line); }

// Works out where a key would put the caret but moves nothing; on_edit_key_down applies the result
// and passes Shift as the extend flag. A key without a case leaves *handled false, which tells the
// caller to leave caret and selection alone.
std::size_t key_target(const EditState& edit, WPARAM key, bool control, bool* handled) {
    const EditText& t = edit.text;
    const bool multi = is_multi_line(edit.hwnd);
    *handled = true;
    switch (key) {
    case VK_LEFT:
        if (control) return t.word_left(t.caret());
        // A plain arrow first collapses a selection to the side it points to: with 3 to 7
        // selected, Left gives 3 and Right gives 7, wherever the caret's end is. With Shift the
        // caret's end moves by one character instead.
        if (t.has_selection() && !key_held(VK_SHIFT)) return t.selection_start();
        return t.previous_position(t.caret());
    case VK_RIGHT:
        if (control) return t.word_right(t.caret());
        if (t.has_selection() && !key_held(VK_SHIFT)) return t.selection_end();
        return t.next_position(t.caret());
    case VK_HOME: return control || !multi ? 0 : t.line_start(t.caret_line());
    case VK_END: return control || !multi ? t.text().size() : line_end(t, t.caret_line());
    case VK_UP: return multi ? vertical_move(edit, -1) : t.previous_position(t.caret());
    case VK_DOWN: return multi ? vertical_move(edit, 1) : t.next_position(t.caret());
    // In a single-line edit the paging keys give the caret's own position yet count as handled, so
    // without Shift they still collapse a selection to the caret.
    case VK_PRIOR: return multi ? vertical_move(edit, -page_lines(edit)) : t.caret();
    case VK_NEXT: return multi ? vertical_move(edit, page_lines(edit)) : t.caret();
    }
    *handled = false;
    return t.caret();
}

}  // namespace

LRESULT on_edit_char(EditState& edit, WPARAM character) {
    const char c = static_cast<char>(character);
    switch (c) {
    case kBackspace: user_delete(edit, false); return 0;
    case kCtrlC: cut_copy_paste(edit, WM_COPY); return 0;
    case kCtrlV: cut_copy_paste(edit, WM_PASTE); return 0;
    case kCtrlX: cut_copy_paste(edit, WM_CUT); return 0;
    case kCtrlZ: SendMessage(edit.hwnd, EM_UNDO, 0, 0); return 0;
    case kReturn:
        // The break goes in as the pair that EditText treats as one hard break. A single-line edit
        // swallows the key without a change.
        if (is_multi_line(edit.hwnd)) user_replace(edit, "\r\n");
        return 0;
    case kTab:
        if (is_multi_line(edit.hwnd)) user_replace(edit, "\t");
        return 0;
    }
    // The cast matters where char is signed: a character from 0x80 up would compare as negative
    // and be dropped with the control codes.
    if (static_cast<unsigned char>(c) < kFirstPrintable) return 0;
    user_replace(edit, std::string_view(&c, 1));
    return 0;
}

LRESULT on_edit_key_down(EditState& edit, WPARAM key) {
    // In a combo box the list keys belong to the combo box.
    if (edit.combo && (key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_F4 ||
                       key == VK_RETURN || key == VK_ESCAPE))
        return SendMessage(edit.combo, WM_KEYDOWN, key, 0);
    const bool shift = key_held(VK_SHIFT), control = key_held(VK_CONTROL);
    switch (key) {
    case VK_DELETE:
        if (shift) cut_copy_paste(edit, WM_CUT);
        else user_delete(edit, true);
        return 0;
    case VK_INSERT:
        // Ctrl is tested first, so Ctrl+Shift+Insert copies and does not paste.
        if (control) cut_copy_paste(edit, WM_COPY);
        else if (shift) cut_copy_paste(edit, WM_PASTE);
        return 0;
    }
    bool handled = false;
    const std::size_t target = key_target(edit, key, control, &handled);
    // Keys that only type text end here, since their characters are inserted by on_edit_char.
    if (!handled) return 0;
    edit.text.move_caret(target, shift);
    selection_moved(edit);
    return 0;
}

LRESULT on_edit_button_down(EditState& edit, LPARAM lParam) {
    // The focus is taken before anything is drawn, because place_caret does nothing in an edit
    // without the focus and paint_edit then hides the selection unless ES_NOHIDESEL is set.
    if (GetFocus() != edit.hwnd) SetFocus(edit.hwnd);
    edit.text.move_caret(position_at(edit, point_of(lParam)), key_held(VK_SHIFT));
    edit.tracking = true;
    // With the capture, moves and the button's release still arrive when the pointer has left the
    // window, so a drag can go on outside and tracking gets its end.
    SetCapture(edit.hwnd);
    selection_moved(edit);
    return 0;
}

LRESULT on_edit_mouse_move(EditState& edit, LPARAM lParam) {
    if (!edit.tracking) return 0;
    const std::size_t target = position_at(edit, point_of(lParam));
    // Small moves within the same character end here, which saves a full redraw for each of them.
    if (target == edit.text.caret()) return 0;
    edit.text.move_caret(target, true);
    selection_moved(edit);
    return 0;
}

LRESULT on_edit_button_up(EditState& edit) {
    if (!edit.tracking) return 0;
    edit.tracking = false;
    if (GetCapture() == edit.hwnd) ReleaseCapture();
    return 0;
}

LRESULT on_edit_double_click(EditState& edit, LPARAM lParam) {
    // The caret lands at the word's end, as select takes the anchor first. Between two blanks
    // start and end are equal, so nothing is selected.
    const auto [start, end] = edit.text.word_at(position_at(edit, point_of(lParam)));
    edit.text.select(start, end);
    selection_moved(edit);
    return 0;
}

LRESULT on_edit_scroll(EditState& edit, bool vertical, WPARAM code, LPARAM lParam) {
    if (!is_multi_line(edit.hwnd)) return 0;
    // The thumb position is the low word of lParam, read as a signed 16-bit number; anything below
    // zero is brought back to 0 by the clamps below.
    const int thumb = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
    if (vertical) {
        const long last = static_cast<long>(edit.text.line_count()) - 1;
        long first = static_cast<long>(edit.first_line);
        switch (code) {
        case SB_LINEUP: --first; break;
        case SB_LINEDOWN: ++first; break;
        case SB_PAGEUP: first -= page_lines(edit); break;
        case SB_PAGEDOWN: first += page_lines(edit); break;
        case SB_TOP: first = 0; break;
        case SB_BOTTOM: first = last; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: first = thumb; break;
        default: return 0;
        }
        // The last line may be scrolled up to the top: with 10 lines, first runs from 0 to 9.
        first = std::clamp(first, 0L, std::max(last, 0L));
        if (static_cast<std::size_t>(first) == edit.first_line) return 0;
        edit.first_line = static_cast<std::size_t>(first);
    } else {
        const int step = text_width(edit, "x");
        const int page = width(format_rect(edit.hwnd));
        int offset = edit.x_offset;
        switch (code) {
        case SB_LINELEFT: offset -= step; break;
        case SB_LINERIGHT: offset += step; break;
        case SB_PAGELEFT: offset -= page; break;
        case SB_PAGERIGHT: offset += page; break;
        case SB_LEFT: offset = 0; break;
        case SB_THUMBTRACK:
        // The thumb counts in widths of an "x", the unit update_scroll_bars sets: with an "x" of 8
        // pixels, thumb 5 gives offset 40, and the bar is then set back to 40 / 8 = 5.
        case SB_THUMBPOSITION: offset = thumb * step; break;
        default: return 0;
        }
        offset = std::max(offset, 0);
        if (offset == edit.x_offset) return 0;
        edit.x_offset = offset;
    }
    notify_edit(edit, vertical ? EN_VSCROLL : EN_HSCROLL);
    update_scroll_bars(edit);
    redraw_now(edit);
    // Scrolling leaves the caret's text position alone, but its place on the screen has changed
    // with first_line or x_offset.
    place_caret(edit);
    return 0;
}

}  // namespace plat::controls
