// PNG pictures through libpng's simplified reading interface. A PNG with a
// palette keeps its palette's order and depth (2 bits become 4).
#include <png.h>

#include "picture.h"
#include "platform/resource_formats.h"

namespace rc {

namespace {

constexpr BYTE kOpaqueFrom = 128;  // alpha below this is transparent
// The header chunk sits at a fixed place: signature, length, "IHDR", width, height.
constexpr std::size_t kBitDepthOffset = 24;
// The depth follows 8 + 4 + 4 + 4 + 4 = 24 bytes, and the colour type is the next byte.
constexpr std::size_t kColourTypeOffset = 25;
constexpr BYTE kPaletteColourType = 3;

// Partial transparency is rounded away: alpha 127 gives a transparent pixel, 128 a fully opaque
// one. Red goes into the low byte, as COLORREF wants.
Pixel pixel_of(const BYTE* rgba) {
    if (rgba[3] < kOpaqueFrom) return Pixel{PixelKind::Transparent, 0};
    return Pixel{PixelKind::Colour, static_cast<COLORREF>(rgba[0] | (rgba[1] << 8) | (rgba[2] << 16))};
}

// Read from the raw bytes because png_image does not report the bit depth. Returns 0 for a PNG
// without a palette; 2 bits become 4 because kDepths has no 2-bit form.
int palette_depth(const std::vector<BYTE>& bytes) {
    if (bytes.size() <= kColourTypeOffset || bytes[kColourTypeOffset] != kPaletteColourType) return 0;
    const int depth = bytes[kBitDepthOffset];
    return depth == 2 ? 4 : depth;
}

// libpng needs a zeroed png_image with its version set before reading starts. The destructor
// releases the reader's state on each return from load_png.
class PngImage {
public:
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    png_image image{};
};

}  // namespace

bool load_png(const std::vector<BYTE>& bytes, const std::string& file_name, Picture& picture, std::string& error) {
    PngImage png;
    png_image& image = png.image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = file_name + ": not a readable PNG file (" + image.message + ")";
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > plat::res::kMaxPictureSide ||
        image.height > plat::res::kMaxPictureSide) {
        error = file_name + ": a picture is 1 to 4096 pixels on a side";
        return false;
    }
    const int depth = palette_depth(bytes);
    const bool indexed = depth != 0 && (image.format & PNG_FORMAT_FLAG_COLORMAP);
    // The format must be set before the size macros, which compute from it: one byte per pixel
    // with a colour map, four without.
    image.format = indexed ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    std::vector<BYTE> data(PNG_IMAGE_SIZE(image));
    std::vector<BYTE> colormap(indexed ? PNG_IMAGE_COLORMAP_SIZE(image) : 0);
    if (!png_image_finish_read(&image, nullptr, data.data(), 0, indexed ? colormap.data() : nullptr)) {
        error = file_name + ": damaged PNG file (" + image.message + ")";
        return false;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    const std::size_t entries = colormap.size() / 4;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        if (!indexed) {
            picture.pixels[i] = pixel_of(&data[i * 4]);
        } else if (data[i] < entries) {
            picture.pixels[i] = pixel_of(&colormap[data[i] * 4u]);
        } else {
            error = file_name + ": a pixel lies outside the palette";
            return false;
        }
    }
    // Transparent entries are left out, so later ones move up: red, transparent, blue is listed as
    // red, blue. Without a palette `bits` and `colour_order` are not touched here, and
    // choose_encoding picks the depth from the colours used.
    if (indexed) {
        picture.bits = depth;
        for (std::size_t i = 0; i < entries; ++i) {
            const Pixel p = pixel_of(&colormap[i * 4]);
            if (p.kind == PixelKind::Colour) picture.colour_order.push_back(p.colour);
        }
    }
    return true;
}

}  // namespace rc
