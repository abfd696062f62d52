/*
 * Puts VELMFILE's commands into Word's menus by sending Word command buffers. For each entry of a
 * fixed table it asks Word for the menu's name, walks that menu's items to see whether one already
 * runs the entry's function, and adds the entry only if none does. That check makes it harmless to
 * run again when the items are in place.
 */
#include "addin/word_menus.h"

#include "addin/file_manager_state.h"
#include "addin/load_text.h"
#include "addin/string_ids.h"
#include "win16/win16.h"
#include "wordaddin/word_command_buffer.h"

namespace velmfile {

namespace {

constexpr WORD kMenuNameRoom = 128;
constexpr WORD kCommandRoom = 128;

enum : WORD {
    kWordMenuItemCommand = 33086,
    kWordMenuItemCount = 33089,
};

struct WordMenuItem {
    WORD menu_code;  // menu type * 100 + menu number
    LPCSTR function;
    LPCSTR text;     // null: string 10032
    WORD position;
    WORD menu_type;
};

// menu_code and menu_type have to agree: 101 is type 1, menu 1, while 1 is type 0, menu 1.
constexpr WordMenuItem kItems[] = {
    {101, "VELMFileManager", nullptr, 4, 1},
    {1, "VELMFileManager", "VELM File Manager...", 4, 0},
    {1, "VELMFileSaveAs", "VELM File Save As...", 5, 0},
};

// A refused command counts as 0 items, so menu_has then finds nothing and the item is added.
short item_count(LPCSTR menu, WORD type) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArgument(&buffer, menu);
    AddShortArgument(&buffer, static_cast<short>(type));
    if (DispatchWordCommand(&buffer, kWordMenuItemCount, kWordOptionsRun, true) != 0) return 0;
    return buffer.result.value.short_value;
}

bool item_runs(LPCSTR menu, WORD type, short item, LPCSTR function) {
    char command[kCommandRoom] = "";
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, command, sizeof command);
    AddStringArgument(&buffer, menu);
    AddShortArgument(&buffer, static_cast<short>(type));
    AddShortArgument(&buffer, item);
    if (DispatchWordCommand(&buffer, kWordMenuItemCommand, kWordOptionsRun, true) != 0) return false;
    // Compares the function an item runs, not its text, so an item with a changed caption is still
    // recognised.
    return lstrcmpi(command, function) == 0;
}

bool menu_has(LPCSTR menu, WORD type, LPCSTR function) {
    // Word numbers the items from 1, so the last one is count itself.
    const short count = item_count(menu, type);
    for (short item = 1; item <= count; ++item)
        if (item_runs(menu, type, item, function)) return true;
    return false;
}

}  // namespace

bool add_menu_items() {
    for (const WordMenuItem& item : kItems) {
        char menu[kMenuNameRoom] = "";
        GetWordMenuName(item.menu_code, menu, sizeof menu);
        if (menu_has(menu, item.menu_type, item.function)) continue;
        const LPCSTR text = item.text ? item.text : LoadText(kTextFileManagerItem);
        if (CAPIAddMenuItem(0, menu, item.function, text, item.position, item.menu_type) != 0) {
            MessageBox(0, LoadText(kTextAddMenuItemError), kMessageCaption, MB_OK);
            // Stops at the first refusal: items added before it stay, later ones are not tried.
            return false;
        }
    }
    return true;
}

}  // namespace velmfile
