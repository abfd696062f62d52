/*
 * Turns the raw bytes of bitmap, icon and cursor resources into views, and reads single pixels out
 * of them. The three parse functions share one header reader, and a cursor is read as an icon with
 * a hot spot in front of it. Lengths are checked while parsing, so the pixel functions only test
 * coordinates and the colour index. The views point into the caller's bytes, which must outlive
 * them.
 */
#include "byte_reader.h"
#include "platform/resource_formats.h"

namespace plat::res {

namespace {

constexpr WORD kPlanes = 1;
constexpr DWORD kUncompressed = 0;

bool supported_bits(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

// Reads the header and colour table; `rows_per_image` divides the header's
// height (2 for icons, whose header counts the mask rows too). Leaves the
// reader at the first row.
std::optional<DibView> read_header(ByteReader& r, int rows_per_image, std::string* error) {
    DWORD header_size = 0, compression = 0, image_size = 0, colours_used = 0, important = 0;
    DWORD width = 0, height = 0, x_resolution = 0, y_resolution = 0;
    WORD planes = 0, bits = 0;
    if (!r.u32(header_size) || !r.u32(width) || !r.u32(height) || !r.u16(planes) || !r.u16(bits) ||
        !r.u32(compression) || !r.u32(image_size) || !r.u32(x_resolution) || !r.u32(y_resolution) ||
        !r.u32(colours_used) || !r.u32(important))
        return refuse<DibView>(error, "bitmap header is truncated");
    if (header_size < kBitmapInfoHeaderSize) return refuse<DibView>(error, "bitmap header is too small");
    std::span<const BYTE> rest_of_header;
    // Longer headers are accepted, and their extra bytes are skipped so that the colour table is
    // read from the right place. The size check above keeps this unsigned subtraction from
    // wrapping.
    if (!r.take(header_size - kBitmapInfoHeaderSize, rest_of_header))
        return refuse<DibView>(error, "bitmap header is truncated");
    const auto signed_width = static_cast<std::int32_t>(width);
    const auto signed_height = static_cast<std::int32_t>(height);
    // A negative height would mean rows stored top down; it is refused because the pixel functions
    // count rows from the bottom. For an icon, a height of 64 gives a picture of 32 rows, and an
    // odd height is refused.
    if (signed_width <= 0 || signed_height <= 0 || signed_width > kMaxPictureSide ||
        signed_height > kMaxPictureSide * rows_per_image || signed_height % rows_per_image != 0)
        return refuse<DibView>(error, "bitmap size is out of range");
    if (planes != kPlanes || !supported_bits(bits) || compression != kUncompressed)
        return refuse<DibView>(error, "bitmap format is not supported");
    DibView view;
    view.width = signed_width;
    view.height = signed_height / rows_per_image;
    view.bit_count = bits;
    view.stride = dib_stride(view.width, bits);
    std::size_t table = 0;
    if (bits <= 8) {
        const std::size_t full = std::size_t{1} << bits;
        // Zero means a full table, so 16 entries for 4 bits. A shorter table is accepted, which is
        // why pixel() must check each index.
        table = colours_used == 0 ? full : colours_used;
        if (table > full) return refuse<DibView>(error, "bitmap colour table is too large");
    }
    if (!r.take(table * kRgbQuadSize, view.colours)) return refuse<DibView>(error, "bitmap colour table is truncated");
    if (!r.take(view.stride * static_cast<std::size_t>(view.height), view.bits))
        return refuse<DibView>(error, "bitmap bits are truncated");
    return view;
}

// Rows are stored bottom up and the leftmost pixel is the top bit of its byte: x = 10 reads byte
// 1, shifted right by 5.
bool bit_at(std::span<const BYTE> rows, std::size_t stride, int height, int x, int y) {
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    return (rows[row * stride + static_cast<std::size_t>(x) / 8] >> (7 - x % 8)) & 1;
}

std::optional<IconView> read_icon(ByteReader& r, std::string* error) {
    auto image = read_header(r, 2, error);
    if (!image) return std::nullopt;
    IconView icon;
    icon.image = *image;
    // read_header has already consumed the colour rows, so the mask starts where the reader
    // stands. It has one bit per pixel whatever the picture's depth, hence its own stride.
    icon.mask_stride = dib_stride(image->width, 1);
    if (!r.take(icon.mask_stride * static_cast<std::size_t>(image->height), icon.mask))
        return refuse<IconView>(error, "icon mask is truncated");
    return icon;
}

}  // namespace

COLORREF DibView::pixel(int x, int y) const {
    // Coordinates outside the picture give 0, which a caller cannot tell from black.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t row = static_cast<std::size_t>(height - 1 - y) * stride;
    auto rgb = [](BYTE red, BYTE green, BYTE blue) {
        return static_cast<COLORREF>(red | (green << 8) | (blue << 16));
    };
    if (bit_count == 24) {
        const BYTE* p = bits.data() + row + static_cast<std::size_t>(x) * 3;
        // The file stores blue, green, red, while a COLORREF keeps red in its lowest byte.
        return rgb(p[2], p[1], p[0]);
    }
    const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bit_count);
    const BYTE byte = bits[row + bit / 8];
    // Leftmost pixels sit in the high bits. With 4 bits and x = 3, bit is 12, so byte 1 is shifted
    // by 0 and the mask 15 keeps its low half.
    const int shift = 8 - bit_count - static_cast<int>(bit % 8);
    const std::size_t index = (byte >> shift) & ((1u << bit_count) - 1);
    if ((index + 1) * kRgbQuadSize > colours.size()) return 0;
    const BYTE* q = colours.data() + index * kRgbQuadSize;
    return rgb(q[2], q[1], q[0]);
}

bool IconView::transparent(int x, int y) const {
    // Points outside the picture count as transparent, as does a set mask bit inside it.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return true;
    return bit_at(mask, mask_stride, image.height, x, y);
}

std::optional<DibView> parse_dib(std::span<const BYTE> bytes, std::string* error) {
    ByteReader r(bytes);
    return read_header(r, 1, error);
}

std::optional<IconView> parse_icon(std::span<const BYTE> bytes, std::string* error) {
    ByteReader r(bytes);
    return read_icon(r, error);
}

std::optional<IconView> parse_cursor(std::span<const BYTE> bytes, std::string* error) {
    ByteReader r(bytes);
    WORD x = 0, y = 0;
    if (!r.u16(x) || !r.u16(y)) return refuse<IconView>(error, "cursor hot spot is truncated");
    auto cursor = read_icon(r, error);
    if (!cursor) return std::nullopt;
    // This has to wait until the header has given the size. The hot spot words are unsigned, so
    // only the upper bounds need a test.
    if (x >= cursor->image.width || y >= cursor->image.height)
        return refuse<IconView>(error, "cursor hot spot lies outside the picture");
    cursor->hot_x = x;
    cursor->hot_y = y;
    return cursor;
}

}  // namespace plat::res
