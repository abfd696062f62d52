// The File Manager's type list: every file type that has extensions, with
// its patterns, as the system dialog's filter text.
#pragma once

#include "tables/file_types.h"
#include "win16/types.h"

namespace velmfile {

// "name|*.ext;*.ext|" for each file type with extensions, in table order,
// at most 4096 characters, with every "|" then turned into a zero (and a
// zero after the last pair). A "|" inside a name or an extension would
// break the pairs and is written as a blank.
void build_type_list(const FileTypeTable& types, LPSTR text, int room);
// The entry of the type list that shows file type `type`; -1 when it has
// no extensions, or there is no such type.
int type_list_entry_of(const FileTypeTable& types, int type);
// Refills the type list `combo` from `text` (each entry's data where its
// pattern starts) and selects the entry at the position it had.
void refill_type_list(HWND combo, LPCSTR text);

}  // namespace velmfile
