// The bounded output of wsprintf: characters beyond the limit are dropped
// and the text is always terminated.
#pragma once

#include <cstddef>

#include "win16/types.h"

namespace plat::strings {

class FormatOutput {
public:
    // `target` holds `capacity` bytes, the terminating zero included.
    FormatOutput(LPSTR target, std::size_t capacity) : target_(target), room_(capacity - 1) {}

    void put(char c) {
        if (used_ < room_) target_[used_++] = c;
    }
    void put(const char* text, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i) put(text[i]);
    }
    void repeat(char c, int count) {
        for (int i = 0; i < count; ++i) put(c);
    }
    // Terminates the text and returns its length.
    int finish() {
        target_[used_] = '\0';
        return static_cast<int>(used_);
    }

private:
    LPSTR target_;
    std::size_t room_;
    std::size_t used_ = 0;
};

}  // namespace plat::strings
