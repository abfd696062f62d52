/*
 * Scans texts without changing them; the length count stops at its limit, the character search at
 * the terminating zero.
 */
#include "text_search.h"

#include "win16/kernel/strings.h"

namespace selbox {

std::size_t bounded_length(const char* text, std::size_t limit) {
    // The limit is tested before each read, so text[limit] is not touched.
    std::size_t length = 0;
    while (length < limit && text[length] != '\0') ++length;
    return length;
}

const char* find_character(const char* text, char wanted) {
    for (const char* at = text; *at != '\0'; at = AnsiNext(at)) {
        if (*at == wanted) return at;
    }
    return nullptr;
}

}  // namespace selbox
