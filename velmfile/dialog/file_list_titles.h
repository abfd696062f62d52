// Document titles in place of file names in the File Manager's file list:
// read once per filling of the list (the title cache), drawn by the hook.
#pragma once

#include <string>

#include "win16/win16.h"

namespace velmfile {

// Item data of the file list: not looked up yet, or no title (the system
// dialog draws the file name); any other value is the item's cache entry.
inline constexpr ITEMDATA kTitleNotLookedUp = 0;
inline constexpr ITEMDATA kNoTitle = 1;

// Puts LBSUBCLASSPROC in front of the file list's own procedure.
void subclass_file_list(HWND dialog);
// WM_DRAWITEM of the file list; TRUE when the item was drawn here.
BOOL draw_file_item(HWND dialog, const DRAWITEMSTRUCT& item);
// The title the list shows for `file` of the current directory: a blank
// and the title, with " (file)" after a title shorter than the threshold;
// empty when the document has no title (or only blanks).
std::string title_for(const std::string& file);

extern "C" LRESULT CALLBACK LBSUBCLASSPROC(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace velmfile
