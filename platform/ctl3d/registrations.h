// Who registered for the 3-D look, counted per instance, and the look itself.
#pragma once

#include "win16/win16.h"

namespace plat::ctl3d {

bool wants_automatic_look(HINSTANCE instance);
// Subclasses the dialog so that it answers WM_CTLCOLOR with the grey face;
// false when it already has the look or is no window.
bool give_look(HWND dialog);
bool has_look(HWND dialog);
// The brush of the dialog face, made again after a colour change.
HBRUSH face_brush();
void renew_face_brush();

}  // namespace plat::ctl3d
