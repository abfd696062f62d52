// Tools > Macro...: the macros (and the add-ins' commands) by name, to run,
// step through, edit, create and delete.
#pragma once

namespace winword {

class WordApp;

void show_macro_dialog(WordApp& app);

}  // namespace winword
