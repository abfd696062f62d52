// Painting: update regions, the paint cycle, window device contexts.
#pragma once

#include "win16/types.h"

// BeginPaint fills this and EndPaint needs the same structure back, so keep it unchanged between
// the two.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// RDW_INVALIDATE and RDW_VALIDATE pull opposite ways; RDW_ERASE and RDW_FRAME work only together
// with RDW_INVALIDATE.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// A null rectangle means the whole client area.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void InvalidateRgn(HWND window, HRGN region, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
void ValidateRgn(HWND window, HRGN region);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// Sends WM_PAINT straight to the window procedure, past the queue, and does nothing when the
// update region is empty.
void UpdateWindow(HWND window);
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);

// Validates the update region; call it only for WM_PAINT, and pair it with EndPaint.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);

HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
// For contexts from GetDC and GetWindowDC; those from BeginPaint go back through EndPaint.
int ReleaseDC(HWND window, HDC dc);

void ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip);
