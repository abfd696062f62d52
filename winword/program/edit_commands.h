// The Edit menu's commands on the active document: undo and redo, the
// clipboard's cut, copy and paste, clear and select all. Each has its
// test of whether it can run now (its menu item and button are grey when
// it cannot).
#pragma once

namespace winword {

class WordApp;

bool can_undo(WordApp& app);
void undo(WordApp& app);
bool can_redo(WordApp& app);
void redo(WordApp& app);

bool has_selection(WordApp& app);
void cut(WordApp& app);
void copy(WordApp& app);
bool can_paste(WordApp& app);
void paste(WordApp& app);

// Deletes the selection, or the character after the insertion point.
bool can_clear(WordApp& app);
void clear(WordApp& app);
void select_all(WordApp& app);

}  // namespace winword
