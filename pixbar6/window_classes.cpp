/*
 * Registers the editor's control classes from one table, so a new control needs only an entry in
 * it. The entries differ in name, procedure and style and share the arrow cursor and light grey
 * background.
 */
#include "window_classes.h"

#include "button_array.h"
#include "color_palette.h"
#include "control_record.h"
#include "picture_button.h"
#include "pixel_editor.h"
#include "tool_box.h"
#include "win16/win16.h"

namespace pixbar6 {

namespace {

struct ClassEntry {
    const char* name;
    WNDPROC procedure;
    UINT style;
};

// Repaints the whole window when its width or height changes, not just the uncovered part.
constexpr UINT kRedraw = CS_VREDRAW | CS_HREDRAW;
const ClassEntry kClasses[] = {
    {kArrayClass, ARRAY_WNDPROC, kRedraw | CS_DBLCLKS},
    {kEditorClass, EDIT_WNDPROC, kRedraw},
    {kPaletteClass, COLOR_WNDPROC, kRedraw},
    {kToolsClass, TOOLS_WNDPROC, kRedraw},
    {kPictureButtonClass, PICBUTTONWNDPROC, CS_DBLCLKS},
};

}  // namespace

void register_window_classes(HINSTANCE instance) {
    for (const ClassEntry& entry : kClasses) {
        WNDCLASS wc{};
        wc.style = entry.style;
        wc.lpfnWndProc = entry.procedure;
        // Storage of each window's own, set to zero by Windows when the window is created.
        wc.cbWndExtra = kRecordWindowBytes;
        wc.hInstance = instance;
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
        wc.lpszClassName = entry.name;
        RegisterClass(&wc);
    }
}

}  // namespace pixbar6
