// SELBOX's exports for Word macros: string and path utilities and the file
// and directory dialogs. Every string is a zero-terminated text in the
// Windows character set; paths and texts hold at most SELBOX_LONGEST_TEXT
// characters.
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

// The dialogs' answers.
constexpr short SELBOX_CHOSEN = 1;
constexpr short SELBOX_HELP = 2;
constexpr short SELBOX_CANCELLED = 3;
constexpr short SELBOX_NO_DIALOG = -1;

extern "C" {
// Modal dialogs owned by `owner`. Texts going in hold at most 79
// characters; every text coming out needs room for 80 bytes.
short CHOOSEDIRBOX(HWND owner, LPSTR start_directory, LPSTR chosen_directory, LPSTR shown_path, LPSTR first_line,
                   LPSTR second_line, LPSTR caption);
// `reserved` is neither read nor written.
short CHOOSEFILEBOX(HWND owner, LPSTR start_path, WORD reserved, LPSTR button_text, LPSTR group_text,
                    LPSTR directory, LPSTR file_name, LPSTR extension, LPSTR caption);
short COPYMOVEFILEBOX(HWND owner, LPSTR source_path, WORD reserved, LPSTR button_text, LPSTR source_directory,
                      LPSTR file_name, LPSTR target_directory, LPSTR extension, LPSTR caption);
}
