#include "menu_customiser.h"

#include <vector>

#include "definitions.h"
#include "library_state.h"
#include "pictures.h"
#include "settings_entry.h"
#include "state_records.h"
#include "submenus.h"
#include "win16/win16.h"

namespace torvin {

namespace {

// The definition when only the item's identifier names it: the default "-1",
// and an empty entry, leave the item alone.
constexpr const char* kLeaveAlone = "-1";

bool read_definition_of(LPCSTR key, LPSTR definition) {
    return read_entry(state().paths->definitions, kDefinitionsSection, key, definition, kTextRoom);
}

// The definition of an item that its text does not name: by its command
// identifier, or for a submenu of the add-in's by what the item was.
void definition_by_record(HMENU menu, int position, LPSTR definition) {
    const UINT id = GetMenuItemID(menu, position);
    const HMENU submenu = GetSubMenu(menu, position);
    char key[kNumberRoom];
    UINT recorded = 0;
    if (submenu == 0 && id != 0 && id != kMarkerId) {
        format_unsigned(id, key);
        if (!read_definition_of(key, definition) || definition[0] == '\0') lstrcpy(definition, kLeaveAlone);
    } else if (submenu != 0 && recorded_command(submenu, recorded)) {
        format_unsigned(recorded, key);
        if (read_definition_of(key, definition) && definition[0] != '\0') return;
        char* text = state().texts->entry;
        if (!recorded_text(submenu, text, kTextRoom) || !read_definition_of(text, definition) ||
            definition[0] == '\0')
            lstrcpy(definition, kLeaveAlone);
    } else {
        definition[0] = '\0';
    }
}

// The identifier a [CleanUp] record names the item by: a submenu item is
// found by its menu's handle.
UINT item_identifier(HMENU menu, int position) {
    const HMENU submenu = GetSubMenu(menu, position);
    return submenu != 0 ? submenu : GetMenuItemID(menu, position);
}

void replace_by_submenu(HWND window, HMENU menu, int position, LPCSTR section, LPCSTR text) {
    const HMENU submenu = build_submenu(section);
    if (submenu == 0) return;
    const HMENU old_submenu = GetSubMenu(menu, position);
    const UINT old_id = GetMenuItemID(menu, position);
    UINT recorded = 0;
    const bool had_record = old_submenu != 0 && recorded_command(old_submenu, recorded);
    if (!ModifyMenu(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_STRING, submenu, text)) {
        DestroyMenu(submenu);
        return;
    }
    if (had_record) record_command(submenu, recorded);
    // The submenu replaced is gone: its records go too, whether or not it
    // had an identifier to pass on, so that they do not pile up.
    if (old_submenu != 0) forget_submenu(window, old_submenu);
    if (old_submenu == 0 && old_id != 0 && old_id != kMarkerId) record_command(submenu, old_id);
    record_text(submenu, text);
}

void apply_states(HMENU menu, int position, const ItemChanges& changes) {
    const auto by_position = static_cast<UINT>(position);
    if (changes.grey) EnableMenuItem(menu, by_position, MF_BYPOSITION | MF_GRAYED);
    if (changes.enable) EnableMenuItem(menu, by_position, MF_BYPOSITION | MF_ENABLED);
    if (changes.check) CheckMenuItem(menu, by_position, MF_BYPOSITION | MF_CHECKED);
    if (changes.uncheck) CheckMenuItem(menu, by_position, MF_BYPOSITION | MF_UNCHECKED);
}

// Items given a picture, recorded in [CleanUp] once the whole menu is done:
// writing the state file between the definitions file's lookups would make
// the settings cache read each file again for every item.
using PictureItems = std::vector<UINT>;

void customise_item(HWND window, HMENU menu, int position, PictureItems& pictured) {
    MenuTexts& texts = *state().texts;
    if (GetMenuString(menu, static_cast<UINT>(position), texts.item, kTextRoom, MF_BYPOSITION) <= 0) return;
    cut_item_text(texts.item);
    if (texts.item[0] == '\0') return;
    if (!read_definition_of(texts.item, texts.definition)) definition_by_record(menu, position, texts.definition);

    const Definition definition = read_definition(texts.definition);
    if (definition.code == kLeaveItemAlone) return;
    const UINT flags = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    const ItemChanges changes = plan_changes(definition.code, flags);
    if (changes.make_submenu) {
        char* section = state().paths->scratch;
        if (definition.name.empty()) lstrcpy(section, texts.item);
        else lstrcpyn(section, definition.name.data(), static_cast<int>(definition.name.size()) + 1);
        replace_by_submenu(window, menu, position, section, texts.item);
    }
    apply_states(menu, position, changes);
    if (changes.picture == kPictureUnchanged) return;
    show_picture(menu, position, changes.picture);
    const UINT id = item_identifier(menu, position);
    if (changes.picture > 0 && id != 0) pictured.push_back(id);
}

}  // namespace

void customise_menu(HWND window, HMENU menu, WORD position) {
    if (!is_active(window)) return;
    const int count = GetMenuItemCount(menu);
    PictureItems pictured;
    for (int item = 0; item < count; ++item) customise_item(window, menu, item, pictured);
    for (const UINT id : pictured) record_picture(window, id, position);
}

}  // namespace torvin
