// Pictures from outside: icon and cursor resources, and device-independent
// bitmaps as button files and resources carry them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/icons.h"
#include "win16/gdi.h"

namespace {

constexpr long kMaxSide = 256;
constexpr std::size_t kLargestHeader = 124;

// The bytes a DIB at `data` says it needs; 0 when it is not worth drawing.
std::size_t declared_size(const std::uint8_t* data, std::size_t size) {
    // A core header is 12 bytes, so passing this test also covers the 4-byte size field read next.
    if (size < sizeof(BITMAPCOREHEADER)) return 0;
    DWORD header_size;
    std::memcpy(&header_size, data, sizeof(header_size));
    long width, height;
    int bits;
    if (header_size == sizeof(BITMAPCOREHEADER)) {
        BITMAPCOREHEADER h;
        std::memcpy(&h, data, sizeof(h));
        width = h.bcWidth;
        height = h.bcHeight;
        bits = h.bcBitCount;
    } else if (header_size >= sizeof(BITMAPINFOHEADER) && header_size <= kLargestHeader && size >= header_size) {
        BITMAPINFOHEADER h;
        std::memcpy(&h, data, sizeof(h));
        width = h.biWidth;
        height = h.biHeight;
        bits = h.biBitCount;
    } else {
        return 0;
    }
    // Only positive heights pass, so top-down pictures are left out. The limits also keep the sums
    // below small: at 256 by 256 and 32 bits the rows take 1024 * 256 = 262144 bytes.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bits <= 0 || bits > 32) return 0;
    // Counts a full table of 4-byte entries at 8 bits or fewer, so 8 bits gives 1024 bytes and 24
    // bits gives none.
    const std::size_t table = bits <= 8 ? (std::size_t{1} << bits) * 4 : 0;
    // Rows are padded to whole 32-bit units: width 10 at 24 bits is 240 bits, and (240 + 31) / 32
    // * 4 gives 32 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    return header_size + table + stride * static_cast<std::size_t>(height);
}

void draw_dib(const std::uint8_t* data, std::size_t size) {
    const std::size_t needed = declared_size(data, size);
    // The header casts and the row pointer below rely on this test.
    if (needed == 0 || needed > size) return;
    DWORD header_size;
    std::memcpy(&header_size, data, sizeof(header_size));
    const int bits = header_size == sizeof(BITMAPCOREHEADER) ? reinterpret_cast<const BITMAPCOREHEADER*>(data)->bcBitCount
                                                             : reinterpret_cast<const BITMAPINFOHEADER*>(data)->biBitCount;
    const std::size_t table = bits <= 8 ? (std::size_t{1} << bits) * 4 : 0;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(data);
    const void* rows = data + header_size + table;
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP target = CreateBitmap(32, 32, 1, 8, nullptr);
    const HGDIOBJ old = SelectObject(dc, target);
    // Reads the same table first as colours, then as 16-bit palette indexes.
    for (UINT usage : {DIB_RGB_COLORS, DIB_PAL_COLORS}) {
        const HBITMAP picture = CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, rows, info, usage);
        if (picture != 0) DeleteObject(picture);
        // The source stays 8 by 8 even for a 1 by 1 picture, so rectangles larger than the picture
        // are tried too.
        StretchDIBits(dc, 0, 0, 32, 32, 0, 0, 8, 8, rows, info, usage, SRCCOPY);
        SetDIBitsToDevice(dc, 0, 0, 8, 8, 0, 0, 0, 8, rows, info, usage);
    }
    // A bitmap cannot be deleted properly while selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    // The calls take their headers as structures, so give them aligned bytes.
    const std::vector<std::uint8_t> copy(input, input + size);
    const std::uint8_t* data = copy.data();
    const std::span<const BYTE> bytes(data, size);
    // Every reader gets the same bytes; a zero handle counts as a refusal, and others are freed at
    // once so that repeated runs do not pile up handles.
    if (const HBITMAP bitmap = plat::gdi::create_bitmap_from_resource(bytes)) DeleteObject(bitmap);
    if (const HICON icon = plat::gdi::create_icon_from_resource(bytes)) DestroyIcon(icon);
    if (const HCURSOR cursor = plat::gdi::create_cursor_from_resource(bytes)) DestroyCursor(cursor);
    draw_dib(data, size);
    return 0;
}
