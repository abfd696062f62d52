/*
 * Runs the dialog that lists macros and add-in commands, and carries out what the user picks.
 * show_macro_dialog owns the MacroDialog state on its stack, and the dialog procedure finds it
 * again by window handle for each message. Creating and deleting happen while the dialog is open;
 * running, stepping and editing are only noted in the state by finish and done once the dialog has
 * closed. The name field is what counts: the list merely copies into it, and the buttons are set
 * from it.
 */
#include "program/macro_dialog.h"

#include <map>

#include "macro/lexer.h"
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

// Room for 80 characters and the closing null; on_init limits the edit field to match.
constexpr int kNameRoom = 81;

enum class Choice { None, Run, Step, Edit };

struct MacroDialog {
    WordApp& app;
    Choice choice = Choice::None;
    std::string name;
    int line = 0;  // where the macro window puts the insertion point; 0 keeps the start
};

std::map<HWND, MacroDialog*>& open_dialogs() {
    static std::map<HWND, MacroDialog*> dialogs;
    return dialogs;
}

std::string typed_name(HWND dialog) {
    char name[kNameRoom] = "";
    GetDlgItemText(dialog, IDC_MACRO_NAME, name, sizeof name);
    return name;
}

// Empties the list first, so that it can be called again after a deletion.
void fill_list(HWND dialog, MacroDialog& state) {
    HWND list = GetDlgItem(dialog, IDC_MACRO_LIST);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const ListedMacro& listed : state.app.macros().listed())
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(listed.name.c_str()));
}

// The buttons and the description follow the name typed or chosen.
void update(HWND dialog, MacroDialog& state) {
    // A macro comes before an add-in command of the same name, and a name can be created only when
    // it is neither and is valid. An unused valid name thus enables just the Edit button,
    // relabelled Create; a command's name enables just Run.
    const std::string name = typed_name(dialog);
    const MacroPlace place = state.app.macros().find(name);
    const bool command = !place && state.app.session().find_function(name) != nullptr;
    const bool creatable = !place && !command && macro::is_valid_name(name);
    enable_item(dialog, IDC_MACRO_RUN, place || command);
    enable_item(dialog, IDC_MACRO_STEP, static_cast<bool>(place));
    enable_item(dialog, IDC_MACRO_DELETE, static_cast<bool>(place));
    enable_item(dialog, IDC_MACRO_EDIT, place || creatable);
    SetDlgItemText(dialog, IDC_MACRO_EDIT, creatable ? "&Create" : "&Edit");
    std::string description;
    if (place) {
        description = !place.macro->description.empty()
                          ? place.macro->description
                          : "A macro of " + state.app.macros().owner_title(*place.owner) + ".";
    } else if (command) {
        description = "A command of an add-in.";
    }
    SetDlgItemText(dialog, IDC_MACRO_DESCRIPTION, description.c_str());
}

void choose_listed(HWND dialog, MacroDialog& state) {
    HWND list = GetDlgItem(dialog, IDC_MACRO_LIST);
    const LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives a negative value when nothing is selected, as in an empty list.
    if (index < 0) return;
    char name[kNameRoom] = "";
    // LB_GETTEXT takes no buffer size, so the length is checked first: 80 characters and the null
    // fill the buffer exactly, and 81 are refused.
    if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) >= kNameRoom) return;
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name));
    SetDlgItemText(dialog, IDC_MACRO_NAME, name);
    update(dialog, state);
}

// Enter and a double click arrive here without a click on the button itself, so a disabled button
// has to stop them; the dialog then stays open.
void finish(HWND dialog, MacroDialog& state, Choice choice, int button) {
    if (!IsWindowEnabled(GetDlgItem(dialog, button))) return;
    state.choice = choice;
    state.name = typed_name(dialog);
    EndDialog(dialog, IDOK);
}

void create_or_edit(HWND dialog, MacroDialog& state) {
    const std::string name = typed_name(dialog);
    // set_text says itself why it failed, so the dialog just stays open. For a macro that exists
    // already, line stays 0 and its window opens at the start.
    if (!state.app.macros().find(name)) {
        // A new macro goes into NORMAL.DOT, where every document finds it.
        if (!state.app.macros().set_text(state.app.session().templates().normal(), name, kNewMacroText)) return;
        state.line = kNewMacroBodyLine;
    }
    finish(dialog, state, Choice::Edit, IDC_MACRO_EDIT);
}

void delete_macro(HWND dialog, MacroDialog& state) {
    const std::string name = typed_name(dialog);
    const MacroPlace place = state.app.macros().find(name);
    if (!place) return;
    const std::string question = "Do you want to delete the macro " + place.macro->name + "?";
    if (MessageBox(dialog, question.c_str(), "Macro", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    state.app.macros().remove(*place.owner, name);
    // The deleted name would otherwise stay in the list; clearing the field and calling update
    // then disables the buttons that need a macro.
    fill_list(dialog, state);
    SetDlgItemText(dialog, IDC_MACRO_NAME, "");
    update(dialog, state);
}

BOOL on_init(HWND dialog, MacroDialog& state) {
    SendDlgItemMessage(dialog, IDC_MACRO_NAME, EM_LIMITTEXT, kNameRoom - 1, 0);
    fill_list(dialog, state);
    SendDlgItemMessage(dialog, IDC_MACRO_LIST, LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the first name is copied to the field by hand. With
    // an empty list choose_listed returns early, and the update after it still sets the buttons.
    choose_listed(dialog, state);
    update(dialog, state);
    SetFocus(GetDlgItem(dialog, IDC_MACRO_NAME));
    SendDlgItemMessage(dialog, IDC_MACRO_NAME, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    return FALSE;
}

BOOL on_command(HWND dialog, MacroDialog& state, WPARAM id, WORD code) {
    switch (id) {
    case IDOK:
    case IDC_MACRO_RUN: finish(dialog, state, Choice::Run, IDC_MACRO_RUN); return TRUE;
    case IDC_MACRO_STEP: finish(dialog, state, Choice::Step, IDC_MACRO_STEP); return TRUE;
    case IDC_MACRO_EDIT: create_or_edit(dialog, state); return TRUE;
    case IDC_MACRO_DELETE: delete_macro(dialog, state); return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case IDC_MACRO_NAME:
        if (code == EN_CHANGE) update(dialog, state);
        return TRUE;
    case IDC_MACRO_LIST:
        if (code == LBN_SELCHANGE) choose_listed(dialog, state);
        if (code == LBN_DBLCLK) {
            choose_listed(dialog, state);
            finish(dialog, state, Choice::Run, IDC_MACRO_RUN);
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK macro_dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) open_dialogs()[dialog] = reinterpret_cast<MacroDialog*>(lparam);
    auto found = open_dialogs().find(dialog);
    MacroDialog* state = found == open_dialogs().end() ? nullptr : found->second;
    if (message == WM_NCDESTROY) open_dialogs().erase(dialog);
    if (state == nullptr) return FALSE;
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog, *state);
    // In 16-bit Windows the notification code of WM_COMMAND is the high word of lparam.
    case WM_COMMAND: return on_command(dialog, *state, wparam, HIWORD(static_cast<DWORD>(lparam)));
    }
    return FALSE;
}

}  // namespace

void show_macro_dialog(WordApp& app) {
    MacroDialog state{app, Choice::None, {}, 0};
    DialogBoxParam(app.instance(), "MACROS", app.main_window(), macro_dialog_procedure, reinterpret_cast<LPARAM>(&state));
    switch (state.choice) {
    case Choice::None: break;
    case Choice::Run:
        // run returns false only when no macro has the name, so a macro that failed is not
        // followed by an add-in function of the same name.
        if (!app.macros().run(state.name)) app.run_function(state.name);
        break;
    case Choice::Step: app.macro_windows().step(state.name); break;
    case Choice::Edit: app.macro_windows().open(state.name, state.line); break;
    }
}

}  // namespace winword
