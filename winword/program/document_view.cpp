// The document view ("OpusDoc"): the active document's text laid out in
// its styles and formats, scrolled by whole lines with its scroll bar and
// to follow the insertion point; the selection, a caret, typing and mouse
// selection.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "program/view_place.h"
#include "program/word_app.h"
#include "view/caret_motion.h"
#include "view/drag_selection.h"
#include "view/scroll_lines.h"

namespace winword {

namespace {

constexpr int kMargin = ViewPlace::kMargin;

// Each view window's place in its document (two copies of the program
// each have a view).
std::map<HWND, std::unique_ptr<ViewPlace>>& places() {
    static std::map<HWND, std::unique_ptr<ViewPlace>> views;
    return views;
}

ViewPlace& place_of(HWND window) {
    std::unique_ptr<ViewPlace>& place = places()[window];
    if (!place) place = std::make_unique<ViewPlace>(window);
    return *place;
}

Document* document_of() {
    WordApp* app = WordApp::current();
    return app ? app->session().active_document() : nullptr;
}

POINT client_point(LPARAM lparam) {
    const auto packed = static_cast<DWORD>(lparam);
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

void place_caret(HWND window) {
    Document* document = document_of();
    if (document == nullptr || GetFocus() != window) return;
    ViewPlace& place = place_of(window);
    const POINT at = place.to_window(*document, place.layout(*document).point_of(document->selection_caret()));
    SetCaretPos(at.x, at.y);
}

// The document or its selection changed: the view shows the insertion
// point and the buttons and boxes follow.
void changed(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    if (Document* document = document_of()) {
        ViewPlace& place = place_of(window);
        place.show(*document, document->selection_caret());
        place.update_scroll_bar(*document);
    }
    place_caret(window);
    if (WordApp* app = WordApp::current()) app->selection_changed();
}

// One piece of a line, split where the selection begins and ends.
void paint_piece(HDC dc, ScreenMeasurer& measurer, const Document& document, const LayoutLine& line,
                 const LayoutPiece& piece, POINT line_at, int right) {
    const std::string& text = document.text();
    const std::size_t start = document.selection_start();
    const std::size_t end = document.selection_end();
    const int ascent = measurer.metrics(piece.format).ascent;
    const int y = line_at.y + line.baseline - ascent;
    std::size_t run_start = piece.start;
    int x = line_at.x + line.x + piece.x;
    if (piece.blank) {
        // A tab or a break shows no character: a tab shows the selection's
        // colour over its room, as high as the text's own; a page break a
        // dotted line across the window.
        measurer.select(piece.format);
        const int height = HIWORD(GetTextExtent(dc, " ", 1));
        if (text[piece.start] == kPageBreak) {
            // On a line of its own it runs through the line's middle; after
            // text, under the whole line, where the page ends.
            const bool alone = piece.start == line.start;
            const int left = alone ? x : line_at.x + line.x;
            const int at = alone ? y + height / 2 : line_at.y + line.height - 1;
            HPEN dots = CreatePen(PS_DOT, 1, GetSysColor(COLOR_WINDOWTEXT));
            HGDIOBJ previous = SelectObject(dc, dots);
            MoveTo(dc, left, at);
            LineTo(dc, right, at);
            SelectObject(dc, previous);
            DeleteObject(dots);
        } else if (piece.start >= start && piece.start < end) {
            const RECT room{x, y, x + piece.width, y + height};
            HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
            FillRect(dc, &room, highlight);
            DeleteObject(highlight);
        }
        return;
    }
    while (run_start < piece.end) {
        const bool selected = run_start >= start && run_start < end;
        std::size_t run_end = piece.end;
        if (!selected && run_start < start && start < piece.end) run_end = start;
        if (selected) run_end = std::min(piece.end, end);
        measurer.select(piece.format);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetBkMode(dc, selected ? OPAQUE : TRANSPARENT);
        TextOut(dc, x, y, text.data() + run_start, static_cast<int>(run_end - run_start));
        x += measurer.width(piece.format, std::string_view(text).substr(run_start, run_end - run_start));
        run_start = run_end;
    }
}

// The lines from the top line down that fall in the area to paint.
LRESULT on_paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (Document* document = document_of()) {
        ViewPlace& place = place_of(window);
        const DocumentLayout& layout = place.layout(*document);
        ScreenMeasurer measurer(dc);
        const std::vector<LayoutLine>& lines = layout.lines();
        RECT area;
        GetClientRect(window, &area);
        for (std::size_t i = place.top(); i < lines.size(); ++i) {
            const POINT at = place.to_window(*document, {0, lines[i].top});
            if (at.y >= paint.rcPaint.bottom) break;
            if (at.y + lines[i].height <= paint.rcPaint.top) continue;
            for (const LayoutPiece& piece : lines[i].pieces)
                paint_piece(dc, measurer, *document, lines[i], piece, at, area.right);
        }
    }
    EndPaint(window, &paint);
    return 0;
}

LRESULT on_set_focus(HWND window) {
    int height = 16;
    if (Document* document = document_of()) {
        const DocumentLayout& layout = place_of(window).layout(*document);
        height = layout.lines()[layout.line_of(document->selection_caret())].height;
    }
    CreateCaret(window, 0, 1, height);
    place_caret(window);
    ShowCaret(window);
    return 0;
}

LRESULT on_char(HWND window, char c) {
    WordApp* app = WordApp::current();
    Document* document = document_of();
    if (app == nullptr || document == nullptr) return 0;
    if (c == '\b') document->backspace();
    else if (c == '\r' && GetKeyState(VK_SHIFT) < 0) app->session().type_character(kLineBreak);
    else if (c == '\r' || c == '\t' || static_cast<unsigned char>(c) >= ' ') app->session().type_character(c);
    else return 0;
    changed(window);
    return 0;
}

// The moves of the navigation keys; with Ctrl some move further.
struct KeyMove {
    int key;
    CaretMove plain;
    CaretMove with_control;
};
constexpr KeyMove kKeyMoves[] = {
    {VK_LEFT, CaretMove::CharLeft, CaretMove::WordLeft},
    {VK_RIGHT, CaretMove::CharRight, CaretMove::WordRight},
    {VK_UP, CaretMove::LineUp, CaretMove::LineUp},
    {VK_DOWN, CaretMove::LineDown, CaretMove::LineDown},
    {VK_PRIOR, CaretMove::PageUp, CaretMove::PageUp},
    {VK_NEXT, CaretMove::PageDown, CaretMove::PageDown},
    {VK_HOME, CaretMove::LineStart, CaretMove::DocumentStart},
    {VK_END, CaretMove::LineEnd, CaretMove::DocumentEnd},
};

// The column a run of moves up and down keeps, and where the last of them
// left the caret (a move from anywhere else starts a new run).
struct Column {
    std::size_t caret = static_cast<std::size_t>(-1);
    int x = 0;
} g_column;

// Page Up and Page Down move the view with the insertion point, so that
// it stays where it was on the screen.
void move_caret(HWND window, Document& document, CaretMove move, bool extend) {
    std::size_t caret = document.selection_caret();
    // Left and Right without Shift first close a selection at its own end.
    if (!extend && document.selection_start() != document.selection_end() &&
        (move == CaretMove::CharLeft || move == CaretMove::CharRight)) {
        caret = move == CaretMove::CharLeft ? document.selection_start() : document.selection_end();
        document.select(caret, caret);
        changed(window);
        return;
    }
    ViewPlace& place = place_of(window);
    const DocumentLayout& layout = place.layout(document);
    if (g_column.caret != caret) g_column.x = layout.point_of(caret).first;
    const int line = layout.lines()[layout.line_of(caret)].height;
    const int page = std::max(place.height() - line, line);
    const int row = place.to_window(document, layout.point_of(caret)).y;
    caret = moved_caret(document, layout, caret, move, page, g_column.x);
    if (move == CaretMove::PageUp || move == CaretMove::PageDown)
        place.scroll_to(document, top_line_at(layout.lines(), layout.point_of(caret).second - (row - kMargin)));
    g_column.caret = moves_across_lines(move) ? caret : static_cast<std::size_t>(-1);
    document.select(extend ? document.selection_anchor() : caret, caret);
    changed(window);
}

LRESULT on_key_down(HWND window, int key) {
    Document* document = document_of();
    WordApp* app = WordApp::current();
    if (document == nullptr || app == nullptr) return 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (key == VK_RETURN && control) {
        // Ctrl+Enter gives no character: it puts in a page break.
        app->session().type_character(kPageBreak);
        changed(window);
        return 0;
    }
    for (const KeyMove& entry : kKeyMoves)
        if (entry.key == key) move_caret(window, *document, control ? entry.with_control : entry.plain, GetKeyState(VK_SHIFT) < 0);
    return 0;
}

std::size_t position_at(HWND window, const Document& document, LPARAM lparam) {
    ViewPlace& place = place_of(window);
    const auto [x, y] = place.to_layout(document, client_point(lparam));
    return place.layout(document).position_at(x, y);
}

// Where the button went down for a drag, and whether a double click began
// it (it then goes word by word).
std::size_t g_drag_from = 0;
bool g_drag_by_words = false;

// A click puts the insertion point there; with Shift it extends the
// selection from the end that stays, in whole words while the option
// says so; a double click selects the word.
LRESULT on_button_down(HWND window, WPARAM keys, LPARAM lparam, bool double_click) {
    Document* document = document_of();
    WordApp* app = WordApp::current();
    if (document == nullptr || app == nullptr) return 0;
    SetFocus(window);
    const std::size_t position = position_at(window, *document, lparam);
    g_drag_by_words = double_click;
    if (double_click) {
        document->select_word_at(position);
        g_drag_from = position;
    } else if (keys & MK_SHIFT) {
        g_drag_from = document->selection_anchor();
        const auto [anchor, caret] =
            dragged_selection(*document, g_drag_from, position, app->session().word_selection());
        document->select(anchor, caret);
    } else {
        document->select(position, position);
        g_drag_from = position;
    }
    SetCapture(window);
    changed(window);
    return 0;
}

// A right click puts the insertion point at the click, unless it falls in
// the selection, and shows the shortcut menu of the text.
LRESULT on_right_button_up(HWND window, LPARAM lparam) {
    WordApp* app = WordApp::current();
    Document* document = document_of();
    if (app == nullptr || document == nullptr) return 0;
    SetFocus(window);
    const std::size_t position = position_at(window, *document, lparam);
    if (position < document->selection_start() || position >= document->selection_end()) {
        document->select(position, position);
        changed(window);
    }
    POINT screen = client_point(lparam);
    ClientToScreen(window, &screen);
    app->show_shortcut_menu(screen);
    return 0;
}

LRESULT on_mouse_move(HWND window, LPARAM lparam) {
    Document* document = document_of();
    WordApp* app = WordApp::current();
    if (document == nullptr || app == nullptr || GetCapture() != window) return 0;
    const std::size_t position = position_at(window, *document, lparam);
    const auto [anchor, caret] = g_drag_by_words ? dragged_words(*document, g_drag_from, position)
                                                 : dragged_selection(*document, g_drag_from, position,
                                                                     app->session().word_selection());
    document->select(anchor, caret);
    changed(window);
    return 0;
}

// The window's text is the document's text, so that other programs (and
// tests) can read what it holds.
LRESULT on_get_text(LPSTR buffer, WPARAM size) {
    Document* document = document_of();
    if (document == nullptr || buffer == nullptr || size == 0) return 0;
    const std::string& text = document->text();
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1u);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

LRESULT on_get_text_length() {
    Document* document = document_of();
    return document ? static_cast<LRESULT>(document->text().size()) : 0;
}

// The scroll bar moves the view by lines and pages, or to where its
// thumb is dragged; the insertion point stays where it is.
LRESULT on_scroll(HWND window, WPARAM code, LPARAM lparam) {
    Document* document = document_of();
    if (document == nullptr) return 0;
    ViewPlace& place = place_of(window);
    const std::vector<LayoutLine>& lines = place.layout(*document).lines();
    const std::size_t top = place.top();
    const int top_y = lines[std::min(top, lines.size() - 1)].top;
    std::size_t to = top;
    switch (code) {
    case SB_LINEUP: to = top > 0 ? top - 1 : 0; break;
    case SB_LINEDOWN: to = top + 1; break;
    case SB_PAGEUP: to = std::min(top_line_at(lines, top_y - place.height()), top > 0 ? top - 1 : 0); break;
    case SB_PAGEDOWN: to = std::max(top_line_at(lines, top_y + place.height()), top + 1); break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = lines.size(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        const short thumb = static_cast<short>(LOWORD(static_cast<DWORD>(lparam)));
        to = static_cast<std::size_t>(std::max<short>(thumb, 0));
        break;
    }
    default: return 0;
    }
    if (place.scroll_to(*document, to)) place_caret(window);
    return 0;
}

LRESULT on_size(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    if (Document* document = document_of()) place_of(window).update_scroll_bar(*document);
    place_caret(window);
    return 0;
}

}  // namespace

LRESULT CALLBACK document_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT: return on_paint(window);
    case WM_SETFOCUS: return on_set_focus(window);
    case WM_KILLFOCUS: DestroyCaret(); return 0;
    case WM_CHAR: return on_char(window, static_cast<char>(wparam));
    case WM_KEYDOWN: return on_key_down(window, wparam);
    case WM_LBUTTONDOWN: return on_button_down(window, wparam, lparam, false);
    case WM_LBUTTONDBLCLK: return on_button_down(window, wparam, lparam, true);
    case WM_MOUSEMOVE: return on_mouse_move(window, lparam);
    case WM_RBUTTONUP: return on_right_button_up(window, lparam);
    case WM_GETTEXT: return on_get_text(reinterpret_cast<LPSTR>(lparam), wparam);
    case WM_GETTEXTLENGTH: return on_get_text_length();
    case WM_LBUTTONUP:
        if (GetCapture() == window) ReleaseCapture();
        return 0;
    case WM_SIZE: return on_size(window);
    case WM_VSCROLL: return on_scroll(window, wparam, lparam);
    case kDocumentChanged: changed(window); return 0;
    case WM_DESTROY: places().erase(window); return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace winword
