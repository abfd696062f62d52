// Callback types of the window system.
#pragma once

#include "win16/types.h"

using WNDPROC = LRESULT(CALLBACK*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using TIMERPROC = void(CALLBACK*)(HWND window, UINT message, UINT id, DWORD time);
using HOOKPROC = LRESULT(CALLBACK*)(int code, WPARAM wParam, LPARAM lParam);
using WNDENUMPROC = BOOL(CALLBACK*)(HWND window, LPARAM lParam);
using PROPENUMPROC = BOOL(CALLBACK*)(HWND window, LPCSTR name, HANDLE data);
