// The speller's exports: the add-in entry points and its registered commands.
#include "lookup.h"
#include "menu_items.h"
#include "settings.h"
#include "speller_state.h"
#include "win16/win16.h"
#include "word_calls.h"
#include "wordaddin/word_command_buffer.h"

extern "C" {
LRESULT CALLBACK VELMHOOKPROC(int code, WPARAM wparam, LPARAM lparam);
BOOL CALLBACK INSTALLDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
}

namespace {

// The numbered names must agree with suggestion_command(), since the menu items refer to the
// commands by these names.
constexpr const char* kCommandNames[] = {"VELMSpeller",   "VELMSpellerUninstall", "VELM_Private1",
                                         "VELM_Private2", "VELM_Private3",        "VELM_Private4",
                                         "VELM_Private5", "VELM_Private6",        "VELM_Private7"};

// Runs a dialog of the library with the three-dimensional look.
int run_dialog(const char* name, HWND owner, DLGPROC procedure) {
    const HINSTANCE instance = orthix::state().instance;
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    const int result = DialogBox(instance, name, owner, procedure);
    Ctl3dUnregister(instance);
    return result;
}

}  // namespace

extern "C" {

int LibMain(HINSTANCE instance, WORD, WORD, LPSTR) {
    // Kept first of all: the settings path and the dialogs both depend on it.
    orthix::state().instance = instance;
    return 1;
}

int WEP(int) { return 1; }

short WDAUTOOPEN(short addin_id) {
    orthix::SpellerState& s = orthix::state();
    // A known window means the speller has started already; stopping here avoids a second
    // registration and a second hook. WDAUTOREMOVE leaves the window set, so a call after it also
    // answers 0.
    if (s.word_window != 0) return 0;
    s.word_window = orthix::word_main_window();
    orthix::read_settings();
    for (const char* name : kCommandNames) CAPIRegister(static_cast<WORD>(addin_id), name);
    // Without a stored name read_settings() yields "!", which brings up the set-up dialog. It
    // finishes before the hook goes in.
    if (s.separator.empty() || s.separator[0] == '!') run_dialog("SPELLERINST", s.word_window, INSTALLDLGPROC);
    const auto word_instance = static_cast<HINSTANCE>(GetWindowWord(s.word_window, GWW_HINSTANCE));
    // Limited to the task that owns the word processor's window.
    s.hook = SetWindowsHookEx(WH_CALLWNDPROC, VELMHOOKPROC, word_instance, GetWindowTask(s.word_window));
    return 1;
}

void WDAUTOREMOVE() {
    orthix::SpellerState& s = orthix::state();
    if (s.hook != 0) UnhookWindowsHookEx(s.hook);
    // Cleared so that a repeated call does not unhook twice.
    s.hook = 0;
}

short VELMSPELLER() {
    run_dialog("ABOUT", GetFocus(), ABOUTDLGPROC);
    return 0;
}

short VELMSPELLERUNINSTALL() {
    // The items go first, while the separator name is at hand; with the key deleted, the next
    // start runs the set-up again.
    orthix::remove_all_items();
    orthix::delete_separator_setting();
    return 0;
}

short VELM_PRIVATE1() { return static_cast<short>(orthix::run_spelling_check()); }
short VELM_PRIVATE2() { return static_cast<short>(orthix::run_thesaurus()); }
// The slot is the command's number less 3.
short VELM_PRIVATE3() { orthix::apply_suggestion(0); return 0; }
short VELM_PRIVATE4() { orthix::apply_suggestion(1); return 0; }
short VELM_PRIVATE5() { orthix::apply_suggestion(2); return 0; }
short VELM_PRIVATE6() { orthix::apply_suggestion(3); return 0; }
short VELM_PRIVATE7() { orthix::apply_suggestion(4); return 0; }

}
