/*
 * Turns a list of name and text pairs into one block of bytes and back, with integers stored low
 * byte first. Both directions walk the same layout, so a change to a field's width or order in one
 * has to be made in the other.
 */
#include "autotext_stream.h"

namespace winword::formats {

namespace {

// The name's length goes into a single byte, so a longer name is cut to what that byte can state.
constexpr std::size_t kMaxName = 255;

}  // namespace

std::vector<std::uint8_t> build_autotext(const std::vector<AutoTextEntry>& entries) {
    std::vector<std::uint8_t> out;
    // The count field has 16 bits; entries past 65535 are left out so that the stored count
    // matches what follows it.
    const std::size_t count = std::min<std::size_t>(entries.size(), 0xFFFF);
    out.push_back(static_cast<std::uint8_t>(count));
    out.push_back(static_cast<std::uint8_t>(count >> 8));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = entries[i].name.substr(0, kMaxName);
        const std::string& text = entries[i].text;
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(text.size() >> (8 * b)));
        out.insert(out.end(), text.begin(), text.end());
    }
    return out;
}

std::optional<std::vector<AutoTextEntry>> parse_autotext(Bytes stream) {
    auto count = read_u16(stream, 0);
    if (!count) return std::nullopt;
    std::vector<AutoTextEntry> entries;
    std::size_t at = 2;
    for (std::size_t i = 0; i < *count; ++i) {
        if (!fits(stream, at, 1)) return std::nullopt;
        const std::size_t name_length = stream[at];
        if (!fits(stream, at + 1, name_length)) return std::nullopt;
        AutoTextEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(stream.data() + at + 1), name_length);
        // An entry "ab" with the text "xyz" takes 1 + 2 + 4 + 3 = 10 bytes.
        at += 1 + name_length;
        auto text_length = read_u32(stream, at);
        if (!text_length || !fits(stream, at + 4, *text_length)) return std::nullopt;
        entry.text.assign(reinterpret_cast<const char*>(stream.data() + at + 4), *text_length);
        at += 4 + *text_length;
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace winword::formats
