// What the menu add-in and its unloader agree on: the three messages the
// add-in posts, the names they find each other and Word's window by, and
// the settings section that records a window's previous procedure.
#pragma once

#include "win16/user/messages.h"

namespace unloadtv {

constexpr UINT WM_UNLOAD_ADDREF = WM_USER + 1;     // wParam 0
constexpr UINT WM_UNLOAD_RELEASE = WM_USER + 2;    // wParam Word's main window
// lParam of WM_UNLOAD_RELEASE when the add-in hands over the hold its own
// window procedure took, to be freed once that procedure has returned; 0
// when Word let go and the unloader's own hold for the window is to go.
constexpr LPARAM kHandedOverHold = 1;
constexpr UINT WM_UNLOAD_CLOSEWORD = WM_USER + 3;  // wParam Word's main window

inline constexpr const char* kUnloaderClass = "UnLoadTorvinClass";
inline constexpr const char* kUnloaderTitle = "UnLoad Torvin";
inline constexpr const char* kWordClass = "OpusApp";
// The add-in's module and the export that replaces Word's window procedure.
inline constexpr const char* kLibraryModule = "torvin";
inline constexpr const char* kWindowProcedureExport = "TORVINWNDPROC";

// Section "Prop": key the window handle in signed decimal, value the
// procedure that was in place before the add-in took the window over.
inline constexpr const char* kPropSection = "Prop";
// Where the unloader reads [Prop] when it is not told the add-in's state file.
inline constexpr const char* kDefaultRecordFile = "torvin.ini";

}  // namespace unloadtv
