// Button pictures as the screen and the clipboard hold them: display
// bitmaps to and from the pixels of the model, and the pictures the
// program carries for its built-in commands.
#pragma once

#include <optional>
#include <string>

#include "model/toolbars.h"
#include "win16/types.h"

namespace winword {

// The largest bitmap taken as a button's picture; a larger one is refused
// rather than shrunk.
inline constexpr int kLargestPastedPicture = 256;

// Draws the picture with its top left corner at (x, y).
void draw_picture(HDC dc, int x, int y, const ButtonImage& image);
// A bitmap in the display's format holding the picture; 0 when out of handles.
HBITMAP bitmap_of(const ButtonImage& image);
// The pixels of a bitmap; empty for a handle that is no bitmap or one
// larger than kLargestPastedPicture either way.
std::optional<ButtonImage> image_of(HBITMAP bitmap);

// The program's own picture of a built-in command at a button size: the
// bitmap resource named after the command and the size ("FILENEW16");
// the bare button face when there is none.
ButtonImage command_picture(HINSTANCE resources, const std::string& command, ImageSize size);

// What a toolbar item shows at a size: the picture the user gave it,
// scaled when it was made for the other size, else the command's own.
ButtonImage picture_of(HINSTANCE resources, const ToolbarItem& item, ImageSize size);

}  // namespace winword
