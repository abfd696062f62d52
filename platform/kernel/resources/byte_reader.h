// A cursor over a span of bytes that refuses every read past its end.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "win16/types.h"

namespace plat::res {

// Reads little-endian fields in sequence, each call moving the position past what it read. Treat
// the first false as final: u32 may already have consumed its low word. The bytes are not owned
// and must outlive the reader and the spans that take() hands out.
class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> bytes) : bytes_(bytes) {}

    bool u8(BYTE& v) {
        if (left() < 1) return false;
        v = bytes_[pos_++];
        return true;
    }
    bool u16(WORD& v) {
        if (left() < 2) return false;
        // The low byte comes first: 34 12 in hexadecimal reads as 0x1234.
        v = static_cast<WORD>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool i16(int& v) {
        WORD w = 0;
        if (!u16(w)) return false;
        // Passing through a signed 16-bit type keeps the sign, so 0xFFFF becomes -1.
        v = static_cast<std::int16_t>(w);
        return true;
    }
    bool u32(DWORD& v) {
        WORD low = 0, high = 0;
        if (!u16(low) || !u16(high)) return false;
        v = low | (static_cast<DWORD>(high) << 16);
        return true;
    }
    // A zero-terminated text; the terminator must lie inside the data.
    bool text(std::string& s) {
        for (std::size_t end = pos_; end < bytes_.size(); ++end) {
            if (bytes_[end] == 0) {
                s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), end - pos_);
                // Steps over the terminator, so an empty text still uses up one byte.
                pos_ = end + 1;
                return true;
            }
        }
        return false;
    }
    bool take(std::size_t n, std::span<const BYTE>& out) {
        // Comparing with what is left avoids a sum of position and length that could overflow.
        if (left() < n) return false;
        out = bytes_.subspan(pos_, n);
        pos_ += n;
        return true;
    }
    // Zero can be a real byte or the end of the data; use left() to tell them apart.
    BYTE peek() const { return left() > 0 ? bytes_[pos_] : 0; }
    std::size_t left() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool at_end() const { return pos_ == bytes_.size(); }

private:
    std::span<const BYTE> bytes_;
    std::size_t pos_ = 0;
};

template <class T>
std::optional<T> refuse(std::string* error, const char* text) {
    if (error) *error = text;
    return std::nullopt;
}

}  // namespace plat::res
