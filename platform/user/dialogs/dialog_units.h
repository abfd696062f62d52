// Dialog units: a quarter of the average character width and an eighth of
// the character height of the dialog's font.
#pragma once

#include "win16/win16.h"

namespace plat::user {

struct BaseUnits {
    int x = 0;
    int y = 0;
};

// The base units of a font (the system font for 0).
BaseUnits base_units_of(HFONT font);
// A rectangle of dialog units in pixels.
RECT dialog_units_to_pixels(const RECT& units, BaseUnits base);

}  // namespace plat::user
