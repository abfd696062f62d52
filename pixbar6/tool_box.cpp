/*
 * Draws three tools in a row of 32-pixel cells, keeps the current one in the window's ToolsRecord
 * and tells the parent window when it changes. TOOLS_WNDPROC passes its messages to
 * control_procedure together with tools_message, which sorts them out. Creation must come first:
 * it loads the shared pictures and sets a valid tool, which painting and cursor lookup rely on. A
 * press, or a move with the left button down, goes through pick, which sends notices and asks for
 * a repaint only when the tool really changes.
 */
#include "tool_box.h"

#include "addin_state.h"
#include "control_message.h"
#include "control_record.h"
#include "pixel_editor.h"

namespace pixbar6 {

namespace {

constexpr int kToolSide = 32;
constexpr int kTools = 3;
// Both lists are in the order of the tool numbers, since cursor_of and on_paint use the tool
// number less kPencil as the index.
constexpr const char* kToolIcons[kTools] = {"IPENCIL", "IBRUSH", "IPAINT"};
constexpr const char* kToolCursors[kTools] = {"CPENCIL", "CBRUSH", "CPAINT"};

// Loaded at each creation; the module hands out the same pictures each time.
struct ToolPictures {
    HICON icons[kTools] = {};
    HCURSOR cursors[kTools] = {};
    HICON selected = 0;
    HICON blank = 0;
};

ToolPictures& pictures() {
    static ToolPictures shared;
    return shared;
}

void load_pictures() {
    ToolPictures& p = pictures();
    const HINSTANCE instance = state().instance;
    for (int i = 0; i < kTools; ++i) {
        p.icons[i] = LoadIcon(instance, kToolIcons[i]);
        p.cursors[i] = LoadCursor(instance, kToolCursors[i]);
    }
    p.selected = LoadIcon(instance, "SELECT");
    p.blank = LoadIcon(instance, "BLANK");
}

// Needs a tool from kPencil to kPencil + 2; on_create stores one before its first call here.
HCURSOR cursor_of(WORD tool) { return pictures().cursors[tool - kPencil]; }

LRESULT on_create(HWND window, ToolsRecord& t) {
    load_pictures();
    t.tool = kPencil;
    notify_parent(window, kToolsTool, t.tool);
    notify_parent(window, kToolsCursor, cursor_of(t.tool));
    return 0;
}

LRESULT on_paint(HWND window, const ToolsRecord& t) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    const ToolPictures& p = pictures();
    for (int i = 0; i < kTools; ++i) {
        DrawIcon(dc, i * kToolSide, 0, p.icons[i]);
        // A second icon goes over every cell, so the current tool is marked without a separate set
        // of pressed pictures.
        DrawIcon(dc, i * kToolSide, 0, i + kPencil == t.tool ? p.selected : p.blank);
    }
    EndPaint(window, &ps);
    return 0;
}

void pick(HWND window, ToolsRecord& t, POINT point) {
    // Only x is tested: 0 to 95 hits a tool, at whatever height.
    if (point.x < 0 || point.x >= kTools * kToolSide) return;
    // For example x = 70 gives 70 / 32 = 2, the third tool.
    const WORD tool = static_cast<WORD>(point.x / kToolSide + kPencil);
    // Dragging within one cell ends here, without repeated notices or repaints.
    if (tool == t.tool) return;
    t.tool = tool;
    notify_parent(window, kToolsCursor, cursor_of(tool));
    notify_parent(window, kToolsTool, tool);
    InvalidateRect(window, nullptr, TRUE);
}

LRESULT tools_message(HWND window, ToolsRecord& t, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: return on_create(window, t);
    case WM_PAINT: return on_paint(window, t);
    case WM_LBUTTONDOWN: pick(window, t, mouse_point(lparam)); return 0;
    case WM_MOUSEMOVE:
        notify_parent(window, kToolsMouseMoved, 0);
        if (wparam & MK_LBUTTON) pick(window, t, mouse_point(lparam));
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

}  // namespace pixbar6

extern "C" LRESULT CALLBACK TOOLS_WNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return pixbar6::control_procedure<pixbar6::ToolsRecord>(window, message, wparam, lparam, pixbar6::tools_message);
}
