// Little-endian fields of outside bytes, each read checked against the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace winword::formats {

using Bytes = std::span<const std::uint8_t>;

// Testing the offset first keeps the subtraction from wrapping, and offset + count, which could
// overflow, is never formed. In 10 bytes, 2 at offset 8 fit and 3 do not; 0 at offset 10 fit.
inline bool fits(Bytes bytes, std::size_t offset, std::size_t count) {
    return offset <= bytes.size() && count <= bytes.size() - offset;
}

inline std::optional<std::uint16_t> read_u16(Bytes bytes, std::size_t offset) {
    if (!fits(bytes, offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline std::optional<std::uint32_t> read_u32(Bytes bytes, std::size_t offset) {
    if (!fits(bytes, offset, 4)) return std::nullopt;
    // Widened before the shift, since a byte of 0x80 or more moved up 24 bits would overflow a
    // signed int.
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) | (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

}  // namespace winword::formats
