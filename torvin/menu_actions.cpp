/*
 * Links two window messages: the highlight stores an item's text, and a later command uses that
 * text as the key to its action. The text is shared by all windows through the library state.
 */
#include "menu_actions.h"

#include "library_state.h"
#include "state_records.h"
#include "submenus.h"
#include "win16/win16.h"
#include "wordaddin/word_command_buffer.h"

namespace torvin {

namespace {

constexpr WORD kMenuClosedFlags = 0xFFFF;
// Word's calls that carry out an action text: the first answers a number
// that the second takes with the text.
enum : WORD {
    kWordCommandActionContext = 33015,
    kWordCommandRunAction = 32947,
};

void send_action_to_word(LPCSTR action) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeDouble, nullptr, 0);
    DispatchWordCommand(&buffer, kWordCommandActionContext, kWordOptionsReadOnly, true);
    // Copied out before the buffer is set up again for the second call.
    const double context = buffer.result.value.double_value;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    AddDoubleArgument(&buffer, context);
    AddStringArgument(&buffer, action);
    DispatchWordCommand(&buffer, kWordCommandRunAction, kWordOptionsReadOnly, false);
}

}  // namespace

void remember_highlighted_item(UINT id, UINT flags, HMENU menu) {
    // Closing the menu also reports a selection, before the command arrives; the text stored must
    // outlast it.
    if ((flags & MF_POPUP) || flags == kMenuClosedFlags) return;
    char* text = state().texts->last_highlighted;
    // If the lookup fails, an older item's text must not remain and start the wrong action.
    text[0] = '\0';
    GetMenuString(menu, id, text, kTextRoom, MF_BYCOMMAND);
}

bool carry_out_action(HWND window, UINT id) {
    if (id < kFirstAutomaticId || id > kLastActionId || !is_active(window)) return false;
    char* action = state().texts->action;
    GetPrivateProfileString(kActionsSection, state().texts->last_highlighted, "", action, kTextRoom,
                            state().paths->definitions);
    // Without an action the command is not claimed and can go on to Word.
    if (action[0] == '\0') return false;
    send_action_to_word(action);
    return true;
}

}  // namespace torvin
