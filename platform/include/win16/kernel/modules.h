// Modules: loading libraries and programs, exports, procedure handles.
#pragma once

#include "win16/types.h"

HINSTANCE LoadLibrary(LPCSTR file);
void FreeLibrary(HINSTANCE module);
// By module name ("DATIMO") or file name ("DATIMO.DLL"); 0 when not loaded.
HMODULE GetModuleHandle(LPCSTR name);
// The DOS path the module was loaded from; the length copied.
int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size);
int GetModuleUsage(HINSTANCE module);
// `name` is an export name or an ordinal made with MAKEINTRESOURCE.
FARPROC GetProcAddress(HINSTANCE module, LPCSTR name);

// Starts a program as a new task; above 32 on success (the instance),
// else the Windows error number (2 file not found, 3 path not found,
// 8 out of memory, 11 invalid executable, ...).
UINT WinExec(LPCSTR command_line, UINT show);

// Procedure handles for native callbacks.
using NATIVEPROC = void (*)();
FARPROC MakeProcInstance(NATIVEPROC proc, HINSTANCE instance);
template <class Fn>
FARPROC MakeProcInstance(Fn* proc, HINSTANCE instance) {
    return MakeProcInstance(reinterpret_cast<NATIVEPROC>(proc), instance);
}
void FreeProcInstance(FARPROC proc);
// The native function behind a procedure handle; null for an invalid one.
NATIVEPROC ProcPointer(FARPROC proc);
template <class Fn>
Fn* ProcPointerAs(FARPROC proc) {
    return reinterpret_cast<Fn*>(ProcPointer(proc));
}

// Signatures of the entry points the loader calls.
using LIBMAINPROC = int (*)(HINSTANCE instance, WORD data_segment, WORD heap_size, LPSTR command_line);
using WEPPROC = int (*)(int exit_type);
using WINMAINPROC = int (*)(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);
constexpr int WEP_SYSTEM_EXIT = 1;
constexpr int WEP_FREE_DLL = 0;
