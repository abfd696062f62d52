// Making a dialog window and its controls from a parsed template.
#pragma once

#include <optional>

#include "platform/resource_formats.h"
#include "win16/win16.h"

namespace plat::user {

struct DialogRequest {
    HINSTANCE instance = 0;
    const res::DialogTemplate* layout = nullptr;
    HWND owner = 0;
    DLGPROC proc = nullptr;
    LPARAM init_param = 0;
    bool modal = false;
};

// The dialog after WM_INITDIALOG (shown when its template says WS_VISIBLE
// and it is not modal); 0 when it or one of its controls cannot be made.
HWND create_dialog(const DialogRequest& request);

// The template of a module's dialog resource; empty when it is missing or damaged.
std::optional<res::DialogTemplate> load_dialog_template(HINSTANCE instance, LPCSTR name);
// A template held in memory; `size` bounds what is read.
std::optional<res::DialogTemplate> parse_template_in_memory(const void* bytes, std::size_t size);

// The dialog procedure behind a procedure handle; null for 0, and
// `valid` false for a handle that names nothing.
DLGPROC dialog_procedure_of(FARPROC handle, bool* valid);

// Gives the focus to a control of a dialog as the dialog manager does:
// an edit's text selected, the default push button following the focus.
void focus_dialog_control(HWND dialog, HWND control);

}  // namespace plat::user
