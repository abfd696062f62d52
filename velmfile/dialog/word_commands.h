// The Word commands the File Manager sends: open a file, and print one in
// the background.
#pragma once

#include "win16/types.h"

namespace velmfile {

// Command 80: Word opens the document at `path`.
void open_in_word(LPCSTR path);
// Field 424 of command 208, read back: whether Word prints in the background.
short background_printing();
// A 16-bit field of one of Word's option commands, read back with options 0.
short read_option_field(WORD command, WORD field);
// Command 88: Word prints the document at `path`.
void print_in_word(LPCSTR path);

}  // namespace velmfile
