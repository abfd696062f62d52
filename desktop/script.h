// Scripts of input events and waits that the desktop plays, for demos and
// tests. One step a line; blank lines and lines starting with '#' are
// skipped; coordinates are screen pixels, times milliseconds:
//
//   move X Y            the mouse moves to (X, Y)
//   click X Y           a left click at (X, Y)
//   double-click X Y    two left clicks at (X, Y)
//   right-click X Y     a right click at (X, Y)
//   type TEXT           the rest of the line typed as keys
//   key NAME            one key pressed and released: a name such as
//                       Enter, Tab, Escape, Backspace, Delete, Home, End,
//                       Up, Down, Left, Right, PageUp, PageDown, F1-F12,
//                       Space, a letter or digit, with modifiers joined by
//                       '+' (Ctrl+S, Alt+F, Shift+Tab)
//   wait MS             the desktop runs on for MS
//   settle MS           waits until the screen has stood still for MS
//   screenshot FILE     writes the screen as a PNG file of the host
//   await FILE          waits until the host file FILE exists (another
//                       program's sign that it is done), ten minutes at most
//   await-window TITLE  waits until a window captioned TITLE is shown; the
//                       script fails when none comes within a minute
//   await-text TEXT     waits until a shown window has TEXT in its caption,
//                       its text, its message, a list item or an item of
//                       an open menu; fails as await-window does
//   insert-disk [DIR]   puts a host directory into drive A: (default: the
//                       root's own disk folder)
//   eject-disk          takes the disk out of drive A:
//   quit                ends the desktop
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace velm::desktop {

// A key with the modifiers held while it is pressed.
struct KeyStroke {
    BYTE virtual_key = 0;
    BYTE scan_code = 0;
    bool extended = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool operator==(const KeyStroke&) const = default;
};

struct ScriptStep {
    enum class Kind { Move, Click, DoubleClick, RightClick, Type, Key, Wait, Settle, Screenshot,
                      Await, AwaitWindow, AwaitText, InsertDisk, EjectDisk, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    POINT at{0, 0};
    std::string text;  // typed or awaited text, file or directory
    KeyStroke key;
    DWORD ms = 0;
};

// The steps of a script, or the first bad line in `error` ("line 3: ...").
std::optional<std::vector<ScriptStep>> parse_script(std::string_view text, std::string& error);

// The key of a name as `key` takes it ("Ctrl+S"); empty for an unknown name.
std::optional<KeyStroke> key_of_name(std::string_view name);
// The key that types `character` on a US keyboard; empty for a character
// that has no key of its own.
std::optional<KeyStroke> key_of_character(char character);

}  // namespace velm::desktop
