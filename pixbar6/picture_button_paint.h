// Drawing a picture button: a grey face with a black outline and a bevel,
// the icon, and the label when there is one.
#pragma once

#include "picture_button.h"
#include "win16/win16.h"

namespace pixbar6 {

// The pens and brush all picture buttons share: made with the first button,
// deleted with the last.
void share_button_pens();
void release_button_pens();

LRESULT draw_picture_button(HWND window, const PictureButtonRecord& b, const DRAWITEMSTRUCT& item);

}  // namespace pixbar6
