/*
 * Keeps each copied text in one growing list that owns it and is never trimmed.
 */
#include "string_copies.h"

#include <cstring>
#include <memory>
#include <vector>

namespace vialib {

namespace {

std::vector<std::unique_ptr<char[]>>& copies() {
    static std::vector<std::unique_ptr<char[]>> kept;
    return kept;
}

}  // namespace

char* keep_copy_of(const char* text) {
    const std::size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), text, size);
    // When the list grows it moves only the owning pointers, so addresses handed out earlier stay
    // good.
    return copies().emplace_back(std::move(copy)).get();
}

}  // namespace vialib
