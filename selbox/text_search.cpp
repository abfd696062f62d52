#include "text_search.h"

#include "win16/kernel/strings.h"

namespace selbox {

const char* find_character(const char* text, char wanted) {
    for (const char* at = text; *at != '\0'; at = AnsiNext(at)) {
        if (*at == wanted) return at;
    }
    return nullptr;
}

}  // namespace selbox
