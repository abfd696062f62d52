/*
 * Copies text in and out of a fixed buffer that always ends in a zero, cutting what is too long.
 */
#include "exchange_buffer.h"

#include <algorithm>
#include <cstring>

#include "text_search.h"

namespace selbox {

void ExchangeBuffer::assign(const char* text) {
    if (text == nullptr) {
        clear();
        return;
    }
    // Measuring stops at the longest text the buffer can hold, since the rest would be cut anyway.
    assign(std::string_view(text, bounded_length(text, kRoom - 1)));
}

void ExchangeBuffer::assign(std::string_view text) {
    const std::size_t length = std::min(text.size(), kRoom - 1);
    // The text may come from this buffer itself.
    std::memmove(bytes_.data(), text.data(), length);
    bytes_[length] = '\0';
}

void ExchangeBuffer::copy_to(char* target) const {
    if (target == nullptr) return;
    // Writes only the text and its zero: "C:\" changes four bytes of the target.
    std::memcpy(target, bytes_.data(), std::strlen(bytes_.data()) + 1);
}

}  // namespace selbox
