// OPENFILEHOOK in the Save As dialog: cubbyholes choose the directory,
// the type list and the extension; the type rewrites the file name's
// extension; the summary is edited beside the lists; and the chosen type
// becomes Word's format number when the name is accepted.
#pragma once

#include "win16/win16.h"

namespace velmfile {

UINT save_as_hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace velmfile
