// What the editor's window procedure and its commands share.
#pragma once

#include "pixel_editor.h"

namespace pixbar6 {

// Copies the image onto the undo image (when both exist).
void save_undo(EditorRecord& e);
// Repaints the whole control and tells the parent the image changed.
void image_changed(HWND window);
LRESULT editor_command(HWND window, EditorRecord& e, WPARAM code, LPARAM argument);

}  // namespace pixbar6
