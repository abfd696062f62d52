// Keeping the toolbars from one run to the next: a text file beside the
// program's settings, rewritten whole at each change. Lines of fields
// escaped as text_fields.h says:
//   buttons <TAB> small | large
//   toolbar <TAB> name <TAB> shown | hidden
//   button <TAB> category <TAB> command [<TAB> width <TAB> height <TAB> pixels]
//   space
// where the pixels of a picture the user gave a button are six hex digits
// each (RRGGBB), row by row from the top.
#pragma once

#include <string>
#include <string_view>

#include "model/toolbars.h"

namespace winword {

std::string serialize_toolbars(const ToolbarSet& toolbars);
// Each toolbar the text names takes the place of the one of that name, or
// joins the others; bad lines are skipped.
void apply_toolbars(ToolbarSet& toolbars, std::string_view text);

// WINWORD6.TBR in the Windows directory, beside WINWORD6.INI.
std::string toolbar_file();
void load_toolbars(ToolbarSet& toolbars, const std::string& file = toolbar_file());
bool save_toolbars(const ToolbarSet& toolbars, const std::string& file = toolbar_file());

}  // namespace winword
