/*
 * Converts between bitmap handles and device-independent bitmaps in memory. Both directions hold a
 * PaletteScreen while GDI works, so colours are matched against the default palette. On the way
 * out, the colour table size and the padded row length computed here fix where the pixel rows
 * start and how large the block is.
 */
#include "dib_conversion.h"

#include <cstring>

#include "bitmap_tools.h"

namespace pixbar6 {

namespace {

// The screen's context with the default palette selected and realised.
class PaletteScreen {
public:
    PaletteScreen() : previous_(SelectPalette(screen_.get(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE)) {
        RealizePalette(screen_.get());
    }
    PaletteScreen(const PaletteScreen&) = delete;
    PaletteScreen& operator=(const PaletteScreen&) = delete;
    ~PaletteScreen() { SelectPalette(screen_.get(), previous_, FALSE); }
    HDC get() const { return screen_.get(); }

private:
    // Must stay declared before previous_, whose initialiser already uses the context. The
    // destructor body puts the old palette back before this member is destroyed.
    ScreenDC screen_;
    HPALETTE previous_;
};

std::size_t row_bytes(LONG width, WORD bit_count) {
    // Rows are padded to whole 4-byte units: 17 pixels at 4 bits make 68 bits, which take 3 units,
    // 12 bytes.
    return ((static_cast<std::size_t>(width) * bit_count + 31) / 32) * 4;
}

}  // namespace

WORD display_bit_count() {
    ScreenDC screen;
    const int depth = GetDeviceCaps(screen.get(), PLANES) * GetDeviceCaps(screen.get(), BITSPIXEL);
    if (depth <= 1) return 1;
    if (depth <= 4) return 4;
    if (depth <= 8) return 8;
    // Depths above 8 end here, so a 16-bit display gives 24, which needs no colour table.
    return 24;
}

int colour_table_entries(WORD bit_count) {
    switch (bit_count) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

HBITMAP bitmap_from_dib(const BITMAPINFO* info, const void* rows) {
    PaletteScreen screen;
    return CreateDIBitmap(screen.get(), &info->bmiHeader, CBM_INIT, rows, info, DIB_RGB_COLORS);
}

std::vector<BYTE> dib_of_bitmap(HBITMAP bitmap, WORD bit_count) {
    const BitmapSize size = bitmap_size(bitmap);
    if (size.width <= 0 || size.height <= 0) return {};
    const std::size_t table_bytes = static_cast<std::size_t>(colour_table_entries(bit_count)) * sizeof(RGBQUAD);
    const std::size_t image_bytes = row_bytes(size.width, bit_count) * static_cast<std::size_t>(size.height);
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + table_bytes + image_bytes, 0);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = size.width;
    header.biHeight = size.height;
    header.biPlanes = 1;
    header.biBitCount = bit_count;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(image_bytes);
    std::memcpy(dib.data(), &header, sizeof header);
    auto* info = reinterpret_cast<BITMAPINFO*>(dib.data());
    PaletteScreen screen;
    const int rows = GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(size.height),
                               dib.data() + sizeof(BITMAPINFOHEADER) + table_bytes, info, DIB_RGB_COLORS);
    // A partial read counts as failure, so a caller gets either the whole image or an empty block.
    if (rows != size.height) return {};
    // The call fills the header in again; keep the fields the file lays down.
    std::memcpy(dib.data(), &header, sizeof header);
    return dib;
}

}  // namespace pixbar6
