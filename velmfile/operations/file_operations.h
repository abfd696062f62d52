// The File Manager's everyday file operations on the file its name box
// names: copy, move, delete, rename, attributes, a new directory, and
// printing through Word.
#pragma once

#include "win16/win16.h"

namespace velmfile {

void copy_or_move_file(HWND dialog, int button);
void delete_file(HWND dialog);
void rename_file(HWND dialog);
void change_attributes(HWND dialog);
void make_directory(HWND dialog);
void print_file(HWND dialog);

extern "C" {
BOOL CALLBACK RENAMEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK ATTRIBSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK MKDIRDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK PRINTFEEDBACKDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace velmfile
