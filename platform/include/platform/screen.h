// The seam between the window system and drawing: the one screen surface,
// and device contexts that draw on a part of it.
// Added by the drawing side: region_rects (the rectangles of a region).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "win16/types.h"

namespace plat::gdi {

// The screen: a surface of a configurable size and colour depth (1, 4, 8 or
// 24 bits). Below 24 bits every pixel is a palette index and colours map
// to the nearest entry of the default palette, as on a real display.
struct ScreenMode {
    int width = 640;
    int height = 480;
    int depth = 8;
};

// Sets up the screen (cleared to the desktop colour). Called at boot and by
// tests that want another mode; invalidates every screen device context.
void set_screen_mode(const ScreenMode& mode);
ScreenMode screen_mode();

// The whole screen as 0x00RRGGBB pixels, row by row (for the display and screenshots).
std::vector<std::uint32_t> screen_rgb();
// One screen pixel as 0x00RRGGBB; 0 outside the screen.
std::uint32_t screen_pixel_rgb(int x, int y);
// Writes the screen as a PNG file; false when it cannot be written.
bool save_screen_png(const std::filesystem::path& file);
// Counts changes to the screen, so that a display redraws only when needed.
std::uint64_t screen_generation();

// A device context on the screen for a window: (0, 0) of the DC lies at
// `origin` (screen coordinates) and drawing is clipped to `visible` (screen
// rectangles, already clipped to the window and to the windows above it).
// `window` is what WindowFromDC answers. Returns 0 when out of handles.
HDC open_screen_dc(HWND window, POINT origin, std::vector<RECT> visible);
// Changes the origin and clip of an open screen DC (the window moved or
// another window uncovered part of it).
void set_screen_dc_area(HDC dc, POINT origin, std::vector<RECT> visible);
// Frees a DC made by open_screen_dc; false for a handle that is not one.
bool close_screen_dc(HDC dc);
HWND window_of_dc(HDC dc);

// The rectangles that make up a region (they do not overlap); empty for a
// handle that is not a region.
std::vector<RECT> region_rects(HRGN region);

}  // namespace plat::gdi
