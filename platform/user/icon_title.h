// The title below an icon: its text wrapped to the icon spacing, in a box
// as big as the text and kept on the screen, highlighted while the icon is
// the active window. The desktop paints it.
#pragma once

#include "window.h"

namespace plat::user {

// Where the title of the icon `w` stands, in screen coordinates.
RECT icon_title_rect(const Window& w);
// Paints it with a DC of the desktop (screen coordinates) and remembers
// where it stands.
void paint_icon_title(HDC dc, Window& w);
// The title drawn last no longer stands there (the icon moved, opened,
// was renamed or went away): the desktop shows through again.
void forget_icon_title(Window& w);

}  // namespace plat::user
