// The records the add-in keeps in its state file (~TRVxxxx.TMP) while it
// is loaded: per Word window its previous procedure [Prop] and whether the
// add-in is active [OnOff]; per submenu it made the item it replaced
// [CIDs], [ByMenuText]; per picture it set the item to clean up [CleanUp].
#pragma once

#include "win16/types.h"

namespace torvin {

inline constexpr const char* kOnOffSection = "OnOff";
inline constexpr const char* kCleanUpSection = "CleanUp";
inline constexpr const char* kCommandsSection = "CIDs";
inline constexpr const char* kTextsSection = "ByMenuText";

void record_previous_procedure(HWND window, FARPROC procedure);
// The procedure to pass the window's messages on to: its [Prop] record
// when that is a live procedure handle other than the add-in's own, else
// the window class's procedure.
FARPROC previous_procedure(HWND window);

bool is_active(HWND window);
void set_active(HWND window, bool active);

bool recorded_command(HMENU submenu, UINT& id);
void record_command(HMENU submenu, UINT id);
bool recorded_text(HMENU submenu, LPSTR buffer, int size);
void record_text(HMENU submenu, LPCSTR text);
// The submenu's records go, its picture record for `window` too.
void forget_submenu(HWND window, HMENU submenu);

// [CleanUp]: key window * 65536 + item identifier, value the position of
// the menu that dropped down within its parent.
void record_picture(HWND window, UINT id, WORD menu_position);

}  // namespace torvin
