// The text the edit controls cut, copy and paste, through the clipboard
// as CF_TEXT.
#pragma once

#include <optional>
#include <string>

#include "win16/types.h"

namespace plat::controls {

// Nothing when the clipboard cannot be opened or holds no text.
std::optional<std::string> clipboard_text(HWND owner);
// False when the clipboard cannot be opened or the memory not had.
bool set_clipboard_text(HWND owner, const std::string& text);

}  // namespace plat::controls
