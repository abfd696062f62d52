#include "placeholders.h"

#include "speller_state.h"
#include "win16/win16.h"

namespace orthix {

namespace {

constexpr int kFirstSearchRoom = 100;  // item texts read while looking for placeholder 1
constexpr int kSetSearchRoom = 32;     // ... while looking for each placeholder to set

std::string item_text(HMENU menu, int position, int room) {
    std::string text(static_cast<std::size_t>(room) + 1, '\0');
    const int length = GetMenuString(menu, static_cast<UINT>(position), text.data(), room + 1, MF_BYPOSITION);
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

// The position of the item with `text` from the last item down to `lowest`; -1 when none.
int find_from_last(HMENU menu, const std::string& text, int room, int lowest) {
    for (int position = GetMenuItemCount(menu) - 1; position >= lowest; --position)
        if (lstrcmpi(item_text(menu, position, room).c_str(), text.c_str()) == 0) return position;
    return -1;
}

void replace_text(HMENU menu, int position, const std::string& text) {
    const UINT id = GetMenuItemID(menu, position);
    ModifyMenu(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_STRING, id, text.c_str());
}

}  // namespace

bool holds_first_placeholder(HMENU popup) {
    return find_from_last(popup, placeholder_text(1), kFirstSearchRoom, 0) >= 0;
}

void show_suggestions(HMENU popup) {
    SpellerState& s = state();
    for (int k = 0; k < kSlots; ++k) {
        const int position = find_from_last(popup, placeholder_text(k + 1), kSetSearchRoom, 1);
        // A placeholder that is not there gets no position, so that restoring
        // never renames some other item.
        s.item_positions[static_cast<std::size_t>(k)] = position;
        if (position < 0) continue;
        const std::string& slot = s.slots[static_cast<std::size_t>(k)];
        replace_text(popup, position, slot.empty() ? kNoSuggestion : slot);
    }
}

void restore_placeholders(HMENU popup) {
    for (int k = 0; k < kSlots; ++k)
        if (const int position = state().item_positions[static_cast<std::size_t>(k)]; position >= 0)
            replace_text(popup, position, placeholder_text(k + 1));
}

}  // namespace orthix
