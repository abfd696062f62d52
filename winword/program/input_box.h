// The input box of macros (InputBox$): a prompt, a line to type in, OK
// and Cancel.
#pragma once

#include <optional>
#include <string>

#include "win16/win16.h"

namespace winword {

// The most characters the line takes.
inline constexpr int kLongestInput = 255;

// The text typed; empty when the user cancels.
std::optional<std::string> ask_for_text(HINSTANCE instance, HWND owner, const std::string& prompt,
                                        const std::string& title, const std::string& initial);

}  // namespace winword
