// The Word commands and functions the Save As dialog sends: what the
// active document is called, its summary read and given, the summary
// prompt switched off for the save, the save itself, and the format
// number of a converter.
#pragma once

#include <optional>

#include "saveas/save_as_state.h"
#include "win16/types.h"

namespace velmfile {

// Function 32826: whether there is a document to save.
bool document_to_save();
// Function 32805: the active document's full name (a path, or DocumentN).
void active_document_name(LPSTR name, WORD size);
// Function 33165: a part of a file name (3 its file name, 5 its directory).
void file_name_part(LPCSTR name, short part, LPSTR answer, WORD size);

// Command 86 with options 0: the summary read back into `summary`.
void read_summary(char (&summary)[kSummaryFields][kSummaryTextRoom]);
// Command 86: the summary given.
void give_summary(const char (&summary)[kSummaryFields][kSummaryTextRoom]);
// Field 55 of command 209: read back, and given.
short summary_prompt();
void set_summary_prompt(short value);
// Command 84: the active document saved at `path` in format `format`.
void save_document_as(LPCSTR path, short format);
// Function 33187: Word's format number of a converter; none when Word
// does not know the name.
std::optional<short> converter_format(LPCSTR name);

}  // namespace velmfile
