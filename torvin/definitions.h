// Reading the definitions file's values: an item's definition (a code and
// an optional section name), what the code does to an item, and the
// entries of a submenu section. Pure functions of the texts, so that any
// value, however damaged, gives a plain answer.
#pragma once

#include <cstdint>
#include <string_view>

#include "win16/types.h"

namespace torvin {

// The text an item is known by in the file: cut at the first backspace,
// then at the first tab (so an accelerator text is no part of it).
void cut_item_text(char* text);

struct Definition {
    std::int32_t code = 0;
    std::string_view name;  // a section name; empty when the value names none
};
// The code is the value's leading decimal number (blanks, a sign, digits;
// 0 without digits; out-of-range numbers stop at the 32-bit limits). The
// name follows the first comma when that comes after at least one
// character, cut at a single quote (a remark) unless it starts with one,
// less one trailing blank.
Definition read_definition(std::string_view value);
constexpr std::int32_t kLeaveItemAlone = -1;

// What a code does to an item in the state `flags` (read once, before any
// change): each part applies only when it changes something, and what is
// left over picks the check-mark picture.
struct ItemChanges {
    bool make_submenu = false;
    bool grey = false;
    bool enable = false;
    bool check = false;
    bool uncheck = false;
    int picture = 0;  // kPictureUnchanged, 0 for the system's check mark, or 1 to 5
};
constexpr int kPictureUnchanged = -1;
ItemChanges plan_changes(std::int32_t code, UINT flags);

// One entry of a submenu section.
enum class EntryKind { End, Command, Separator, ColumnBreakWithLine, ColumnBreak };
struct SubmenuEntry {
    EntryKind kind = EntryKind::End;
    std::string_view text;   // the item's text (cut at the comma)
    bool automatic_id = true;
    UINT id = 0;             // when not automatic
};
// A comma puts the entry's identifier after it; "---" or "MF_SEPARATOR"
// make a separator, "MF_MENUBARBREAK" and "MF_MENUBREAK" an empty item
// that starts a column; an empty text ends the list.
SubmenuEntry read_entry(std::string_view value);
// The identifier of separators and column breaks.
constexpr UINT kMarkerId = 0xFFFF;

}  // namespace torvin
