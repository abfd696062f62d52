// Three-dimensional dialogs: a library registers its instance, then its
// dialogs get the grey face until it unregisters. Registrations count per
// instance.
#pragma once

#include "win16/types.h"

// Bits of Ctl3dSubclassDlg: which controls get the look.
constexpr WORD CTL3D_BUTTONS = 0x0001;
constexpr WORD CTL3D_LISTBOXES = 0x0002;
constexpr WORD CTL3D_EDITS = 0x0004;
constexpr WORD CTL3D_COMBOS = 0x0008;
constexpr WORD CTL3D_STATICTEXTS = 0x0010;
constexpr WORD CTL3D_STATICFRAMES = 0x0020;
constexpr WORD CTL3D_ALL = 0xFFFF;

BOOL Ctl3dRegister(HINSTANCE instance);
BOOL Ctl3dUnregister(HINSTANCE instance);
// Every dialog made for `instance` from now on gets the look.
BOOL Ctl3dAutoSubclass(HINSTANCE instance);
// Gives one dialog the look (call it from WM_INITDIALOG).
BOOL Ctl3dSubclassDlg(HWND dialog, WORD controls);
// The system colours changed: the brushes follow.
BOOL Ctl3dColorChange();
// The version: major in the high byte, minor in the low.
WORD Ctl3dGetVer();
// FALSE on a screen too poor in colours for the look.
BOOL Ctl3dEnabled();
