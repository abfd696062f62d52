/*
 * Tests a macro's text for null and length before converting it, so that 79 characters and their
 * zero fit the 80-byte result.
 */
#include "path_argument.h"

#include "text_search.h"
#include "win16/kernel/strings.h"

namespace selbox {

std::optional<TextBuffer> file_name_argument(const char* text) {
    if (text == nullptr) return std::nullopt;
    if (bounded_length(text, SELBOX_TEXT_ROOM) > static_cast<std::size_t>(SELBOX_LONGEST_TEXT)) return std::nullopt;
    TextBuffer name{};
    OemToAnsi(text, name.data());
    return name;
}

}  // namespace selbox
