/*
 * Adds the speller's items to the shortcut menus and takes them out again by comparing item texts,
 * ignoring case. Reinstalling clears every listed menu before filling any, and both directions use
 * the separator name in the shared state, which must be known beforehand.
 */
#include "menu_items.h"

#include <string>
#include <vector>

#include "speller_state.h"
#include "win16/win16.h"
#include "word_calls.h"

namespace orthix {

namespace {

constexpr WORD kNameRoom = 64;
constexpr WORD kAddNameRoom = 128;

std::vector<std::string> removal_texts() {
    std::vector<std::string> texts;
    for (int i = 1; i <= kSlots; ++i) texts.push_back(placeholder_text(i));
    texts.push_back(kCheckSpellingText);
    texts.push_back(kThesaurusText);
    return texts;
}

}  // namespace

void remove_items(int menu_code) {
    const std::vector<std::string> texts = removal_texts();
    const std::string menu = menu_name(static_cast<WORD>(menu_code), kNameRoom);
    const short count = menu_item_count(menu, kShortcutMenus);
    bool removed = false;
    // From the last item down, so a removal does not shift the positions still to be visited.
    for (short item = count; item >= 1; --item) {
        const std::string text = menu_item_text(menu, kShortcutMenus, item, kNameRoom);
        for (const std::string& ours : texts) {
            if (lstrcmpi(text.c_str(), ours.c_str()) != 0) continue;
            remove_menu_item(menu, menu_item_command(menu, kShortcutMenus, item, kNameRoom));
            removed = true;
            break;
        }
    }
    // One separator was added per menu, so one goes, and only if an item of ours was found;
    // otherwise the menu would lose a separator of its own.
    if (removed) remove_menu_item(menu, state().separator);
}

void add_items(int menu_code) {
    const std::string menu = menu_name(static_cast<WORD>(menu_code), kAddNameRoom);
    add_menu_item(menu, state().separator, kSeparatorText);
    // Placeholder 1 gets VELM_Private3, placeholder 5 gets VELM_Private7.
    for (int i = 1; i <= kSlots; ++i) add_menu_item(menu, suggestion_command(i), placeholder_text(i));
    add_menu_item(menu, kSpellingCommand, kCheckSpellingText);
    add_menu_item(menu, kThesaurusCommand, kThesaurusText);
}

void reinstall_items() {
    for (int code : kMenuCodes) remove_items(code);
    for (int code : kMenuCodes) add_items(code);
}

void remove_all_items() {
    for (int code : kMenuCodes) remove_items(code);
}

}  // namespace orthix
