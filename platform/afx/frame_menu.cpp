// The menu bar of a frame window, from the program's resources.
#include "afx_state.h"

namespace afx {

HMENU load_frame_menu(LPCSTR name) { return name != nullptr ? LoadMenu(AfxGetInstanceHandle(), name) : 0; }

void free_frame_menu(HMENU menu) {
    if (menu != 0) DestroyMenu(menu);
}

}  // namespace afx
