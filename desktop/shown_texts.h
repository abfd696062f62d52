// What the screen shows in words, so that a script can wait for a window
// or a text rather than for a time.
#pragma once

#include <string_view>

namespace velm::desktop {

// Is a visible top-level window captioned exactly `caption`?
bool window_shown(std::string_view caption);

// Does a visible window show `text` as part of its caption or its text,
// of what its message box says, of one of its list's items or of an item
// of the popup menu it shows? Labels match as they show, without the '&'
// of their mnemonics.
bool text_shown(std::string_view text);

}  // namespace velm::desktop
