// The clipboard: one set of data in several formats, owned by the window
// that last emptied it.
#pragma once

#include "win16/types.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_SYLK = 4;
constexpr UINT CF_DIF = 5;
constexpr UINT CF_TIFF = 6;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;
constexpr UINT CF_PENDATA = 10;
constexpr UINT CF_RIFF = 11;
constexpr UINT CF_WAVE = 12;
constexpr UINT CF_OWNERDISPLAY = 0x0080;
constexpr UINT CF_DSPTEXT = 0x0081;
constexpr UINT CF_DSPBITMAP = 0x0082;
constexpr UINT CF_DSPMETAFILEPICT = 0x0083;
constexpr UINT CF_PRIVATEFIRST = 0x0200;
constexpr UINT CF_PRIVATELAST = 0x02FF;
constexpr UINT CF_GDIOBJFIRST = 0x0300;
constexpr UINT CF_GDIOBJLAST = 0x03FF;

// The clipboard is open to one window (or one task, with a null window) at a time.
BOOL OpenClipboard(HWND window);
BOOL CloseClipboard();
// Frees the data held, tells the old owner (WM_DESTROYCLIPBOARD) and makes
// the window that opened the clipboard its owner.
BOOL EmptyClipboard();
// The data then belongs to the clipboard: a global memory handle for most
// formats (its bytes move to a block of the clipboard's own, whose handle
// is returned), a bitmap for CF_BITMAP and CF_DSPBITMAP, a palette for
// CF_PALETTE. A null handle promises the data on WM_RENDERFORMAT. 0 when
// the clipboard is not open to the caller.
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// The format after `format` (0 starts), 0 after the last one.
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
// The same name gives the same number, in 0xC000..0xFFFF; 0 on failure.
UINT RegisterClipboardFormat(LPCSTR name);
int GetClipboardFormatName(UINT format, LPSTR buffer, int size);
