// Where the style window goes from its saved "Position": offsets from the
// corner of Word's main window and a size, all in screen pixels, kept so
// that the window stays whole on the screen.
#pragma once

#include <string_view>

#include "win16/types.h"

namespace velmstyle {

struct SavedPosition {
    int left = 0;  // from the left of Word's main window
    int top = 0;   // from its top
    int width = 0;
    int height = 0;
};

// Up to four decimal numbers separated by blanks; a number that is missing
// or unreadable counts as 0, and the rest after it too. Each is held to
// the 16-bit range.
SavedPosition parse_position(std::string_view text);

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool sized = false;  // false: the window keeps its size and only moves
};

struct PlacementLimits {
    RECT word;        // Word's main window on the screen
    SIZE window;      // the style window's present size
    SIZE screen;
    SIZE smallest;    // the smallest window that can still be used
};

// A width of 0 keeps the window's size. A size that is given is held
// between the smallest usable window and the screen, and the window is
// pulled back onto the screen where it would start before its left or top
// edge or end past its right or bottom edge.
Placement place(const SavedPosition& saved, const PlacementLimits& limits);

}  // namespace velmstyle
