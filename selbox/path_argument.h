// A name or path from a macro, mapped to the name the file calls take.
#pragma once

#include <array>
#include <optional>

#include "selbox/selbox.h"

namespace selbox {

using TextBuffer = std::array<char, SELBOX_TEXT_ROOM>;

// `text` mapped OEM-to-ANSI into an 80-byte buffer. Empty for a null text
// and for one longer than SELBOX_LONGEST_TEXT characters: a cut path would
// name some other file, so a path that does not fit is not examined at all.
std::optional<TextBuffer> file_name_argument(const char* text);

}  // namespace selbox
