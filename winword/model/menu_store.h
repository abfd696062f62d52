// Keeping the customised menus from one run to the next: a text file of
// lines "type<TAB>menu number<TAB>item text<TAB>command" for every item of
// every customised menu, its fields escaped as text_fields.h says.
#pragma once

#include <string>

#include "model/menus.h"

namespace winword {

// Text of the customised menus; menus that were never changed are left out.
std::string serialize_customised_menus(const MenuSet& menus);
// Replaces the items of each menu the text names. Malformed lines are
// skipped; a menu number that does not exist is ignored.
void apply_customised_menus(MenuSet& menus, const std::string& text);

// The file beside the program, read and written through the DOS file calls.
inline constexpr const char* kMenuFile = "C:\\WINWORD\\WINWORD.MNU";
void load_menus(MenuSet& menus, const char* file = kMenuFile);
bool save_menus(const MenuSet& menus, const char* file = kMenuFile);

}  // namespace winword
