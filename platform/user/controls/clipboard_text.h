// The text the edit controls cut, copy and paste. The clipboard itself
// comes with its own part of the window system; until then the text is
// kept here, for this system only.
#pragma once

#include <optional>
#include <string>

namespace plat::controls {

std::optional<std::string> clipboard_text();
void set_clipboard_text(std::string text);

}  // namespace plat::controls
