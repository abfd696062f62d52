/*
 * Reverses the word order of a 64-bit real by working on its bit pattern; applying it twice gives
 * the first value back.
 */
#include "real_words.h"

#include <bit>
#include <cstdint>

namespace vialib {

double with_words_reversed(double received) {
    constexpr int kWords = 4;
    constexpr int kWordBits = 16;
    constexpr std::uint64_t kWordMask = 0xFFFF;
    const auto bits = std::bit_cast<std::uint64_t>(received);
    std::uint64_t reversed = 0;
    for (int word = 0; word < kWords; ++word) {
        const std::uint64_t value = (bits >> (word * kWordBits)) & kWordMask;
        // Word 0 moves up by 48 bits and word 3 to the bottom.
        reversed |= value << ((kWords - 1 - word) * kWordBits);
    }
    return std::bit_cast<double>(reversed);
}

}  // namespace vialib
