// Resources: finding, loading and locking the resources of a module, and
// loading strings from its string tables.
#pragma once

#include "win16/types.h"

// Predefined resource types.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

// `name` and `type` are names ("DRAG"; without regard to case), "#123"
// texts, or numbers made with MAKEINTRESOURCE. 0 when the module has no
// such resource.
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
// Loads the resource; each call adds one to its usage count. 0 on a bad handle.
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
// The resource's bytes, valid until its last FreeResource; null on a bad handle.
void FAR* LockResource(HGLOBAL resource);
// Nonzero while the resource stays locked.
BOOL UnlockResource(HGLOBAL resource);
// Takes one from the usage count and frees the resource at 0. Zero on
// success, nonzero for a handle that names no loaded resource.
BOOL FreeResource(HGLOBAL resource);
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);

// Copies string `id` into `buffer`, at most `size` - 1 characters and a
// terminating zero; returns the number of characters copied, 0 when there is
// no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
