/*
 * Keeps a document's font names in order, so that a font's number is its position in the list. A
 * default table starts with three names, while parsing starts from none so that the numbers used
 * in the file match. Writing formatting looks numbers up and may add names, so the table is turned
 * into bytes only once that is done, or late fonts would be missing.
 */
#include "word_fonts.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace winword::formats {

namespace {

constexpr std::size_t kRecordHead = 6;  // size, family, weight (2), character set, alternative name
constexpr std::uint8_t kVariableRoman = 0x16;  // variable pitch, TrueType, roman family
constexpr std::uint8_t kVariableSwiss = 0x26;
constexpr std::uint16_t kNormalWeight = 400;
constexpr std::uint8_t kSymbolCharacterSet = 2;
constexpr std::size_t kMaxName = 64;

}  // namespace

FontTable::FontTable() : names_{kDefaultFont, "Symbol", "Arial"} {}

FontTable FontTable::parse(Bytes table) {
    FontTable fonts;
    fonts.names_.clear();
    auto total = read_u16(table, 0);
    if (!total) return fonts;
    const std::size_t end = std::min<std::size_t>(*total, table.size());
    std::size_t at = 2;
    while (at < end) {
        // The stored byte is the record's size less one: Arial takes 6 + 5 + 1 = 12 bytes and
        // stores 11.
        const std::size_t size = table[at] + 1u;
        // A record with no room for a name, or one running past the table, ends the reading; the
        // fonts before it are kept.
        if (size < kRecordHead + 1 || size > end - at) break;
        const char* name = reinterpret_cast<const char*>(table.data() + at + kRecordHead);
        fonts.names_.emplace_back(name, strnlen(name, std::min(size - kRecordHead, kMaxName)));
        at += size;
    }
    return fonts;
}

int FontTable::number_of(const std::string& name) {
    auto it = std::ranges::find_if(names_, [&](const std::string& n) { return strcasecmp(n.c_str(), name.c_str()) == 0; });
    // New names go at the end, so numbers already handed out stay valid. The cut keeps the size
    // byte in range: at most 6 + 64 = 70.
    if (it == names_.end()) it = names_.insert(names_.end(), name.substr(0, kMaxName));
    return static_cast<int>(it - names_.begin());
}

std::string FontTable::name_of(int number) const {
    return number >= 0 && static_cast<std::size_t>(number) < names_.size() ? names_[static_cast<std::size_t>(number)] : "";
}

std::vector<std::uint8_t> FontTable::build() const {
    std::vector<std::uint8_t> table(2, 0);
    for (const std::string& name : names_) {
        const bool symbol = strcasecmp(name.c_str(), "Symbol") == 0;
        const bool swiss = strcasecmp(name.c_str(), "Arial") == 0 || strcasecmp(name.c_str(), "Helvetica") == 0;
        table.push_back(static_cast<std::uint8_t>(kRecordHead + name.size()));  // size less one, with the zero
        table.push_back(swiss ? kVariableSwiss : kVariableRoman);
        table.push_back(static_cast<std::uint8_t>(kNormalWeight));
        table.push_back(static_cast<std::uint8_t>(kNormalWeight >> 8));
        table.push_back(symbol ? kSymbolCharacterSet : 0);
        table.push_back(0);
        table.insert(table.end(), name.begin(), name.end());
        table.push_back(0);
    }
    table[0] = static_cast<std::uint8_t>(table.size());
    table[1] = static_cast<std::uint8_t>(table.size() >> 8);
    return table;
}

}  // namespace winword::formats
