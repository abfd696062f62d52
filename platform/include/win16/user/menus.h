// Menus: menu bars, popup menus and the system menu; building them,
// asking about their items, and tracking them with the mouse and keys.
#pragma once

#include "win16/types.h"

// How an item is named: by its command identifier or by its position.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;

// What an item is.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HELP = 0x4000;

// The state of an item.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_USECHECKBITMAPS = 0x0200;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;

// Flags that only WM_MENUSELECT carries, and the end mark of templates.
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_MOUSESELECT = 0x8000;
constexpr UINT MF_END = 0x0080;

// TrackPopupMenu: where the menu lies against x, and the button that chooses.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;

// Answers in the high word of WM_MENUCHAR's result; with MNC_EXECUTE the
// low word is the position of the item to choose.
constexpr WORD MNC_IGNORE = 0;
constexpr WORD MNC_CLOSE = 1;
constexpr WORD MNC_EXECUTE = 2;

// Templates of LoadMenuIndirect: this header (version 0, then the count of
// bytes to skip before the first item), then the items, each its flags,
// its identifier (not for MF_POPUP) and its zero-terminated text; a
// popup's items follow it and MF_END marks the last item of each level.
struct MENUITEMTEMPLATEHEADER {
    WORD versionNumber;
    WORD offset;
};

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and every popup it holds.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
// `menu_template` must be a complete template: reading stops after its
// last item, and a template longer than 64 KB is refused.
HMENU LoadMenuIndirect(const void* menu_template);

// `id_or_popup` is the command identifier, or the popup handle with
// MF_POPUP. `new_item` is the text; with MF_BITMAP its low word is the
// bitmap handle, with MF_OWNERDRAW it is the item's data.
BOOL AppendMenu(HMENU menu, UINT flags, UINT id_or_popup, LPCSTR new_item);
// Inserts before `position` (-1 with MF_BYPOSITION appends).
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id_or_popup, LPCSTR new_item);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id_or_popup, LPCSTR new_item);
// Deletes the item and destroys its popup.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// Takes the item out; its popup lives on.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);

HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
void DrawMenuBar(HWND window);
HMENU GetSubMenu(HMENU menu, int position);
// -1 for a menu handle that names no menu.
int GetMenuItemCount(HMENU menu);
// -1 (0xFFFF) for a popup item and for no item; 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);
// Copies at most size - 1 characters and a zero; the count copied.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// The item's flags; a popup's item count in the high byte; -1 for no item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// These answer the state before the change, -1 for no item.
UINT CheckMenuItem(HMENU menu, UINT item, UINT check);
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
BOOL HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT hilite);
// Pictures drawn in place of the check mark; 0 for both gives the
// system's check mark back.
BOOL SetMenuItemBitmaps(HMENU menu, UINT item, UINT flags, HBITMAP unchecked, HBITMAP checked);
// The size of the check mark: width in the low word, height in the high.
DWORD GetMenuCheckMarkDimensions();

// Tracks the popup at the screen point (x, y) until the user chooses an
// item or cancels; `owner` receives the menu messages and WM_COMMAND.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* reserved_rect);
