// MessageBox: a modal dialog made in code, sized to its text.
#include "message_box.h"

#include <map>
#include <memory>

#include "dialogs/dialog_create.h"
#include "dialogs/dialog_events.h"
#include "dialogs/dialog_state.h"
#include "dialogs/dialog_units.h"
#include "dialogs/modal_loop.h"
#include "dialogs/per_boot.h"
#include "platform/window_system.h"

namespace plat::user {

namespace {

// Stands in for a null caption; an empty caption string is kept as it is.
constexpr const char* kDefaultCaption = "Error";
// WS_VISIBLE is left out, so the window stays hidden while create_box resizes it and adds the
// buttons.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// What the window procedure needs while the dialog lives. default_index indexes buttons, and
// layout.buttons runs parallel to buttons, so the two lists must keep the same length and order.
struct Box {
    std::string text;
    HICON icon = 0;
    BoxLayout layout;
    std::vector<BoxButton> buttons;
    int default_index = 0;
};

// Ties a dialog window to its Box. create_box adds the entry and box_proc removes it on
// WM_NCDESTROY.
struct Boxes {
    std::map<HWND, std::shared_ptr<Box>> open;
};

// Hands out a shared pointer rather than a reference, so a caller's Box survives the erasing of
// the map entry. Null means the window is not an open message box.
std::shared_ptr<Box> box_of(HWND dialog) {
    auto& open = per_boot<Boxes>().open;
    auto it = open.find(dialog);
    return it == open.end() ? nullptr : it->second;
}

bool has_button(const Box& box, int id) {
    for (const BoxButton& b : box.buttons)
        if (b.id == id) return true;
    return false;
}

// FALSE is the dialog convention for a procedure that has set the focus itself. The index is valid
// because MessageBox turns away an empty button list and default_index_of stays below the count.
BOOL on_init(HWND dialog, const Box& box) {
    const HWND button = GetDlgItem(dialog, box.buttons[static_cast<std::size_t>(box.default_index)].id);
    focus_dialog_control(dialog, button);
    return FALSE;
}

// Ends the dialog with the id of the button pressed, which becomes the modal result. An MB_YESNO
// box swallows Escape, while an MB_OK box answers it with IDOK.
BOOL on_command(HWND dialog, const Box& box, WPARAM id) {
    // Escape in a box without Cancel closes it only when it has just OK.
    if (id == IDCANCEL && !has_button(box, IDCANCEL)) {
        if (box.buttons.size() == 1 && box.buttons[0].id == IDOK) EndDialog(dialog, IDOK);
        return TRUE;
    }
    // An id that belongs to no button is taken as handled but leaves the box open.
    if (has_button(box, id)) EndDialog(dialog, id);
    return TRUE;
}

BOOL on_paint(HWND dialog, const Box& box) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(dialog, &paint);
    if (dc) paint_box(dc, box.layout, box.icon, box.text);
    // EndPaint runs even without a device context, because BeginPaint may already have hidden the
    // caret and marked the window as painting.
    EndPaint(dialog, &paint);
    return TRUE;
}

// Asks through WM_CTLCOLOR for a background brush and falls back to the system window colour when
// the answer is null.
BOOL on_erase(HWND dialog, HDC dc) {
    const auto asked = static_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELPARAM(dialog, CTLCOLOR_MSGBOX)));
    RECT client{};
    GetClientRect(dialog, &client);
    HBRUSH brush = asked ? asked : CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &client, brush);
    // A brush that came from WM_CTLCOLOR belongs to whoever answered; the fallback brush was
    // created here and would leak if kept.
    if (!asked) DeleteObject(brush);
    // A dialog procedure's return value just says that the message was handled, so the message's
    // own result goes through DWL_MSGRESULT. Nonzero tells BeginPaint that the background is done.
    SetWindowLong(dialog, DWL_MSGRESULT, TRUE);
    return TRUE;
}

BOOL CALLBACK box_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // This local pointer keeps the Box alive until the procedure returns, even if handling the
    // message destroys the dialog and drops its map entry.
    auto box = box_of(dialog);
    if (!box) return FALSE;
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog, *box);
    case WM_COMMAND: return on_command(dialog, *box, wParam);
    case WM_PAINT: return on_paint(dialog, *box);
    case WM_ERASEBKGND: return on_erase(dialog, static_cast<HDC>(wParam));
    case WM_NCDESTROY: per_boot<Boxes>().open.erase(dialog); return FALSE;
    }
    return FALSE;
}

// Turns the MB_DEFBUTTON field into an index, falling back to the first button when the box is too
// small: MB_DEFBUTTON3 with two buttons wants 2, which is not below 2, so the result is 0.
int default_index_of(UINT type, std::size_t count) {
    const int wanted = (type & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : (type & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
    return wanted < static_cast<int>(count) ? wanted : 0;
}

// Task modality applies just to a box without an owner; with one, MB_TASKMODAL acts like the
// default.
Modality modality_of(UINT type, HWND owner) {
    switch (type & MB_MODEMASK) {
    case MB_SYSTEMMODAL: return Modality::System;
    case MB_TASKMODAL: return owner ? Modality::Owner : Modality::Task;
    }
    return Modality::Owner;
}

bool create_buttons(HWND dialog, const Box& box, HINSTANCE instance) {
    for (std::size_t i = 0; i < box.buttons.size(); ++i) {
        const RECT& r = box.layout.buttons[i];
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        style |= static_cast<int>(i) == box.default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // WS_GROUP on the first button alone lets the arrow keys move through the whole row.
        if (i == 0) style |= WS_GROUP;  // the buttons are one group
        HWND button = CreateWindow("BUTTON", box.buttons[i].label, style, r.left, r.top, r.right - r.left,
                                   r.bottom - r.top, dialog, static_cast<HMENU>(box.buttons[i].id), instance, nullptr);
        if (!button) return false;
        // Moving each new button to the bottom leaves them in z-order from first to last, which is
        // the order Tab follows.
        SetWindowPos(button, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    return true;
}

// Builds the dialog hidden, then registers its Box, sizes it, adds the buttons and sends
// WM_INITDIALOG. The button list must not be empty. Returns 0 if creation fails or the window is
// gone by the end.
HWND create_box(HWND owner, const char* caption, const std::shared_ptr<Box>& box, UINT type) {
    ensure_dialog_class();
    const HINSTANCE instance = owner ? GetWindowWord(owner, GWW_HINSTANCE) : 0;
    const DWORD ex_style = WS_EX_DLGMODALFRAME | ((type & MB_MODEMASK) == MB_SYSTEMMODAL ? WS_EX_TOPMOST : 0);
    HWND dialog = CreateWindowEx(ex_style, kDialogClass, caption, kBoxStyle, 0, 0, box->layout.client.cx,
                                 box->layout.client.cy, owner, 0, instance, nullptr);
    if (!dialog) return 0;
    auto info = make_dialog_info(dialog);
    const BaseUnits base = base_units_of(0);
    info->base_x = base.x;
    info->base_y = base.y;
    info->modal = true;
    info->default_id = static_cast<WORD>(box->buttons[static_cast<std::size_t>(box->default_index)].id);
    // The entry must exist before messages reach box_proc, which ignores windows it cannot find in
    // the map; WM_INITDIALOG would otherwise set no focus.
    per_boot<Boxes>().open[dialog] = box;
    set_dialog_procedure(dialog, box_proc);

    // The window takes the frame around the client size, centred on the screen.
    RECT window{}, client{};
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    // The window was created with the client size as its outer size, so the frame is measured and
    // added. An outer width of 300 with a client width of 290 gives 10 of frame, and the final
    // width is 310.
    const int width = (window.right - window.left) - client.right + box->layout.client.cx;
    const int height = (window.bottom - window.top) - client.bottom + box->layout.client.cy;
    SetWindowPos(dialog, 0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                 width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (!create_buttons(dialog, *box, instance)) {
        DestroyWindow(dialog);
        return 0;
    }
    announce_dialog_created(dialog, instance);
    // Code run by the announcement or by WM_INITDIALOG may destroy the dialog, so the handle is
    // checked after both before the caller gets it.
    if (!IsWindow(dialog)) return 0;
    SendMessage(dialog, WM_INITDIALOG, 0, 0);
    return IsWindow(dialog) ? dialog : 0;
}

}  // namespace

// The order here is also the order MB_DEFBUTTON counts in. Labels point to string literals, so
// copied buttons stay valid.
std::vector<BoxButton> buttons_of(UINT type) {
    static const BoxButton ok{IDOK, "OK"}, cancel{IDCANCEL, "Cancel"}, abort{IDABORT, "&Abort"},
        retry{IDRETRY, "&Retry"}, ignore{IDIGNORE, "&Ignore"}, yes{IDYES, "&Yes"}, no{IDNO, "&No"};
    switch (type & MB_TYPEMASK) {
    case MB_OK: return {ok};
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    }
    return {};
}

HICON icon_of(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return LoadIcon(0, IDI_HAND);
    case MB_ICONQUESTION: return LoadIcon(0, IDI_QUESTION);
    case MB_ICONEXCLAMATION: return LoadIcon(0, IDI_EXCLAMATION);
    case MB_ICONASTERISK: return LoadIcon(0, IDI_ASTERISK);
    }
    return 0;
}

}  // namespace plat::user

namespace plat::user {

// Returns a copy of the text, or an empty string for a window that is not an open message box.
std::string message_box_text(HWND box) {
    const std::shared_ptr<Box> open = box_of(box);
    return open ? open->text : std::string();
}

}  // namespace plat::user

// Prepares buttons, text and layout first, since create_box needs the finished sizes, then blocks
// in the modal loop until a button ends it. Returns the button's id, or 0 for an unknown type or a
// box that could not be created.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    using namespace plat::user;
    // A stale owner handle is treated as no owner, so the box still appears.
    if (owner && !IsWindow(owner)) owner = 0;
    auto box = std::make_shared<Box>();
    box->buttons = buttons_of(type);
    if (box->buttons.empty()) return 0;
    box->text = text ? text : "";
    box->icon = icon_of(type);
    box->default_index = default_index_of(type, box->buttons.size());
    const char* shown_caption = caption ? caption : kDefaultCaption;
    box->layout = lay_out_box(box->text, shown_caption, box->icon != 0, box->buttons);

    const HWND top_owner = top_level_owner(owner);
    const HWND dialog = create_box(top_owner, shown_caption, box, type);
    if (!dialog) return 0;
    MessageBeep(type & MB_ICONMASK);
    const int answer = run_modal(dialog, top_owner, modality_of(type, top_owner), true);
    // A negative result from the modal loop is reported as 0, the failure value of MessageBox.
    return answer < 0 ? 0 : answer;
}
