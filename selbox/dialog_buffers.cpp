/*
 * Ties each open dialog to the buffers its caller owns. run_dialog passes their address as the
 * dialog's parameter, bind_buffers enters it in the map at WM_INITDIALOG and removes it at
 * WM_NCDESTROY, and buffers_of looks it up in between.
 */
#include "dialog_buffers.h"

#include <map>

#include "win16/user.h"

namespace selbox {

namespace {

// The open dialogs of the library, by handle.
std::map<HWND, DialogBuffers*>& open_dialogs() {
    static std::map<HWND, DialogBuffers*> dialogs;
    return dialogs;
}

}  // namespace

int run_dialog(HINSTANCE library, LPCSTR template_name, HWND owner, DLGPROC procedure, DialogBuffers& buffers) {
    return DialogBoxParam(library, template_name, owner, procedure, reinterpret_cast<LPARAM>(&buffers));
}

DialogBuffers* buffers_of(HWND dialog) {
    auto it = open_dialogs().find(dialog);
    return it == open_dialogs().end() ? nullptr : it->second;
}

DialogBuffers* bind_buffers(HWND dialog, UINT message, LPARAM parameter) {
    if (message == WM_INITDIALOG && parameter != 0) open_dialogs()[dialog] = reinterpret_cast<DialogBuffers*>(parameter);
    DialogBuffers* buffers = buffers_of(dialog);
    // The lookup comes first, so that WM_NCDESTROY itself is still answered with the buffers.
    if (message == WM_NCDESTROY) open_dialogs().erase(dialog);
    return buffers;
}

}  // namespace selbox
