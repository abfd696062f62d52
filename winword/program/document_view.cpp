// The document view ("OpusDoc"): the active document's text laid out in
// its styles and formats, the selection, a caret, typing and mouse
// selection.
#include <algorithm>
#include <cstring>

#include "program/screen_text.h"
#include "program/word_app.h"
#include "view/caret_motion.h"
#include "view/drag_selection.h"

namespace winword {

namespace {

constexpr int kMargin = 8;

int text_width(HWND window) {
    RECT area;
    GetClientRect(window, &area);
    return std::max(static_cast<int>(area.right - area.left) - 2 * kMargin, 1);
}

Document* document_of() {
    WordApp* app = WordApp::current();
    return app ? app->session().active_document() : nullptr;
}

// Runs `use` with the layout of the document as the window shows it.
template <class Use>
void with_layout(HWND window, const Document& document, Use use) {
    HDC dc = GetDC(window);
    {
        ScreenMeasurer measurer(dc);
        DocumentLayout layout(document, text_width(window), measurer);
        use(layout);
    }
    ReleaseDC(window, dc);
}

void place_caret(HWND window) {
    Document* document = document_of();
    if (document == nullptr || GetFocus() != window) return;
    with_layout(window, *document, [&](const DocumentLayout& layout) {
        auto [x, y] = layout.point_of(document->selection_caret());
        SetCaretPos(kMargin + x, kMargin + y);
    });
}

void changed(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    place_caret(window);
    if (WordApp* app = WordApp::current()) app->selection_changed();
}

// One piece of a line, split where the selection begins and ends.
void paint_piece(HDC dc, ScreenMeasurer& measurer, const Document& document, const LayoutLine& line,
                 const LayoutPiece& piece) {
    const std::string& text = document.text();
    const std::size_t start = document.selection_start();
    const std::size_t end = document.selection_end();
    const int ascent = measurer.metrics(piece.format).ascent;
    const int y = kMargin + line.top + line.baseline - ascent;
    std::size_t run_start = piece.start;
    int x = kMargin + line.x + piece.x;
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

LRESULT on_paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (Document* document = document_of()) {
        ScreenMeasurer measurer(dc);
        DocumentLayout layout(*document, text_width(window), measurer);
        for (const LayoutLine& line : layout.lines())
            for (const LayoutPiece& piece : line.pieces) paint_piece(dc, measurer, *document, line, piece);
    }
    EndPaint(window, &paint);
    return 0;
}

LRESULT on_set_focus(HWND window) {
    Document* document = document_of();
    int height = 16;
    if (document)
        with_layout(window, *document, [&](const DocumentLayout& layout) {
            height = layout.lines()[layout.line_of(document->selection_caret())].height;
        });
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
    with_layout(window, document, [&](const DocumentLayout& layout) {
        if (g_column.caret != caret) g_column.x = layout.point_of(caret).first;
        RECT area;
        GetClientRect(window, &area);
        const int line = layout.lines()[layout.line_of(caret)].height;
        const int page = std::max(static_cast<int>(area.bottom - area.top) - 2 * kMargin - line, line);
        caret = moved_caret(document, layout, caret, move, page, g_column.x);
    });
    g_column.caret = moves_across_lines(move) ? caret : static_cast<std::size_t>(-1);
    document.select(extend ? document.selection_anchor() : caret, caret);
    changed(window);
}

LRESULT on_key_down(HWND window, int key) {
    Document* document = document_of();
    WordApp* app = WordApp::current();
    if (document == nullptr || app == nullptr) return 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    for (const KeyMove& entry : kKeyMoves)
        if (entry.key == key) move_caret(window, *document, control ? entry.with_control : entry.plain, GetKeyState(VK_SHIFT) < 0);
    return 0;
}

std::size_t position_at(HWND window, const Document& document, LPARAM lparam) {
    std::size_t position = 0;
    const int x = static_cast<short>(LOWORD(static_cast<DWORD>(lparam))) - kMargin;
    const int y = static_cast<short>(HIWORD(static_cast<DWORD>(lparam))) - kMargin;
    with_layout(window, document, [&](const DocumentLayout& layout) { position = layout.position_at(x, y); });
    return position;
}

// Where the button went down for a drag.
std::size_t g_drag_from = 0;

LRESULT on_button_down(HWND window, LPARAM lparam, bool double_click) {
    Document* document = document_of();
    if (document == nullptr) return 0;
    SetFocus(window);
    const std::size_t position = position_at(window, *document, lparam);
    if (double_click) document->select_word_at(position);
    else document->select(position, position);
    g_drag_from = document->selection_anchor();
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
    POINT screen{static_cast<short>(LOWORD(static_cast<DWORD>(lparam))), static_cast<short>(HIWORD(static_cast<DWORD>(lparam)))};
    ClientToScreen(window, &screen);
    app->show_shortcut_menu(screen);
    return 0;
}

LRESULT on_mouse_move(HWND window, LPARAM lparam) {
    Document* document = document_of();
    WordApp* app = WordApp::current();
    if (document == nullptr || app == nullptr || GetCapture() != window) return 0;
    const auto [anchor, caret] = dragged_selection(*document, g_drag_from, position_at(window, *document, lparam),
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

}  // namespace

LRESULT CALLBACK document_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT: return on_paint(window);
    case WM_SETFOCUS: return on_set_focus(window);
    case WM_KILLFOCUS: DestroyCaret(); return 0;
    case WM_CHAR: return on_char(window, static_cast<char>(wparam));
    case WM_KEYDOWN: return on_key_down(window, wparam);
    case WM_LBUTTONDOWN: return on_button_down(window, lparam, false);
    case WM_LBUTTONDBLCLK: return on_button_down(window, lparam, true);
    case WM_MOUSEMOVE: return on_mouse_move(window, lparam);
    case WM_RBUTTONUP: return on_right_button_up(window, lparam);
    case WM_GETTEXT: return on_get_text(reinterpret_cast<LPSTR>(lparam), wparam);
    case WM_GETTEXTLENGTH: return on_get_text_length();
    case WM_LBUTTONUP:
        if (GetCapture() == window) ReleaseCapture();
        return 0;
    case WM_SIZE: InvalidateRect(window, nullptr, TRUE); return 0;
    case kDocumentChanged: changed(window); return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace winword
