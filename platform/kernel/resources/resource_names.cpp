/*
 * Turns the name argument of a resource look-up into a number or an upper-cased name.
 */
#include <cctype>
#include <charconv>

#include "platform/resource_formats.h"

namespace plat::res {

std::optional<ResourceId> resource_id_from(LPCSTR name) {
    // A small integer passed as a pointer must be caught before anything reads it as text.
    if (IS_INTRESOURCE(name)) {
        ResourceId id;
        id.number = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
        return id;
    }
    std::string_view text(name);
    ResourceId id;
    if (!text.empty() && text[0] == '#') {
        unsigned value = 0;
        const char* first = text.data() + 1;
        const char* last = text.data() + text.size();
        auto [end, problem] = std::from_chars(first, last, value);
        // The whole rest must be a number up to 65535: "#12" gives 12, while "#", "#12a" and
        // "#70000" give nothing.
        if (first == last || problem != std::errc() || end != last || value > 0xFFFF) return std::nullopt;
        id.number = static_cast<WORD>(value);
        return id;
    }
    if (text.empty()) return std::nullopt;
    id.name.reserve(text.size());
    for (char c : text) id.name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

}  // namespace plat::res
