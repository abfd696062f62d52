// The "File Giblets" panel of the File Manager: a Word document's summary
// and text, a program's description, or the first bytes of another file.
#pragma once

#include "win16/types.h"

namespace velmfile {

// Fills the summary line, the text and the label of `dialog` for the file
// at `path` (after its status line was set).
void FillInformationPanel(HWND dialog, LPCSTR path);

}  // namespace velmfile
