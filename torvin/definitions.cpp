/*
 * Turns the texts of the definitions file into plain decisions, without touching a menu. A menu
 * item's text is first cut to its key, the value found for it is split into a code and a name, and
 * the code is then weighed against the item's present state to give the changes to make. Values of
 * a submenu section go through a separate reader that sorts them into kinds of entry.
 */
#include "definitions.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "win16/user/menus.h"

namespace torvin {

namespace {

// The code's parts, applied in this order.
enum : std::int64_t {
    // Each part is a bit of its own, so codes are sums: 9 greys and checks an item.
    kSubmenuPart = 32,
    kGreyPart = 1,
    kEnablePart = 2,
    kCheckPart = 8,
    kUncheckPart = 16,
};
// Remainders that pick pictures 1 to 5.
constexpr std::int64_t kPictureValues[] = {64, 128, 256, 512, 1024};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The standard decimal conversion: blanks, an optional sign, digits; a
// number beyond 32 bits stops at the limit.
std::int64_t leading_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    // Stopping at the limit after each digit keeps the product far inside 64 bits, however many
    // digits follow. The limit is 2147483648, which a negative number may reach; a positive one
    // ends one lower.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), kLimit);
    if (negative) return -value;
    return std::min<std::int64_t>(value, kLimit - 1);
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void cut_item_text(char* text) {
    if (char* backspace = std::strchr(text, '\b')) *backspace = '\0';
    if (char* tab = std::strchr(text, '\t')) *tab = '\0';
}

Definition read_definition(std::string_view value) {
    Definition definition;
    definition.code = static_cast<std::int32_t>(leading_number(value));
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos || comma == 0) return definition;
    std::string_view name = value.substr(comma + 1);
    // "32,Tools 'remark" gives "Tools " here, and the next step drops the blank. Without a quote
    // the whole rest is kept.
    if (!name.empty() && name.front() != '\'') name = name.substr(0, name.find('\''));
    if (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // The name points into the caller's text, so it is valid only as long as that text stays
    // unchanged.
    definition.name = name;
    return definition;
}

// A code of -1 has all bits set and would match each part, so the caller must turn kLeaveItemAlone
// away first.
ItemChanges plan_changes(std::int32_t code, UINT flags) {
    ItemChanges changes;
    std::int64_t rest = code;
    const bool grey = (flags & MF_GRAYED) != 0;
    const bool checked = (flags & MF_CHECKED) != 0;
    // A part that does not apply stays in the rest and so blocks the picture too: 65 on an enabled
    // item greys it and leaves 64, picture 1, but on a grey item 65 remains and the picture is
    // unchanged.
    auto take = [&rest](std::int64_t part, bool applies) {
        if (!(rest & part) || !applies) return false;
        rest -= part;
        return true;
    };
    changes.make_submenu = take(kSubmenuPart, true);
    changes.grey = take(kGreyPart, !grey);
    changes.enable = take(kEnablePart, grey);
    changes.check = take(kCheckPart, !checked);
    changes.uncheck = take(kUncheckPart, checked);
    changes.picture = kPictureUnchanged;
    // Code 1 on an enabled item leaves nothing over, which selects the system's check mark.
    if (rest == 0) changes.picture = 0;
    for (std::size_t i = 0; i < std::size(kPictureValues); ++i)
        if (rest == kPictureValues[i]) changes.picture = static_cast<int>(i) + 1;
    return changes;
}

SubmenuEntry read_entry(std::string_view value) {
    SubmenuEntry entry;
    std::string_view text = value;
    if (const std::size_t comma = value.find(','); comma != std::string_view::npos) {
        text = value.substr(0, comma);
        entry.automatic_id = false;
        entry.id = static_cast<UINT>(leading_number(value.substr(comma + 1)));
    }
    entry.text = text;
    // Emptiness is judged after the cut at the comma, so ",5" ends the list as well.
    if (text.empty()) entry.kind = EntryKind::End;
    else if (contains(text, "---") || contains(text, "MF_SEPARATOR")) entry.kind = EntryKind::Separator;
    else if (contains(text, "MF_MENUBARBREAK")) entry.kind = EntryKind::ColumnBreakWithLine;
    else if (contains(text, "MF_MENUBREAK")) entry.kind = EntryKind::ColumnBreak;
    else entry.kind = EntryKind::Command;
    // Markers lose any identifier written after the comma; the menu code recognises them by
    // kMarkerId.
    if (entry.kind != EntryKind::Command && entry.kind != EntryKind::End) {
        entry.automatic_id = false;
        entry.id = kMarkerId;
    }
    return entry;
}

}  // namespace torvin
