// What VELMFILE learns about a file without Word: the summary and text of
// a Word 6.0 or 2.0 document, and the panel that shows it.
#pragma once

#include "win16/types.h"

namespace velmfile {

inline constexpr int kSummaryRoom = 1024;
inline constexpr int kPanelTextRoom = 8192 + 1;

// Nonzero when `path` is a Word 6.0 or Word 2.0 document: the summary line
// and the text are filled. Without a text buffer only the title is read:
// the summary gets a blank and the title, and the answer says whether
// there is one. The Word 6.0 reader is tried first.
BOOL ReadDocumentInfo(LPCSTR path, LPSTR summary, int summary_size, LPSTR text, int text_size);

}  // namespace velmfile
