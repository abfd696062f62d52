/*
 * Walks the descriptors once and fills two views of the same list side by side, the flat words and
 * the typed arguments, stopping at the first entry that would overflow the words.
 */
#include "argument_list.h"

#include <cstring>

namespace vialib {

namespace {

// The caller's array is packed: read each entry by its bytes.
VLARGUMENT descriptor_at(const VLARGUMENT* descriptors, std::size_t index) {
    VLARGUMENT entry;
    std::memcpy(&entry, reinterpret_cast<const unsigned char*>(descriptors) + index * sizeof(VLARGUMENT), sizeof entry);
    return entry;
}

}  // namespace

std::optional<ArgumentList> collect_arguments(const VLARGUMENT* descriptors, WORD count) {
    ArgumentList list;
    for (std::size_t i = 0; i < count; ++i) {
        const VLARGUMENT entry = descriptor_at(descriptors, i);
        if (entry.size != VL_ARG_WORD && entry.size != VL_ARG_LONG) continue;
        const std::size_t words = entry.size == VL_ARG_LONG ? 2 : 1;
        // Tested before anything is stored, so a long is never split: at 39 words it needs 41 and
        // the whole list is refused, while a list of exactly 40 passes.
        if (list.word_count + words > list.words.size()) return std::nullopt;
        list.words[list.word_count++] = LOWORD(entry.value);
        if (entry.size == VL_ARG_LONG) list.words[list.word_count++] = HIWORD(entry.value);
        list.arguments[list.argument_count++] =
            NativeArgument{entry.size, entry.size == VL_ARG_LONG ? entry.value : LOWORD(entry.value)};
    }
    return list;
}

}  // namespace vialib
