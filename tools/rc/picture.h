// Pictures as authored: PNG files, or text pixel art. A pixel-art file:
//
//   ; comments start with a semicolon
//   bits 4            optional: the colour depth to write (1, 4, 8 or 24)
//   hotspot 3 0       optional: a cursor's hot spot (x, y from the top left)
//   colours
//   K 000000          a character and the colour it stands for (RRGGBB)
//   W FFFFFF
//   . transparent     icons and cursors: the screen shows through
//   ~ invert          icons and cursors: the screen is inverted
//   pixels
//   KKWW..
//   KKWW~~            rows from the top, all of one width
//
// Colours are written in the order the file lists them. A PNG file with a
// palette keeps the palette's order and its depth (2 bits become 4); other
// PNG files get as few bits as their colours need.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

namespace rc {

enum class PixelKind : BYTE { Colour, Transparent, Invert };

struct Pixel {
    PixelKind kind = PixelKind::Colour;
    COLORREF colour = 0;  // 0x00BBGGRR

    bool operator==(const Pixel&) const = default;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // rows from the top
    int bits = 0;               // 0: as few as the colours need
    std::optional<POINT> hot_spot;
    std::vector<COLORREF> colour_order;  // the colour table's order, when the file gives one

    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// Reads a PNG file or a pixel-art file (told apart by the PNG signature).
// On an error returns false with "file[:line]: message" in `error`.
bool load_picture(const std::filesystem::path& file, Picture& picture, std::string& error);
bool load_png(const std::vector<BYTE>& bytes, const std::string& file_name, Picture& picture, std::string& error);
bool load_pixel_art(const std::string& text, const std::string& file_name, Picture& picture, std::string& error);

// The resource bytes (see platform/resource_formats.h). On an error returns
// empty with the reason in `error`.
std::optional<std::vector<BYTE>> bitmap_bytes(const Picture& picture, std::string& error);
std::optional<std::vector<BYTE>> icon_bytes(const Picture& picture, std::string& error);
std::optional<std::vector<BYTE>> cursor_bytes(const Picture& picture, std::string& error);

}  // namespace rc
