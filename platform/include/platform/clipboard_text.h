// Text on the clipboard as CF_TEXT, as the edit controls and the programs
// cut, copy and paste it.
#pragma once

#include <optional>
#include <string>

#include "win16/types.h"

namespace plat::user {

// Nothing when the clipboard cannot be opened or holds no text.
std::optional<std::string> clipboard_text(HWND owner);
// False when the clipboard cannot be opened or the memory not had.
bool set_clipboard_text(HWND owner, const std::string& text);

}  // namespace plat::user
