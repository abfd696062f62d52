// SELBOX's exports for Word macros: string and path utilities. Every string
// is a zero-terminated text in the Windows character set; paths and texts
// hold at most SELBOX_LONGEST_TEXT characters.
#pragma once

#include "win16/types.h"

// Texts and paths that macros pass and receive: 79 characters and the
// terminating zero.
constexpr int SELBOX_TEXT_ROOM = 80;
constexpr int SELBOX_LONGEST_TEXT = SELBOX_TEXT_ROOM - 1;

// The macro language's true, as ISFILE and ISDIRECTORY answer it.
constexpr short SELBOX_MACRO_TRUE = -1;

extern "C" {
// Trimming in place; each answers 1.
short TRIM(LPSTR text);
short LTRIM(LPSTR text);
short RTRIM(LPSTR text);
// 1 when the name can be opened or created, else 0. A probe file created
// for the test is deleted again.
short ISVALIDFILENAME(LPSTR name);
// SELBOX_MACRO_TRUE when the path is an existing file (a directory), else 0.
short ISFILE(LPSTR path);
short ISDIRECTORY(LPSTR path);
// 1 when the drive named by the lower-case letter of "x:" is usable, else
// 0 (or an unusual drive type as the system reports it).
short CHECKDRIVE(LPSTR drive);
}
