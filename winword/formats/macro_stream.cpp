/*
 * Packs a template's macros into one byte stream and unpacks them again. The fields lie end to end
 * with no separators, so both functions must keep the same order and the same length sizes. A
 * macro named A with no description and the text Hi makes a 12-byte stream: 2 for the count, 2 for
 * the name, 2 for the description and 6 for the text.
 */
#include "macro_stream.h"

#include <algorithm>
#include <string>

#include "platform/byte_writer.h"

namespace winword::formats {

namespace {

constexpr std::size_t kLongestName = 255;
constexpr std::size_t kLongestDescription = 65535;

// A length, then that many bytes of text.
std::optional<std::string> read_text(Bytes stream, std::size_t& at, std::size_t length_size) {
    std::optional<std::uint32_t> length;
    if (length_size == 1) length = fits(stream, at, 1) ? std::optional<std::uint32_t>(stream[at]) : std::nullopt;
    else if (length_size == 2) length = read_u16(stream, at);
    else length = read_u32(stream, at);
    // On failure the position may already have moved past the length, so a caller has to give up,
    // not try again.
    if (!length) return std::nullopt;
    at += length_size;
    if (!fits(stream, at, *length)) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(stream.data() + at), *length);
    at += *length;
    return text;
}

}  // namespace

std::vector<std::uint8_t> build_macro_stream(const std::vector<MacroEntry>& macros) {
    plat::ByteWriter writer;
    const std::size_t count = std::min(macros.size(), kMostMacros);
    writer.u16(static_cast<WORD>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const MacroEntry& macro = macros[i];
        // Cut before the length is taken, so that the length byte and the bytes written agree.
        const std::string name = macro.name.substr(0, kLongestName);
        const std::string description = macro.description.substr(0, kLongestDescription);
        writer.u8(static_cast<BYTE>(name.size()));
        writer.raw(name);
        writer.u16(static_cast<WORD>(description.size()));
        writer.raw(description);
        writer.u32(static_cast<DWORD>(macro.text.size()));
        writer.raw(macro.text);
    }
    return writer.bytes;
}

std::optional<std::vector<MacroEntry>> parse_macro_stream(Bytes stream) {
    const std::optional<std::uint16_t> count = read_u16(stream, 0);
    if (!count) return std::nullopt;
    std::size_t at = 2;
    std::vector<MacroEntry> macros;
    for (std::uint16_t i = 0; i < *count; ++i) {
        std::optional<std::string> name = read_text(stream, at, 1);
        // A failed field leaves the later ones empty, so the test of the text covers all three.
        std::optional<std::string> description = name ? read_text(stream, at, 2) : std::nullopt;
        std::optional<std::string> text = description ? read_text(stream, at, 4) : std::nullopt;
        if (!text) return std::nullopt;
        macros.push_back({std::move(*name), std::move(*description), std::move(*text)});
    }
    // Bytes left over after the last macro mean the lengths do not fit the stream.
    if (at != stream.size()) return std::nullopt;
    return macros;
}

}  // namespace winword::formats
