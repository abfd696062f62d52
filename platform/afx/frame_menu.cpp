// The menu bar of a frame window. The window system has no menus yet, so a
// frame is made without its bar; the window works the same otherwise.
#include "afx_state.h"

namespace afx {

HMENU load_frame_menu(LPCSTR name) { return 0; }

void free_frame_menu(HMENU menu) {}

}  // namespace afx
