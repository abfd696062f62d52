/*
 * Looks up toolbars, box commands and items for the rest of the program, giving null or an empty
 * optional when there is no match. Names are compared without regard to case throughout. The
 * pointers returned for toolbars and items point into the vectors that hold them, so adding or
 * removing elements can make them invalid.
 */
#include "model/toolbars.h"

#include <algorithm>
#include <strings.h>

namespace winword {

namespace {

constexpr BoxKind kBoxKinds[] = {
    {"Style", 110, 150},
    {"Font", 140, 180},
    {"FontSize", 44, 56},
};

// A string_view need not end in a null character, so the sizes are compared first and strncasecmp
// is held to that length.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// One body for both forms of find(): a const set yields a pointer to a const Toolbar.
template <class Set>
auto* find_in(Set& toolbars, std::string_view name) {
    auto it = std::find_if(toolbars.begin(), toolbars.end(), [&](const Toolbar& t) { return same_name(t.name, name); });
    return it == toolbars.end() ? nullptr : &*it;
}

}  // namespace

// Accepts 1 to 5. The range test relies on the enumerators having no gaps and on BuiltIn and Style
// staying first and last.
std::optional<ButtonCategory> button_category(short value) {
    if (value < static_cast<short>(ButtonCategory::BuiltIn) || value > static_cast<short>(ButtonCategory::Style))
        return std::nullopt;
    return static_cast<ButtonCategory>(value);
}

const BoxKind* box_kind(std::string_view command) {
    auto it = std::find_if(std::begin(kBoxKinds), std::end(kBoxKinds),
                           [&](const BoxKind& box) { return same_name(box.command, command); });
    return it == std::end(kBoxKinds) ? nullptr : &*it;
}

ToolbarItem ToolbarItem::of(ButtonCategory category, std::string command) {
    // The category matters as well as the name: a built-in "Font" is a box, a macro called "Font"
    // a button.
    const ItemKind kind = category == ButtonCategory::BuiltIn && box_kind(command) != nullptr ? ItemKind::Box : ItemKind::Button;
    return {kind, category, std::move(command), std::nullopt};
}

Toolbar* ToolbarSet::find(std::string_view name) { return find_in(toolbars_, name); }
const Toolbar* ToolbarSet::find(std::string_view name) const { return find_in(toolbars_, name); }

ToolbarItem* item_at(Toolbar& toolbar, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > toolbar.items.size()) return nullptr;
    return &toolbar.items[static_cast<std::size_t>(position - 1)];
}

}  // namespace winword
