// The installed fonts, as the add-ins list them.
#include "commands/dispatcher.h"

namespace winword {

namespace {

// 32891: the number of fonts.
WORD font_count(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    return call.set_short_result(static_cast<short>(session.fonts().size())) ? kDone : kBadResultRecord;
}

// 32890: a font's name by its number from 1.
WORD font_name(Session& session, const CommandCall& call) {
    if (call.count() != 1) return kBadArgumentCount;
    auto number = call.short_at(0);
    if (!number) return kBadArgumentType;
    const std::vector<std::string>& fonts = session.fonts();
    if (*number < 1 || static_cast<std::size_t>(*number) > fonts.size()) return kBadValue;
    return call.set_string_result(fonts[static_cast<std::size_t>(*number - 1)]) ? kDone : kBadResultRecord;
}

}  // namespace

void add_font_commands(CommandTable& table) {
    table[32891] = font_count;
    table[32890] = font_name;
}

}  // namespace winword
