/*
 * Turns a parsed dialog template into a window with its controls. The template's font comes first,
 * because its base units scale every position and size; then the dialog window is made hidden,
 * gets its record and procedure, is sized and moved onto the screen, and is filled with controls.
 * WM_INITDIALOG follows once the controls exist, and only a modeless dialog is shown here.
 * Programs' own procedures run along the way and may destroy the dialog, so the handle is checked
 * again after such steps.
 */
#include "dialog_create.h"

#include <algorithm>

#include "dialog_events.h"
#include "dialog_state.h"
#include "dialog_units.h"
#include "navigation.h"

namespace plat::user {

namespace {

constexpr int kPointsPerInch = 72;
// Template fonts larger than this are taken at this size: a damaged
// template must not ask for glyphs of thousands of pixels.
constexpr int kMaxPointSize = 144;

// Falls back to 96 pixels per inch when there is no screen DC.
HFONT create_dialog_font(const res::DialogTemplate& layout) {
    HDC dc = GetDC(0);
    const int pixels_per_inch = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ReleaseDC(0, dc);
    const int points = std::min<int>(layout.point_size, kMaxPointSize);
    // Points become pixels with rounding to the nearest: 8 points at 96 per inch give (768 + 36) /
    // 72 = 11. The negative sign asks CreateFont for that character height, without the internal
    // leading.
    const int height = -((points * pixels_per_inch + kPointsPerInch / 2) / kPointsPerInch);
    return CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, DEFAULT_PITCH | FF_SWISS,
                      layout.face_name.c_str());
}

DWORD extended_style_of(DWORD style) {
    DWORD ex_style = 0;
    if (style & DS_MODALFRAME) ex_style |= WS_EX_DLGMODALFRAME;
    if (style & DS_SYSMODAL) ex_style |= WS_EX_TOPMOST;
    return ex_style;
}

// The window rectangle of the dialog in the coordinates CreateWindow takes.
RECT placement_of(const res::DialogTemplate& layout, BaseUnits base, HWND owner) {
    RECT r = dialog_units_to_pixels({layout.x, layout.y, layout.x + layout.cx, layout.y + layout.cy}, base);
    const bool child = (layout.style & WS_CHILD) != 0;
    // Centring drops the template's position and ignores the owner: on a 640 by 480 screen a
    // dialog of 200 by 100 lands at (220, 190).
    if (layout.style & DS_CENTER) {
        const int w = r.right - r.left, h = r.bottom - r.top;
        const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
        return {x, y, x + w, y + h};
    }
    // Template positions count from the owner's client area, so its origin is added. A child keeps
    // its values, which are already relative to the parent, and DS_ABSALIGN means they are screen
    // coordinates.
    if (!child && owner && !(layout.style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        r = {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
    }
    return r;
}

// Grows the window so that its client area is as large as the template asks.
void fit_client_area(HWND dialog, int client_width, int client_height) {
    RECT window{}, client{};
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    // Window minus client is the space taken by frame, caption and menu, measured from the real
    // window. If a window 200 wide has a client area of 194 and 200 is asked for, the new width is
    // 200 - 194 + 200 = 206.
    const int width = (window.right - window.left) - (client.right - client.left) + client_width;
    const int height = (window.bottom - window.top) - (client.bottom - client.top) + client_height;
    SetWindowPos(dialog, 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A dialog of its own on the screen (not a child) is moved to stand wholly
// on it, as far as it fits, wherever its template or its owner put it.
void keep_on_screen(HWND dialog) {
    if (GetWindowLong(dialog, GWL_STYLE) & WS_CHILD) return;
    RECT r{};
    GetWindowRect(dialog, &r);
    const int screen_width = GetSystemMetrics(SM_CXSCREEN), screen_height = GetSystemMetrics(SM_CYSCREEN);
    // The right edge is limited first and the left edge last, so the left wins: on a screen 640
    // wide, a dialog 200 wide at 500 moves to 440, and one 700 wide gives min(left, -60), raised
    // to 0, and runs off the right side.
    const int x = std::max(0, std::min<int>(r.left, screen_width - (r.right - r.left)));
    const int y = std::max(0, std::min<int>(r.top, screen_height - (r.bottom - r.top)));
    if (x != r.left || y != r.top) SetWindowPos(dialog, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Stops at the first control that cannot be created; create_dialog then destroys the dialog
// together with the controls made so far. Positions use the base units kept in the record, so the
// controls scale exactly as the dialog did.
bool create_controls(HWND dialog, const DialogRequest& request, const DialogInfo& info) {
    for (const res::DialogItem& item : request.layout->items) {
        const RECT r = dialog_units_to_pixels({item.x, item.y, item.x + item.cx, item.y + item.cy},
                                              {info.base_x, info.base_y});
        void* creation_data = item.creation_data.empty() ? nullptr : const_cast<BYTE*>(item.creation_data.data());
        HWND control = CreateWindowEx(WS_EX_NOPARENTNOTIFY, item.class_name.c_str(), item.text.c_str(),
                                      item.style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                      dialog, item.id, request.instance, creation_data);
        if (!control) return false;
        // Template order is the order of the window list, front to back.
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        if (info.font) SendMessage(control, WM_SETFONT, info.font, FALSE);
    }
    return true;
}

// A nonzero answer to WM_INITDIALOG leaves the focus to the dialog manager, while zero means the
// procedure has placed it itself.
void start_dialog(HWND dialog, const DialogRequest& request, DialogInfo& info) {
    const HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    const LRESULT answer = SendMessage(dialog, WM_INITDIALOG, first, request.init_param);
    if (!IsWindow(dialog)) return;
    // Remembered for on_activate and on_set_focus, which move the focus there when the dialog gets
    // it later, as a modal dialog does.
    if (answer && first) info.saved_focus = first;
    if (answer && first && (request.layout->style & WS_VISIBLE) && !request.modal) focus_dialog_control(dialog, first);
}

// The menu bar a template names, for a dialog that is no child window.
HMENU load_template_menu(const DialogRequest& request) {
    const res::DialogTemplate& layout = *request.layout;
    if (!layout.has_menu || (layout.style & WS_CHILD)) return 0;
    const LPCSTR name = layout.menu.is_number() ? MAKEINTRESOURCE(layout.menu.number) : layout.menu.name.c_str();
    // A menu may be named by number or by string; a number travels inside the pointer itself, as
    // LoadMenu expects.
    return LoadMenu(request.instance, name);
}

}  // namespace

// Returns 0 on failure, and also when the dialog was destroyed by a procedure during its own
// creation.
HWND create_dialog(const DialogRequest& request) {
    if (!request.layout) return 0;
    const res::DialogTemplate& layout = *request.layout;
    ensure_dialog_class();
    // Checked before the font and the menu are made, so there is nothing to free on this return.
    if (request.owner && !IsWindow(request.owner)) return 0;

    HFONT font = layout.has_font ? create_dialog_font(layout) : 0;
    const BaseUnits base = base_units_of(font);
    const RECT r = placement_of(layout, base, request.owner);
    const char* class_name = layout.class_name.empty() ? kDialogClass : layout.class_name.c_str();
    const HMENU menu = load_template_menu(request);
    // WS_VISIBLE is held back so that the dialog does not appear while it is still being resized
    // and filled.
    HWND dialog = CreateWindowEx(extended_style_of(layout.style), class_name, layout.caption.c_str(),
                                 layout.style & ~WS_VISIBLE, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                 request.owner, menu, request.instance, nullptr);
    // Without a window nothing has taken over the menu and the font, so they are freed here. Later
    // failures need only DestroyWindow.
    if (!dialog) {
        if (menu) DestroyMenu(menu);
        if (font) DeleteObject(font);
        return 0;
    }
    auto info = make_dialog_info(dialog);
    info->font = font;
    // Gives the font to the record, and on_nc_destroy deletes it with the dialog.
    info->owned_font = font;
    info->base_x = base.x;
    info->base_y = base.y;
    info->modal = request.modal;
    // Set after CreateWindowEx has returned, so the program's procedure does not see the messages
    // sent during window creation.
    set_dialog_procedure(dialog, request.proc);
    // The template's size is meant for the client area, so the window grows first; keep_on_screen
    // needs the final size.
    fit_client_area(dialog, r.right - r.left, r.bottom - r.top);
    keep_on_screen(dialog);
    // Sent before the controls exist; create_controls sends each of them its own WM_SETFONT.
    if (font) SendMessage(dialog, WM_SETFONT, font, FALSE);

    if (!create_controls(dialog, request, *info)) {
        DestroyWindow(dialog);
        return 0;
    }
    announce_dialog_created(dialog, request.instance);
    if (!IsWindow(dialog)) return 0;
    start_dialog(dialog, request, *info);
    if (!IsWindow(dialog)) return 0;
    if ((layout.style & WS_VISIBLE) && !request.modal) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
    }
    return dialog;
}

// Parses while the resource is locked and releases it before returning. Every failure, from a
// missing resource to a template that does not parse, comes back as an empty optional.
std::optional<res::DialogTemplate> load_dialog_template(HINSTANCE instance, LPCSTR name) {
    HRSRC found = FindResource(instance, name, RT_DIALOG);
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(instance, found);
    if (!loaded) return std::nullopt;
    const void* bytes = LockResource(loaded);
    std::optional<res::DialogTemplate> layout;
    if (bytes) layout = parse_template_in_memory(bytes, SizeofResource(instance, found));
    UnlockResource(loaded);
    FreeResource(loaded);
    return layout;
}

std::optional<res::DialogTemplate> parse_template_in_memory(const void* bytes, std::size_t size) {
    if (!bytes) return std::nullopt;
    return res::parse_dialog_template({static_cast<const BYTE*>(bytes), size});
}

// `valid` separates the two ways to get a null result: a handle of 0 is a valid request for no
// procedure, while a nonzero handle that yields no procedure is an error.
DLGPROC dialog_procedure_of(FARPROC handle, bool* valid) {
    *valid = true;
    if (handle == 0) return nullptr;
    auto* proc = ProcPointerAs<std::remove_pointer_t<DLGPROC>>(handle);
    *valid = proc != nullptr;
    return proc;
}

}  // namespace plat::user
