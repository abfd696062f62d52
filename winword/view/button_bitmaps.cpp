/*
 * Converts button pictures between the model's pixels and device bitmaps, and picks the picture a
 * toolbar item shows. Both directions pass through 24-bit rows stored bottom first: dib_rows fills
 * them for drawing and for new bitmaps, and image_of reads them back. Pictures from the resources
 * take that second path too, then are scaled to the size asked for. Where no picture is found, a
 * plain ButtonImage of that size stands in.
 */
#include "view/button_bitmaps.h"

#include <cctype>
#include <cstring>

#include "win16/win16.h"

namespace winword {

namespace {

constexpr WORD kTrueColour = 24;

// Rows of a 24-bit picture are padded to whole 32-bit words.
std::size_t row_bytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }

// Has to describe exactly the rows dib_rows builds: a positive height means bottom row first, and
// BI_RGB means three plain bytes a pixel.
BITMAPINFO true_colour_info(ImageSize size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = size.height;  // bottom-up, as bitmap files are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kTrueColour;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// The screen's context for as long as the object lives.
class ScreenContext {
public:
    ScreenContext() : dc_(GetDC(0)) {}
    ~ScreenContext() { ReleaseDC(0, dc_); }
    // A copy would release the same context a second time.
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// The picture as the rows of a 24-bit bitmap, bottom row first.
std::vector<BYTE> dib_rows(const ButtonImage& image) {
    const ImageSize size = image.size;
    // Width 17 needs 51 bytes of pixels, padded to 52 a row; the padding stays zero.
    std::vector<BYTE> bits(row_bytes(size.width) * static_cast<std::size_t>(size.height));
    for (int y = 0; y < size.height; ++y) {
        // Turns the picture over: with height 16, row 0 of the image goes to row 15 of the buffer.
        BYTE* row = bits.data() + row_bytes(size.width) * static_cast<std::size_t>(size.height - 1 - y);
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t rgb = image.at(x, y);
            // Blue comes first in a bitmap row: 0x123456 is stored as 56, 34, 12.
            row[3 * x] = static_cast<BYTE>(rgb);
            row[3 * x + 1] = static_cast<BYTE>(rgb >> 8);
            row[3 * x + 2] = static_cast<BYTE>(rgb >> 16);
        }
    }
    return bits;
}

std::string resource_name(const std::string& command, ImageSize size) {
    std::string name;
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char c : command) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + std::to_string(size.width);
}

}  // namespace

void draw_picture(HDC dc, int x, int y, const ButtonImage& image) {
    if (image.empty()) return;
    const std::vector<BYTE> bits = dib_rows(image);
    const BITMAPINFO info = true_colour_info(image.size);
    SetDIBitsToDevice(dc, x, y, image.size.width, image.size.height, 0, 0, 0, static_cast<UINT>(image.size.height),
                      bits.data(), &info, DIB_RGB_COLORS);
}

// The caller owns the bitmap returned and has to delete it.
HBITMAP bitmap_of(const ButtonImage& image) {
    const ImageSize size = image.size;
    if (image.empty()) return 0;
    const std::vector<BYTE> bits = dib_rows(image);
    ScreenContext screen;
    HBITMAP bitmap = CreateCompatibleBitmap(screen.get(), size.width, size.height);
    if (bitmap == 0) return 0;
    const BITMAPINFO info = true_colour_info(size);
    SetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(size.height), bits.data(), &info, DIB_RGB_COLORS);
    return bitmap;
}

std::optional<ButtonImage> image_of(HBITMAP bitmap) {
    BITMAP shape{};
    // GetObject answers the bytes it filled in, so a handle of another kind, such as a pen, fails
    // the comparison.
    if (bitmap == 0 || GetObject(bitmap, sizeof shape, &shape) != sizeof shape) return std::nullopt;
    // Checked before the buffer is sized: at the limit, 256 by 256, it takes 768 bytes a row and
    // 196,608 in all.
    if (shape.bmWidth <= 0 || shape.bmHeight <= 0 || shape.bmWidth > kLargestPastedPicture ||
        shape.bmHeight > kLargestPastedPicture)
        return std::nullopt;
    const ImageSize size{shape.bmWidth, shape.bmHeight};
    std::vector<BYTE> bits(row_bytes(size.width) * static_cast<std::size_t>(size.height));
    BITMAPINFO info = true_colour_info(size);
    ScreenContext screen;
    // Fewer rows than asked for counts as failure, so a partly read picture is not returned.
    if (GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(size.height), bits.data(), &info, DIB_RGB_COLORS) !=
        size.height)
        return std::nullopt;
    ButtonImage image(size);
    for (int y = 0; y < size.height; ++y) {
        // The same turning over as in dib_rows, so a picture's top row is its row 0 again.
        const BYTE* row = bits.data() + row_bytes(size.width) * static_cast<std::size_t>(size.height - 1 - y);
        for (int x = 0; x < size.width; ++x)
            image.pixels[static_cast<std::size_t>(y * size.width + x)] =
                (static_cast<std::uint32_t>(row[3 * x + 2]) << 16) | (row[3 * x + 1] << 8) | row[3 * x];
    }
    return image;
}

ButtonImage command_picture(HINSTANCE resources, const std::string& command, ImageSize size) {
    if (resources != 0 && !command.empty()) {
        if (HBITMAP bitmap = LoadBitmap(resources, resource_name(command, size).c_str())) {
            std::optional<ButtonImage> image = image_of(bitmap);
            // The pixels have been copied out by now, so the bitmap goes whether or not they could
            // be read.
            DeleteObject(bitmap);
            if (image) return scaled(*image, size);
        }
    }
    return ButtonImage(size);
}

ButtonImage picture_of(HINSTANCE resources, const ToolbarItem& item, ImageSize size) {
    // The item's own picture comes before the checks of kind and category, so it is shown for any
    // item that has one.
    if (item.image) return scaled(*item.image, size);
    if (item.kind != ItemKind::Button || item.category != ButtonCategory::BuiltIn) return ButtonImage(size);
    return command_picture(resources, item.command, size);
}

}  // namespace winword
