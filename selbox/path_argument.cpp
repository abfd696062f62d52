#include "path_argument.h"

#include <cstring>

#include "win16/kernel/strings.h"

namespace selbox {

std::optional<TextBuffer> file_name_argument(const char* text) {
    if (text == nullptr) return std::nullopt;
    // strnlen stops at the room, so an overlong text is never read further.
    if (strnlen(text, SELBOX_TEXT_ROOM) > static_cast<std::size_t>(SELBOX_LONGEST_TEXT)) return std::nullopt;
    TextBuffer name{};
    OemToAnsi(text, name.data());
    return name;
}

}  // namespace selbox
