// The picture on a toolbar button as pixels, independent of the screen.
#pragma once

#include <cstdint>
#include <vector>

namespace winword {

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize&) const = default;
};

// The two sizes toolbar buttons come in.
inline constexpr ImageSize kSmallButtonImage{16, 15};
inline constexpr ImageSize kLargeButtonImage{24, 23};

// The light grey face of a button, where a picture leaves it bare.
inline constexpr std::uint32_t kButtonFace = 0xC0C0C0;

struct ButtonImage {
    ImageSize size;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows from the top

    ButtonImage() = default;
    // A picture of `size` all in `colour`.
    explicit ButtonImage(ImageSize size_, std::uint32_t colour = kButtonFace)
        : size(size_), pixels(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height), colour) {}

    bool empty() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)];
    }
    bool operator==(const ButtonImage&) const = default;
};

// The picture at another size, each pixel taken from the nearest one.
ButtonImage scaled(const ButtonImage& image, ImageSize size);

}  // namespace winword
