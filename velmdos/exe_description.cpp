/*
 * Finds the text that describes a program by following offsets through its headers, reading a few
 * bytes at a time through a ByteReader. The path runs from the MZ signature to the relocation
 * offset, the new header, the name table and its length byte, and each step depends on the one
 * before. A read that fails or comes up short ends the walk with `described` false. Text from the
 * file or the path is cut to the caller's room before it is returned.
 */
#include "exe_description.h"

#include <algorithm>
#include <array>

namespace velmdos {

namespace {

// Offsets in the old (DOS) header and the new header.
constexpr DWORD kRelocationTableOffsetField = 24;
constexpr WORD kNewFormatRelocationOffset = 0x40;
constexpr DWORD kNewHeaderOffsetField = 60;
constexpr DWORD kNonResidentTableField = 44;
constexpr BYTE kLowestPrintable = 32;
constexpr BYTE kHighestPrintable = 127;

// Leaves a place for the terminating zero: 255 characters or more become 254.
std::string cut_to_room(std::string text) {
    if (text.size() >= kDescriptionRoom) text.resize(kDescriptionRoom - 1);
    return text;
}

// A short read counts as a failure, so callers never use a half-filled value.
bool read_exact(ByteReader& file, DWORD offset, BYTE* out, std::size_t count) {
    return file.read_at(offset, out, count) == static_cast<long>(count);
}

bool read_word(ByteReader& file, DWORD offset, WORD& value) {
    std::array<BYTE, 2> bytes{};
    if (!read_exact(file, offset, bytes.data(), bytes.size())) return false;
    // The low byte comes first: 0x40 0x00 gives 0x0040.
    value = static_cast<WORD>(bytes[0] | bytes[1] << 8);
    return true;
}

bool read_dword(ByteReader& file, DWORD offset, DWORD& value) {
    std::array<BYTE, 4> bytes{};
    if (!read_exact(file, offset, bytes.data(), bytes.size())) return false;
    value = static_cast<DWORD>(bytes[0]) | static_cast<DWORD>(bytes[1]) << 8 | static_cast<DWORD>(bytes[2]) << 16 |
            static_cast<DWORD>(bytes[3]) << 24;
    return true;
}

// The first bytes of the file, up to the first zero byte, for a caller that
// shows what a file that is no program starts with.
std::string first_bytes(ByteReader& file) {
    std::array<char, kDescriptionRoom - 1> bytes{};
    long got = file.read_at(0, reinterpret_cast<BYTE*>(bytes.data()), bytes.size());
    if (got <= 0) return {};
    std::string text(bytes.data(), static_cast<std::size_t>(got));
    return text.substr(0, text.find('\0'));
}

bool all_printable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<BYTE>(c);
        return byte >= kLowestPrintable && byte <= kHighestPrintable;
    });
}

}  // namespace

ExeDescription describe_unopened(std::string_view path) {
    return {false, cut_to_room(std::string(path) + kNonWindowsNote)};
}

ExeDescription describe_executable(ByteReader& file, std::string_view path) {
    std::array<BYTE, 2> signature{};
    if (!read_exact(file, 0, signature.data(), signature.size()) || signature[0] != 'M' || signature[1] != 'Z')
        return {false, first_bytes(file)};

    WORD relocation_offset = 0;
    if (!read_word(file, kRelocationTableOffsetField, relocation_offset)) return {false, first_bytes(file)};
    // Another offset, such as 0x1E, means a DOS program, which still counts as described.
    if (relocation_offset != kNewFormatRelocationOffset) return {true, cut_to_room(std::string(path) + kNonWindowsNote)};

    DWORD new_header = 0, names = 0;
    BYTE length = 0;
    // The limit keeps the sum from wrapping round to a small offset at the start of the file.
    if (!read_dword(file, kNewHeaderOffsetField, new_header) || new_header > 0xFFFFFFFFu - kNonResidentTableField ||
        !read_dword(file, new_header + kNonResidentTableField, names) || !read_exact(file, names, &length, 1))
        return {false, {}};
    std::string description(length, '\0');
    // With 0xFFFFFFFF, names + 1 would wrap to 0 and take the file's first bytes for the text.
    if (names == 0xFFFFFFFFu ||
        !read_exact(file, names + 1, reinterpret_cast<BYTE*>(description.data()), description.size()))
        return {false, {}};
    // Every character counts, a zero byte too: a table that is not text is
    // no description.
    const bool described = !description.empty() && all_printable(description);
    // The cut at a zero byte matters only for refused text, since a zero is not printable.
    return {described, cut_to_room(description.substr(0, description.find('\0')))};
}

}  // namespace velmdos
