// Making the editor dialog's controls: the placeholders of the template
// give way to the add-in's controls, and every push button tells the
// dialog when the mouse moves over it (for the status line).
#include <iterator>

#include "bitmap_tools.h"
#include "button_array.h"
#include "color_palette.h"
#include "control_message.h"
#include "control_record.h"
#include "editor_dialog.h"
#include "picture_button.h"
#include "pixel_editor.h"
#include "resource_ids.h"
#include "tool_box.h"

extern "C" {
BOOL CALLBACK ENUMCHILDPROC(HWND window, LPARAM lparam);
LRESULT CALLBACK BUTTONSUBCLASSPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
}

namespace pixbar6 {

namespace {

// Where a hooked button keeps the procedure it had, in two 16-bit halves.
constexpr const char* kOldProcLow = "PixBar6ProcLo";
constexpr const char* kOldProcHigh = "PixBar6ProcHi";

constexpr int kPlaceholders[] = {IDC_TOOLBAR_ARRAY, IDC_FILE_ARRAY, IDC_EDITOR, IDC_PREVIEW, IDC_PALETTE, IDC_TOOLS};

FARPROC old_procedure(HWND button) {
    return static_cast<FARPROC>(GetProp(button, kOldProcLow)) | (static_cast<FARPROC>(GetProp(button, kOldProcHigh)) << 16);
}

// A control of the class the static's letter names, in the static's place.
HWND replace_placeholder(HWND dialog, int id) {
    const HWND placeholder = GetDlgItem(dialog, id);
    if (placeholder == 0) return 0;
    char letter[4] = "";
    GetWindowText(placeholder, letter, sizeof letter);
    RECT area;
    GetWindowRect(placeholder, &area);
    POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
    MapWindowPoints(0, dialog, corners, 2);
    const char* class_name = kArrayClass;
    void* record = nullptr;
    switch (letter[0]) {
    case 'C': class_name = kPaletteClass; record = allocate_record<PaletteRecord>(); break;
    case 'E':
    case 'P': class_name = kEditorClass; record = allocate_record<EditorRecord>(); break;
    case 'T': class_name = kToolsClass; record = allocate_record<ToolsRecord>(); break;
    default: record = allocate_record<ArrayRecord>(); break;
    }
    const HWND control = CreateWindow(class_name, "", WS_CHILD | WS_VISIBLE, corners[0].x, corners[0].y,
                                      corners[1].x - corners[0].x, corners[1].y - corners[0].y, dialog,
                                      static_cast<HMENU>(id), state().instance, record);
    if (control == 0) {
        free_record(record);
        return 0;
    }
    SetWindowPos(control, placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DestroyWindow(placeholder);
    if (letter[0] == 'P') send_command(control, kEditorDisplayOnly, 1);
    return control;
}

}  // namespace

void set_up_controls(EditorDialog& d) {
    AddinState& s = state();
    if (s.button_hook == 0) s.button_hook = MakeProcInstance(BUTTONSUBCLASSPROC, s.instance);
    EnumChildWindows(d.dialog, ENUMCHILDPROC, static_cast<LPARAM>(s.button_hook));
    HWND* controls[] = {&d.toolbar_array, &d.file_array, &d.editor, &d.preview, &d.palette, &d.tools};
    for (std::size_t i = 0; i < std::size(kPlaceholders); ++i) *controls[i] = replace_placeholder(d.dialog, kPlaceholders[i]);
}

void give_cell_image(const EditorDialog& d, HWND array) {
    const int width = static_cast<int>(send_command(array, kArrayButtonWidth));
    const int height = static_cast<int>(send_command(array, kArrayButtonHeight));
    const HBITMAP image = new_bitmap(width, height);
    if (image == 0) return;
    if (send_command(array, kArrayGetImage, image)) {
        send_command(d.preview, kEditorTakeImage, image);
        send_command(d.editor, kEditorTakeImage, image);
    }
    DeleteObject(image);
}

}  // namespace pixbar6

// Hooks every button of the dialog, the inner buttons of the picture buttons too.
// `hook` is the procedure handle of BUTTONSUBCLASSPROC.
extern "C" BOOL CALLBACK ENUMCHILDPROC(HWND window, LPARAM hook) {
    using namespace pixbar6;
    char name[16] = "";
    GetClassName(window, name, sizeof name);
    if (lstrcmpi(name, "button") != 0) return TRUE;
    const auto previous = static_cast<FARPROC>(SetWindowLong(window, GWL_WNDPROC, static_cast<LONG>(hook)));
    SetProp(window, kOldProcLow, LOWORD(previous));
    SetProp(window, kOldProcHigh, HIWORD(previous));
    return TRUE;
}

// Tells the dialog the button's number when the mouse moves over it.
extern "C" LRESULT CALLBACK BUTTONSUBCLASSPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    using namespace pixbar6;
    const FARPROC previous = old_procedure(window);
    if (message == WM_MOUSEMOVE) {
        HWND dialog = GetParent(window);
        char name[16] = "";
        GetClassName(dialog, name, sizeof name);
        if (lstrcmpi(name, kPictureButtonClass) == 0) dialog = GetParent(dialog);
        PostMessage(dialog, kControlMessage, IDC_BUTTON_STATUS, GetDlgCtrlID(window));
    }
    if (message == WM_NCDESTROY) {
        SetWindowLong(window, GWL_WNDPROC, static_cast<LONG>(previous));
        RemoveProp(window, kOldProcLow);
        RemoveProp(window, kOldProcHigh);
    }
    return CallWindowProc(previous, window, message, wparam, lparam);
}
