/*
 * Runs the edit control's window procedure: each message is turned into an operation on the
 * window's EditState, whose EditText holds the characters, selection and undo. After a change,
 * text_changed scrolls, repaints, places the caret and tells the parent. Typing-style changes go
 * through user_replace and user_delete, which respect ES_READONLY, while EM_REPLACESEL and
 * WM_SETTEXT change the text regardless of it. The state is attached at WM_CREATE and detached at
 * WM_NCDESTROY; messages outside that span get default handling.
 */
#include "edit.h"

#include <algorithm>
#include <cstring>

#include "platform/clipboard_text.h"
#include "procs.h"
#include "win16/kernel.h"

namespace plat::controls {

namespace {

// EM_ wParam and lParam halves of -1 mean "the current one".
constexpr WORD kCurrent = 0xFFFF;

StateTable<EditState>& edits() { return states<EditState>(); }

// What a single-line edit without ES_AUTOHSCROLL shows must fit its width;
// a multi-line one without ES_AUTOVSCROLL must fit its height.
bool fits_the_window(const EditState& edit) {
    const DWORD style = style_of(edit.hwnd);
    const RECT fmt = format_rect(edit.hwnd);
    if (!(style & ES_MULTILINE)) return (style & ES_AUTOHSCROLL) || text_width(edit, edit.text.text()) <= width(fmt);
    if (style & ES_AUTOVSCROLL) return true;
    // One line is accepted even if the window is lower than a line, or nothing could be typed into
    // a very flat edit.
    return static_cast<int>(edit.text.line_count()) * line_height(edit) <= std::max(height(fmt), line_height(edit));
}

// Works on a copy, so the caller's text stays as it was. Only user_replace applies it; text set by
// the program through WM_SETTEXT or EM_REPLACESEL keeps its case.
std::string with_case_style(HWND hwnd, std::string_view text) {
    std::string out(text);
    const DWORD style = style_of(hwnd);
    if (style & ES_UPPERCASE) AnsiUpperBuff(out.data(), static_cast<UINT>(out.size()));
    else if (style & ES_LOWERCASE) AnsiLowerBuff(out.data(), static_cast<UINT>(out.size()));
    return out;
}

// The order matters to the parent: EN_UPDATE arrives before the new text is drawn, EN_CHANGE after
// it. Scrolling comes before the redraw and the caret, because both depend on the scroll position.
void text_changed(EditState& edit) {
    notify_edit(edit, EN_UPDATE);
    scroll_to_caret(edit);
    update_scroll_bars(edit);
    redraw_now(edit);
    place_caret(edit);
    notify_edit(edit, EN_CHANGE);
}

LRESULT on_create(HWND hwnd, const CREATESTRUCT* create) {
    auto edit = edits().attach(hwnd, std::make_shared<EditState>());
    edit->hwnd = hwnd;
    // The bars asked for at creation are remembered in the state, apart from the window's live
    // style.
    edit->wants_vertical_bar = (static_cast<DWORD>(create->style) & WS_VSCROLL) != 0;
    edit->wants_horizontal_bar = (static_cast<DWORD>(create->style) & WS_HSCROLL) != 0;
    edit->text = EditText((static_cast<DWORD>(create->style) & ES_MULTILINE) != 0);
    char parent_class[16] = {};
    // Class names are cut to 15 characters here, which is enough: a longer name cannot compare
    // equal to COMBOBOX. The comparison ignores case.
    if (GetParent(hwnd) && GetClassName(GetParent(hwnd), parent_class, sizeof parent_class) && lstrcmpi(parent_class, "COMBOBOX") == 0)
        edit->combo = GetParent(hwnd);
    // A multi-line edit without horizontal scrolling wraps its lines.
    update_wrapping(*edit);
    // A resource id in place of a pointer must not be read as a string. The text is set directly
    // and not through text_changed, so creating an edit sends no change notices.
    if (create->lpszName && !IS_INTRESOURCE(create->lpszName)) edit->text.set_text(create->lpszName);
    update_scroll_bars(*edit);
    return 0;
}

LRESULT on_get_text(const EditState& edit, WPARAM size, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || size == 0) return 0;
    const std::string& text = edit.text.text();
    // One byte is kept for the terminating zero, which the answer does not count. With a size of
    // 5, "abcdefg" is copied as "abcd" and the answer is 4.
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1u);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT on_set_text(EditState& edit, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    edit.text.set_text(text ? text : "");
    // The old scroll position may lie beyond the new text, so the view goes back to the start
    // before text_changed scrolls to the caret. No fits_the_window test is made for text set this
    // way.
    edit.first_line = 0;
    edit.x_offset = 0;
    text_changed(edit);
    return TRUE;
}

LRESULT on_set_sel(EditState& edit, LPARAM lParam) {
    const WORD start = LOWORD(static_cast<DWORD>(lParam));
    const WORD end = HIWORD(static_cast<DWORD>(lParam));
    // A start of -1 removes the selection and leaves the caret where it is; the end is then
    // ignored. An end of -1 means the end of the text, so 0 and -1 select everything.
    if (start == kCurrent) {
        edit.text.select(edit.text.caret(), edit.text.caret());
    } else {
        const std::size_t to = end == kCurrent ? edit.text.text().size() : end;
        edit.text.select(start, to);
    }
    selection_moved(edit);
    return 0;
}

LRESULT on_get_sel(const EditState& edit) {
    return MAKELPARAM(static_cast<WORD>(edit.text.selection_start()), static_cast<WORD>(edit.text.selection_end()));
}

LRESULT on_get_line(const EditState& edit, WPARAM line, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer) return 0;
    // The first word of the buffer holds its size; the line is copied without a terminating zero.
    WORD size = 0;
    // Read before the copy, because the line's text overwrites these same bytes. memcpy is used as
    // the caller's buffer need not be aligned for a WORD.
    std::memcpy(&size, buffer, sizeof size);
    // A single-line edit ignores the line number and answers with its only line.
    const std::size_t index = is_multi_line(edit.hwnd) ? line : 0;
    if (index >= edit.text.line_count()) return 0;
    const std::string_view text = edit.text.line_text(index);
    const std::size_t count = std::min<std::size_t>(text.size(), size);
    std::memcpy(buffer, text.data(), count);
    return static_cast<LRESULT>(count);
}

LRESULT on_line_index(const EditState& edit, WPARAM line) {
    const std::size_t index = line == kCurrent ? edit.text.caret_line() : line;
    if (index >= edit.text.line_count()) return -1;
    return static_cast<LRESULT>(edit.text.line_start(index));
}

LRESULT on_line_length(const EditState& edit, WPARAM position) {
    const EditText& t = edit.text;
    // The argument is a character position, not a line number: the answer is the length of the
    // line holding that character.
    if (position != kCurrent) return static_cast<LRESULT>(t.line_length(t.line_of(position)));
    // -1: the characters not selected on the lines the selection touches.
    const std::size_t first = t.line_of(t.selection_start()), last = t.line_of(t.selection_end());
    // For example, take two five-character lines starting at 0 and 7 with 2 to 9 selected: 2
    // characters lie before the selection and 12 - 9 = 3 after it, so the answer is 5.
    const std::size_t before = t.selection_start() - t.line_start(first);
    const std::size_t last_end = t.line_start(last) + t.line_length(last);
    // The selection may end past the last character of its line, within the line break. The values
    // are unsigned, so the subtraction must not go below zero.
    const std::size_t after = last_end > t.selection_end() ? last_end - t.selection_end() : 0;
    return static_cast<LRESULT>(before + after);
}

LRESULT on_line_from_char(const EditState& edit, WPARAM position) {
    const std::size_t from = position == kCurrent ? edit.text.selection_start() : position;
    return static_cast<LRESULT>(edit.text.line_of(from));
}

LRESULT on_replace_sel(EditState& edit, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    bool truncated = false;
    // A full copy to return to, since whether the new text fits can only be measured once it is in
    // place.
    EditText before = edit.text;
    // A replacement that changed nothing still goes on if the limit cut it, so that the parent
    // gets EN_MAXTEXT.
    if (!edit.text.replace_selection(text ? text : "", &truncated) && !truncated) return 0;
    if (!fits_the_window(edit)) {
        edit.text = std::move(before);
        truncated = true;
    } else {
        text_changed(edit);
    }
    if (truncated) notify_edit(edit, EN_MAXTEXT);
    return 0;
}

LRESULT on_undo(EditState& edit) {
    if (!edit.text.undo()) return FALSE;
    text_changed(edit);
    return TRUE;
}

LRESULT on_set_read_only(EditState& edit, WPARAM read_only) {
    const DWORD style = style_of(edit.hwnd);
    set_style(edit.hwnd, read_only ? style | ES_READONLY : style & ~ES_READONLY);
    return TRUE;
}

LRESULT on_set_password_char(EditState& edit, WPARAM character) {
    // A multi-line edit has no password character. For a single-line one the ES_PASSWORD bit is
    // kept in step with the character, since cut_copy_paste decides by the style.
    if (is_multi_line(edit.hwnd)) return 0;
    edit.password_char = static_cast<char>(character);
    const DWORD style = style_of(edit.hwnd);
    set_style(edit.hwnd, character ? style | ES_PASSWORD : style & ~ES_PASSWORD);
    redraw_now(edit);
    place_caret(edit);
    return 0;
}

LRESULT on_line_scroll(EditState& edit, LPARAM lParam) {
    if (!is_multi_line(edit.hwnd)) return FALSE;
    const int lines = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
    const int columns = static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)));
    const long first = std::clamp(static_cast<long>(edit.first_line) + lines, 0L,
                                  static_cast<long>(edit.text.line_count()) - 1);
    edit.first_line = static_cast<std::size_t>(first);
    // Columns are counted in widths of "x", whatever characters the lines hold. The caret's place
    // in the text does not change.
    edit.x_offset = std::max(0, edit.x_offset + columns * text_width(edit, "x"));
    update_scroll_bars(edit);
    redraw_now(edit);
    place_caret(edit);
    return TRUE;
}

LRESULT on_set_focus(EditState& edit) {
    edit.focused = true;
    // A new caret starts hidden, so the text can be redrawn before ShowCaret makes it visible.
    // Width 0 asks for the system's default caret width.
    CreateCaret(edit.hwnd, 0, 1, line_height(edit));
    place_caret(edit);
    redraw_now(edit);
    ShowCaret(edit.hwnd);
    notify_edit(edit, EN_SETFOCUS);
    return 0;
}

LRESULT on_kill_focus(EditState& edit) {
    edit.focused = false;
    // Ends any selecting by mouse, so that later mouse moves do not extend the selection of an
    // edit without focus.
    edit.tracking = false;
    DestroyCaret();
    redraw_now(edit);
    notify_edit(edit, EN_KILLFOCUS);
    return 0;
}

LRESULT on_destroy(const EditState& edit) {
    // The caret is shared by the whole system, so it is destroyed only if this edit has it.
    if (edit.focused) DestroyCaret();
    return 0;
}

LRESULT on_paint(const EditState& edit) {
    // Declared before the paint session, so it is destroyed after it: the caret returns only once
    // EndPaint has run.
    CaretHidden hidden(edit.hwnd);
    PaintSession paint(edit.hwnd);
    if (paint.dc()) paint_edit(edit, paint.dc());
    return 0;
}

LRESULT on_size(EditState& edit) {
    // Wrapping comes first, since a new width changes the line breaks on which the scroll
    // position, the bars and the caret depend.
    update_wrapping(edit);
    scroll_to_caret(edit);
    update_scroll_bars(edit);
    InvalidateRect(edit.hwnd, nullptr, FALSE);
    place_caret(edit);
    return 0;
}

LRESULT on_set_font(EditState& edit, WPARAM font, LPARAM redraw) {
    edit.font = static_cast<HFONT>(font);
    update_wrapping(edit);
    if (edit.focused) {
        // The caret is as high as a line, so a new font needs a new caret. It replaces the old one
        // and starts hidden, hence the ShowCaret below.
        CreateCaret(edit.hwnd, 0, 1, line_height(edit));
        place_caret(edit);
        ShowCaret(edit.hwnd);
    }
    if (redraw) InvalidateRect(edit.hwnd, nullptr, FALSE);
    return 0;
}

// A multi-line edit takes every key of the dialog, except Enter without
// ES_WANTRETURN (which presses the default button) and Escape. The edit of a
// combo box takes the keys its combo box wants (Enter and Escape close a
// dropped list before the dialog sees them).
LRESULT dialog_code(const EditState& edit, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = edit.hwnd;
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // Only the DLGC_WANTMESSAGE bit is taken from the combo box; its other dialog codes describe
    // the combo box and not this edit.
    if (edit.combo) return code | (SendMessage(edit.combo, WM_GETDLGCODE, wParam, lParam) & DLGC_WANTMESSAGE);
    if (!is_multi_line(hwnd)) return code;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // The dialog may ask without a message at hand. Then, as for every other key, a multi-line
    // edit claims all keys.
    if (msg && msg->message == WM_KEYDOWN) {
        if (msg->wParam == VK_ESCAPE) return code;
        if (msg->wParam == VK_RETURN && !(style_of(hwnd) & ES_WANTRETURN)) return code;
    }
    return code | DLGC_WANTALLKEYS;
}

LRESULT on_limit_text(EditState& edit, WPARAM limit) {
    edit.text.set_limit(limit);
    return 0;
}

}  // namespace

void notify_edit(const EditState& edit, WORD code) { notify_parent(edit.hwnd, code); }

// For caret and selection moves without a change of text: it sends no notice, and the scroll bars
// are updated only if the view really scrolled.
void selection_moved(EditState& edit) {
    if (scroll_to_caret(edit)) update_scroll_bars(edit);
    redraw_now(edit);
    place_caret(edit);
}

bool user_replace(EditState& edit, std::string_view text) {
    if (style_of(edit.hwnd) & ES_READONLY) return false;
    bool truncated = false;
    EditText before = edit.text;
    const bool changed = edit.text.replace_selection(with_case_style(edit.hwnd, text), &truncated);
    // Text that does not fit is taken back as a whole, and the parent hears only EN_MAXTEXT. Text
    // merely cut by the limit stays in, so the parent then gets the change notices followed by
    // EN_MAXTEXT.
    if (changed && !fits_the_window(edit)) {
        edit.text = std::move(before);
        notify_edit(edit, EN_MAXTEXT);
        return false;
    }
    if (changed) text_changed(edit);
    if (truncated) notify_edit(edit, EN_MAXTEXT);
    return changed;
}

bool user_delete(EditState& edit, bool forward) {
    if (style_of(edit.hwnd) & ES_READONLY) return false;
    if (!(forward ? edit.text.delete_forward() : edit.text.delete_backward())) return false;
    text_changed(edit);
    return true;
}

void cut_copy_paste(EditState& edit, UINT message) {
    const bool password = (style_of(edit.hwnd) & ES_PASSWORD) && !is_multi_line(edit.hwnd);
    const EditText& t = edit.text;
    const std::string selected = t.text().substr(t.selection_start(), t.selection_end() - t.selection_start());
    switch (message) {
    case WM_COPY:
        // A password is never handed out.
        if (!password && !selected.empty()) plat::user::set_clipboard_text(edit.hwnd, selected);
        break;
    case WM_CUT:
        if (password || selected.empty() || (style_of(edit.hwnd) & ES_READONLY)) break;
        // The text is deleted only once the clipboard has taken it, so a failed cut loses nothing.
        if (plat::user::set_clipboard_text(edit.hwnd, selected)) user_delete(edit, false);
        break;
    case WM_CLEAR: user_delete(edit, false); break;
    case WM_PASTE:
        // Pasting goes through user_replace and so obeys ES_READONLY, the case styles, the limit
        // and the window's size like typed text. Without clipboard text nothing happens.
        if (auto text = plat::user::clipboard_text(edit.hwnd)) user_replace(edit, *text);
        break;
    }
}

LRESULT CALLBACK edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before the lookup, because this message creates the state.
    if (message == WM_CREATE) return on_create(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto edit = edits().of(hwnd);
    // Reached by messages sent before WM_CREATE or after the state was detached.
    if (!edit) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY: return on_destroy(*edit);
    // Goes on to DefWindowProc after the detach. The local pointer keeps the state alive until
    // this call returns.
    case WM_NCDESTROY: edits().detach(hwnd); break;
    case WM_PAINT: return on_paint(*edit);
    // Reports the background as erased, so it is not cleared separately before WM_PAINT, which
    // would flicker.
    case WM_ERASEBKGND: return TRUE;
    case WM_SIZE: return on_size(*edit);
    case WM_SETFOCUS: return on_set_focus(*edit);
    case WM_KILLFOCUS: return on_kill_focus(*edit);
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_SETFONT: return on_set_font(*edit, wParam, lParam);
    case WM_GETFONT: return edit->font;
    case WM_GETDLGCODE: return dialog_code(*edit, wParam, lParam);
    case WM_GETTEXT: return on_get_text(*edit, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(edit->text.text().size());
    case WM_SETTEXT: return on_set_text(*edit, lParam);
    case WM_CHAR: return on_edit_char(*edit, wParam);
    case WM_KEYDOWN: return on_edit_key_down(*edit, wParam);
    case WM_LBUTTONDOWN: return on_edit_button_down(*edit, lParam);
    case WM_LBUTTONDBLCLK: return on_edit_double_click(*edit, lParam);
    case WM_MOUSEMOVE: return on_edit_mouse_move(*edit, lParam);
    case WM_LBUTTONUP: return on_edit_button_up(*edit);
    case WM_VSCROLL: return on_edit_scroll(*edit, true, wParam, lParam);
    case WM_HSCROLL: return on_edit_scroll(*edit, false, wParam, lParam);
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR: cut_copy_paste(*edit, message); return 0;
    case WM_UNDO:
    case EM_UNDO: return on_undo(*edit);
    case EM_CANUNDO: return edit->text.can_undo();
    case EM_EMPTYUNDOBUFFER: edit->text.forget_undo(); return 0;
    case EM_GETSEL: return on_get_sel(*edit);
    case EM_SETSEL: return on_set_sel(*edit, lParam);
    case EM_REPLACESEL: return on_replace_sel(*edit, lParam);
    case EM_GETLINE: return on_get_line(*edit, wParam, lParam);
    case EM_GETLINECOUNT: return static_cast<LRESULT>(edit->text.line_count());
    case EM_LINEINDEX: return on_line_index(*edit, wParam);
    case EM_LINELENGTH: return on_line_length(*edit, wParam);
    case EM_LINEFROMCHAR: return on_line_from_char(*edit, wParam);
    case EM_GETMODIFY: return edit->text.modified();
    case EM_SETMODIFY: edit->text.set_modified(wParam != 0); return 0;
    case EM_LIMITTEXT: return on_limit_text(*edit, wParam);
    case EM_SETREADONLY: return on_set_read_only(*edit, wParam);
    case EM_SETPASSWORDCHAR: return on_set_password_char(*edit, wParam);
    case EM_GETPASSWORDCHAR: return static_cast<BYTE>(edit->password_char);
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(edit->first_line);
    case EM_LINESCROLL: return on_line_scroll(*edit, lParam);
    case EM_GETRECT:
        if (RECT* r = reinterpret_cast<RECT*>(lParam)) *r = format_rect(hwnd);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace plat::controls
