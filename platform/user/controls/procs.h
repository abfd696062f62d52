// The window procedures of the standard control classes.
#pragma once

#include "win16/user.h"

namespace plat::controls {

// These share the WNDPROC signature because register_control_classes stores their addresses in its
// class table; a change to one signature breaks that table.
LRESULT CALLBACK button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK static_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK list_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK combo_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Serves the ComboLBox class, which is registered separately from LISTBOX and adds CS_SAVEBITS.
LRESULT CALLBACK combo_list_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK scroll_bar_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plat::controls
