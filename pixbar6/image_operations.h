// The operations on a button image that the pixel editor offers: flips,
// quarter turns, one-pixel shifts and the paint bucket's fill. Each works on
// a display-compatible bitmap in place.
#pragma once

#include "win16/types.h"

namespace pixbar6 {

enum class Mirror { LeftRight, TopBottom };
enum class Turn { Clockwise, CounterClockwise };
enum class Shift { Up, Down, Left, Right };

void mirror_image(HBITMAP image, Mirror mirror);
// Turns the n x n square at the top left (n = the smaller side); the rest
// of the image becomes light grey.
void turn_image(HBITMAP image, Turn turn);
// True when every pixel of the edge that would fall off is light grey.
bool can_shift(HBITMAP image, Shift shift);
// Moves the image one pixel, painting the vacated edge light grey.
void shift_image(HBITMAP image, Shift shift);
// Fills the area of the colour at (x, y) that its neighbours reach with
// `colour`; nothing when the area has that colour already.
void flood_fill(HBITMAP image, int x, int y, COLORREF colour);

}  // namespace pixbar6
