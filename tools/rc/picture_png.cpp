// PNG pictures through libpng's simplified reading interface.
#include <png.h>

#include "picture.h"
#include "platform/resource_formats.h"

namespace rc {

namespace {
constexpr BYTE kOpaqueFrom = 128;  // alpha below this is transparent
}

bool load_png(const std::vector<BYTE>& bytes, const std::string& file_name, Picture& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = file_name + ": not a readable PNG file (" + image.message + ")";
        png_image_free(&image);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > plat::res::kMaxPictureSide ||
        image.height > plat::res::kMaxPictureSide) {
        error = file_name + ": a picture is 1 to 4096 pixels on a side";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<BYTE> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = file_name + ": damaged PNG file (" + image.message + ")";
        png_image_free(&image);
        return false;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const BYTE* p = &rgba[i * 4];
        Pixel& pixel = picture.pixels[i];
        pixel.colour = static_cast<COLORREF>(p[0] | (p[1] << 8) | (p[2] << 16));
        if (p[3] < kOpaqueFrom) pixel = Pixel{PixelKind::Transparent, 0};
    }
    return true;
}

}  // namespace rc
