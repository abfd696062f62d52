// The class library's state shared by its parts: the application object
// and the objects of the windows it created.
#pragma once

#include "win16/afxwin.h"

namespace afx {

CWinApp*& application();

// The window object of a handle; null when the library did not create it.
CWnd* window_of(HWND hwnd);
void remember_window(HWND hwnd, CWnd* window);
void forget_window(HWND hwnd);

// The object whose window is being created on this task's thread: the
// window procedure binds the new handle to it at its first message.
CWnd*& window_being_created();

// Registers the frame class for `instance` unless it is there already.
bool register_frame_class(HINSTANCE instance);

// The menu bar of a frame from the program's resources (0 for none), and
// freeing one that no window took.
HMENU load_frame_menu(LPCSTR name);
void free_frame_menu(HMENU menu);

}  // namespace afx
