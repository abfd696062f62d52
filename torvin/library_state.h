// The add-in's library-wide state: one copy in the library's data for
// every Word window it serves. The paths and scratch texts live in a
// 2048-byte block and the menu work texts in a 640-byte block, both taken
// and locked when the library starts and freed when it leaves.
#pragma once

#include "win16/types.h"

namespace torvin {

constexpr int kPathRoom = 256;  // a path of up to 255 characters
constexpr int kTextRoom = 128;  // a menu text of up to 127 characters
constexpr int kPictureCount = 5;
constexpr WORD kFirstAutomaticId = 16384;

struct PathTexts {
    char definitions[kPathRoom];  // TORVIN.INI, found at start
    char state_file[kPathRoom];   // ~TRVxxxx.TMP
    char unloader[kPathRoom];     // UNLOADTV.EXE
    char scratch[2048 - 3 * kPathRoom];
};
static_assert(sizeof(PathTexts) == 2048);

struct MenuTexts {
    char item[kTextRoom];        // the item's text, cut at the backspace and the tab
    char definition[kTextRoom];  // its definition from the file
    char entry[kTextRoom];       // a submenu entry, or a record of the state file
    char action[kTextRoom];      // a "MenuSelect" action
    char last_highlighted[kTextRoom];
};
static_assert(sizeof(MenuTexts) == 640);

struct LibraryState {
    HINSTANCE instance = 0;
    HGLOBAL path_block = 0;
    PathTexts* paths = nullptr;
    HGLOBAL text_block = 0;
    MenuTexts* texts = nullptr;
    HBITMAP pictures[kPictureCount] = {};
    WORD next_automatic_id = kFirstAutomaticId;
    // How many calls of the window procedure are under way (on any Word
    // task); while there are any, the library holds itself.
    int procedures_running = 0;
    HINSTANCE held_by_procedures = 0;
};

LibraryState& state();

// Takes and locks the two blocks (zero-filled, kept with the library
// rather than with the task that loads it); false, with nothing taken,
// when either cannot be had.
bool take_blocks();
void free_blocks();

}  // namespace torvin
