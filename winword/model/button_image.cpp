/*
 * Resizes a button picture by integer scaling of coordinates: from 16 to 24 pixels wide, column 23
 * reads column 23 * 16 / 24 = 15.
 */
#include "model/button_image.h"

namespace winword {

ButtonImage scaled(const ButtonImage& image, ImageSize size) {
    if (image.size == size) return image;
    ButtonImage result(size);
    // With nothing to sample, the result stays plain button face.
    if (image.empty()) return result;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            result.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)] =
                image.at(x * image.size.width / size.width, y * image.size.height / size.height);
    return result;
}

}  // namespace winword
