// One of the library's 80-byte buffers through which the dialogs take
// their arguments and hand back their results. Whatever goes in is cut to
// 79 characters; whatever comes out fills at most 80 bytes.
#pragma once

#include <array>
#include <string_view>

#include "selbox/selbox.h"

namespace selbox {

class ExchangeBuffer {
public:
    static constexpr std::size_t kRoom = SELBOX_TEXT_ROOM;

    // A null text empties the buffer.
    void assign(const char* text);
    void assign(std::string_view text);
    void clear() { bytes_.fill('\0'); }

    const char* c_str() const { return bytes_.data(); }
    char* data() { return bytes_.data(); }
    std::string_view view() const { return bytes_.data(); }
    bool empty() const { return bytes_[0] == '\0'; }

    // Copies the text with its terminating zero into a caller's buffer of
    // 80 bytes; a null target is left alone.
    void copy_to(char* target) const;

private:
    std::array<char, kRoom> bytes_{};
};

}  // namespace selbox
