// Where the edit's text stands on the screen, and its drawing.
#include <algorithm>

#include "edit.h"

namespace plat::controls {

namespace {

// Pixels kept free on each side of the client area; format_rect takes them off, so a client width
// of 100 leaves 96 for text.
constexpr int kMarginX = 2;
constexpr int kMarginY = 1;

// A device context of the edit with its font selected, for measuring.
class MeasuringDC {
public:
    explicit MeasuringDC(const EditState& edit) : dc_(edit.hwnd), font_(dc_.dc(), font_or_system(edit.font)) {}
    HDC dc() const { return dc_.dc(); }

private:
    // The order of these two members matters: font_ is built from dc_, and as the later member it
    // is destroyed first, while the device context still exists.
    WindowDC dc_;
    SelectedObject font_;
};

int extent(HDC dc, std::string_view text) {
    if (text.empty() || !dc) return 0;
    // Starts at zero, so a measurement that fails without filling it counts as no width.
    SIZE size{};
    GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

std::size_t visible_lines(const EditState& edit) {
    const int lh = line_height(edit);
    // Counts whole lines, at least one. With 0 rows, scroll_to_caret would put the first line one
    // below the caret's.
    return static_cast<std::size_t>(std::max(1, height(format_rect(edit.hwnd)) / std::max(lh, 1)));
}

// Where a line starts left of the format rectangle, for centred and
// right-aligned multi-line text.
int alignment_offset(const EditState& edit, HDC dc, std::size_t line) {
    const DWORD style = style_of(edit.hwnd);
    if (!(style & ES_MULTILINE)) return 0;
    const DWORD align = style & (ES_CENTER | ES_RIGHT);
    if (align == ES_LEFT) return 0;
    const int room = width(format_rect(edit.hwnd)) - extent(dc, shown_text(edit, edit.text.line_text(line)));
    return align == ES_CENTER ? std::max(room / 2, 0) : std::max(room, 0);
}

}  // namespace

// The result has as many characters as the text, so an offset into it is also an offset into the
// real line; position_at and paint_edit depend on that. Multi-line text is never masked, nor is
// any text while the password character is 0.
std::string shown_text(const EditState& edit, std::string_view text) {
    if ((style_of(edit.hwnd) & ES_PASSWORD) && !is_multi_line(edit.hwnd) && edit.password_char != '\0')
        return std::string(text.size(), edit.password_char);
    return std::string(text);
}

RECT format_rect(HWND hwnd) {
    RECT r = client_rect(hwnd);
    r = {r.left + kMarginX, r.top + kMarginY, r.right - kMarginX, r.bottom - kMarginY};
    // A client area smaller than the margins gives an empty rectangle, not a negative size: at 3
    // pixels wide, left is 2 and right is moved from 1 to 2. A width of 0 in turn makes
    // wrap_paragraph leave lines unwrapped.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// The window and font arguments select a different overload, so this does not call itself.
int line_height(const EditState& edit) { return plat::controls::line_height(edit.hwnd, edit.font); }

int text_width(const EditState& edit, std::string_view text) {
    MeasuringDC dc(edit);
    return extent(dc.dc(), shown_text(edit, text));
}

void update_wrapping(EditState& edit) {
    const DWORD style = style_of(edit.hwnd);
    // Multi-line text with ES_AUTOHSCROLL scrolls sideways instead of wrapping, so only hard
    // breaks end its lines.
    if (!(style & ES_MULTILINE) || (style & ES_AUTOHSCROLL)) {
        edit.text.set_wrapping(nullptr, 0);
        return;
    }
    // The function stored in the text holds copies of the window and font handles and no reference
    // to the EditState. After a change of font, this must run again, or lines are still measured
    // with the old one.
    const HWND hwnd = edit.hwnd;
    const HFONT font = edit.font;
    edit.text.set_wrapping(
        [hwnd, font](std::string_view text) {
            WindowDC dc(hwnd);
            SelectedObject selected(dc.dc(), font_or_system(font));
            return extent(dc.dc(), text);
        },
        width(format_rect(edit.hwnd)));
}

POINT position_point(const EditState& edit, std::size_t position) {
    MeasuringDC dc(edit);
    const RECT fmt = format_rect(edit.hwnd);
    const std::size_t line = edit.text.line_of(position);
    // A position on the break behind a line is treated as the line's end, as the length leaves the
    // break out.
    const std::size_t in_line = std::min(position - edit.text.line_start(line), edit.text.line_length(line));
    const std::string shown = shown_text(edit, edit.text.line_text(line).substr(0, in_line));
    const int x = fmt.left + alignment_offset(edit, dc.dc(), line) + extent(dc.dc(), shown) - edit.x_offset;
    const int y = fmt.top + (static_cast<int>(line) - static_cast<int>(edit.first_line)) * line_height(edit);
    return {x, y};
}

std::size_t position_at(const EditState& edit, POINT client) {
    MeasuringDC dc(edit);
    const RECT fmt = format_rect(edit.hwnd);
    const int lh = std::max(line_height(edit), 1);
    // A point above the text gets row -1 explicitly, since dividing a small negative distance
    // would round to 0. Dragging over the upper edge thus reaches the line before the first
    // visible one.
    int row = client.y < fmt.top ? -1 : (client.y - fmt.top) / lh;
    long line = static_cast<long>(edit.first_line) + row;
    line = std::clamp(line, 0L, static_cast<long>(edit.text.line_count()) - 1);
    const std::size_t index = static_cast<std::size_t>(line);
    const std::string shown = shown_text(edit, edit.text.line_text(index));
    const int target = client.x - fmt.left - alignment_offset(edit, dc.dc(), index) + edit.x_offset;
    // The character boundary nearest the point.
    std::size_t best = 0;
    int previous = 0;
    // Measures ever longer prefixes until one passes the point, then takes the nearer side. With
    // boundaries at 8 and 16, a target of 11 gives the first and 12, halfway, the second. A point
    // left of the line gives its start, one beyond it gives its end.
    for (std::size_t i = 1; i <= shown.size(); ++i) {
        const int x = extent(dc.dc(), std::string_view(shown).substr(0, i));
        if (x > target) {
            best = (target - previous < x - target) ? i - 1 : i;
            return edit.text.line_start(index) + best;
        }
        previous = x;
        best = i;
    }
    return edit.text.line_start(index) + best;
}

bool scroll_to_caret(EditState& edit) {
    bool moved = false;
    const DWORD style = style_of(edit.hwnd);
    const std::size_t line = edit.text.caret_line();
    if (style & ES_MULTILINE) {
        const std::size_t rows = visible_lines(edit);
        std::size_t first = edit.first_line;
        if (line < first) first = line;
        else if (line >= first + rows) first = line - rows + 1;
        first = std::min(first, edit.text.line_count() - 1);
        if (first != edit.first_line) {
            edit.first_line = first;
            moved = true;
        }
    }
    if (style & ES_AUTOHSCROLL) {
        const RECT fmt = format_rect(edit.hwnd);
        const std::size_t in_line = edit.text.caret() - edit.text.line_start(line);
        const int x = text_width(edit, edit.text.line_text(line).substr(0, in_line));
        const int room = width(fmt);
        // With 90 pixels of room, offset 0 and the caret at 100, the new offset is 100 - 90 + 30 =
        // 40, so the caret stands at 60 with space to type on. Going back to 20 then gives max(0,
        // 20 - 30) = 0.
        int offset = edit.x_offset;
        // Jump by a third of the width, as the classic edit does.
        if (x < offset) offset = std::max(0, x - room / 3);
        else if (x > offset + room - 1) offset = x - room + room / 3;
        if (offset != edit.x_offset) {
            edit.x_offset = offset;
            moved = true;
        }
    }
    return moved;
}

void place_caret(const EditState& edit) {
    // The caret is shared between windows, so an edit without the focus would move one that
    // belongs to another.
    if (!edit.focused) return;
    const POINT p = position_point(edit, edit.text.caret());
    SetCaretPos(p.x, p.y);
}

void update_scroll_bars(EditState& edit) {
    const DWORD style = style_of(edit.hwnd);
    if (!(style & ES_MULTILINE) || edit.setting_bars) return;
    // Setting a bar can size the edit and come back into this function, where the flag ends the
    // inner call. A return added before the flag is cleared would stop later updates for good.
    edit.setting_bars = true;
    // The bar shows only while there is more than one line.
    if (edit.wants_vertical_bar) {
        const int last = static_cast<int>(edit.text.line_count()) - 1;
        // The range is set without a redraw, as the position call after it draws the bar once. A
        // range of 0 to 0 hides the bar.
        SetScrollRange(edit.hwnd, SB_VERT, 0, std::max(last, 0), FALSE);
        SetScrollPos(edit.hwnd, SB_VERT, static_cast<int>(edit.first_line), TRUE);
    }
    // Horizontally the bar counts in widths of an "x", as the scroll codes do.
    if (edit.wants_horizontal_bar) {
        MeasuringDC dc(edit);
        int widest = 0;
        for (std::size_t line = 0; line < edit.text.line_count(); ++line)
            widest = std::max(widest, extent(dc.dc(), edit.text.line_text(line)));
        const int step = std::max(extent(dc.dc(), "x"), 1);
        const int beyond = widest - width(format_rect(edit.hwnd));
        // Adds a step so that the last position reaches the end: 104 pixels beyond with a step of
        // 8 give 14, and 14 * 8 = 112 covers them.
        SetScrollRange(edit.hwnd, SB_HORZ, 0, beyond > 0 ? beyond / step + 1 : 0, FALSE);
        SetScrollPos(edit.hwnd, SB_HORZ, edit.x_offset / step, TRUE);
    }
    edit.setting_bars = false;
}

void paint_edit(const EditState& edit, HDC dc) {
    const RECT all = client_rect(edit.hwnd);
    HBRUSH background = ask_colors(edit.hwnd, dc, CTLCOLOR_EDIT);
    FillRect(dc, &all, background);
    SelectedObject font(dc, font_or_system(edit.font));
    // Read before the loop below, which sets the text colour for each run.
    const COLORREF text_color = IsWindowEnabled(edit.hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    const RECT fmt = format_rect(edit.hwnd);
    // Saved after the font is selected, so restoring takes back the clipping and colours set below
    // but keeps the font.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, fmt.left, fmt.top, fmt.right, fmt.bottom);
    const bool show_selection =
        edit.text.has_selection() && (edit.focused || (style_of(edit.hwnd) & ES_NOHIDESEL));
    const int lh = line_height(edit);
    // One line more than fits whole, so that a partly visible line at the bottom is drawn too; the
    // clip rectangle cuts it off.
    const std::size_t last = std::min(edit.text.line_count(), edit.first_line + visible_lines(edit) + 1);
    for (std::size_t line = edit.first_line; line < last; ++line) {
        const std::size_t start = edit.text.line_start(line);
        const std::string shown = shown_text(edit, edit.text.line_text(line));
        const int y = fmt.top + static_cast<int>(line - edit.first_line) * lh;
        int x = fmt.left + alignment_offset(edit, dc, line) - edit.x_offset;
        // Three runs: before, in and after the selection.
        const std::size_t sel_from = show_selection ? std::clamp(edit.text.selection_start(), start, start + shown.size()) - start : shown.size();
        // Both ends are clamped to the line: for a line starting at 10 with 5 characters and a
        // selection of 12 to 30, they are 2 and 5, giving runs of 2, 3 and 0 characters. A
        // selection wholly on other lines leaves the middle run empty, and with none to show the
        // first run takes the whole line.
        const std::size_t sel_to = show_selection ? std::clamp(edit.text.selection_end(), start, start + shown.size()) - start : shown.size();
        const std::string_view runs[3] = {std::string_view(shown).substr(0, sel_from),
                                          std::string_view(shown).substr(sel_from, sel_to - sel_from),
                                          std::string_view(shown).substr(sel_to)};
        for (int run = 0; run < 3; ++run) {
            if (runs[run].empty()) continue;
            const bool selected = run == 1;
            // Opaque mode fills the highlight colour behind selected text; the other runs let the
            // background painted above show through.
            SetBkMode(dc, selected ? OPAQUE : TRANSPARENT);
            SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_color);
            TextOut(dc, x, y, runs[run].data(), static_cast<int>(runs[run].size()));
            x += extent(dc, runs[run]);
        }
    }
    RestoreDC(dc, saved);
}

void redraw_now(const EditState& edit) {
    if (!IsWindowVisible(edit.hwnd)) return;
    // Declared before the device context, so it is destroyed after it and the caret stays hidden
    // until the drawing is finished and the context is gone.
    CaretHidden hidden(edit.hwnd);
    WindowDC dc(edit.hwnd);
    if (dc.dc()) paint_edit(edit, dc.dc());
}

}  // namespace plat::controls
