// The program's shortcut keys: the key of each command that the menus
// show beside its item, and the Windows keys for the clipboard and undo.
#pragma once

#include <span>

#include "win16/types.h"

namespace winword {

struct ShortcutKey {
    BYTE key;  // a virtual key
    bool control = false;
    bool shift = false;
    bool alt = false;
    const char* command = nullptr;
};

std::span<const ShortcutKey> shortcut_keys();
// The command of a key pressed with these modifiers; null for none.
const char* shortcut_command(BYTE key, bool control, bool shift, bool alt);

}  // namespace winword
