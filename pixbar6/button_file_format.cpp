/*
 * Checks and composes the bytes of a button file, without touching files or the display.
 * pixel_rows_offset reads the header size first and uses it to tell the two header forms apart. It
 * then checks the format fields, works out where the colour table ends and lets rows_fit confirm
 * that the rows lie within the data. button_file_bytes goes the other way and joins the count, a
 * new file header and a finished bitmap.
 */
#include "button_file_format.h"

#include <cstring>

#include "dib_conversion.h"
#include "win16/gdi.h"

namespace pixbar6 {

namespace {

constexpr WORD kBitmapType = 0x4D42;  // "BM"
constexpr std::size_t kLargestHeader = 124;
constexpr std::size_t kCoreEntryBytes = sizeof(RGBTRIPLE);
constexpr std::size_t kInfoEntryBytes = sizeof(RGBQUAD);

template <class T>
T read_at(std::span<const BYTE> bytes, std::size_t offset) {
    T value;
    // Copying avoids any need for alignment. The caller must already have checked that the value
    // lies within the bytes.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

std::size_t default_entries(WORD bit_count) { return static_cast<std::size_t>(colour_table_entries(bit_count)); }

bool displayable(WORD planes, WORD bit_count) {
    return planes == 1 && (bit_count == 1 || bit_count == 4 || bit_count == 8 || bit_count == 24);
}

// The bytes from `offset` on hold `rows` rows of `width` pixels.
bool rows_fit(std::span<const BYTE> part, std::size_t offset, long long width, long long rows, WORD bit_count) {
    // Refusing rows of 0 or less also refuses top-down bitmaps, whose height is negative.
    if (width <= 0 || rows <= 0 || offset > part.size()) return false;
    // Rows are padded to 4 bytes: 17 pixels at 24 bits are 408 bits, which makes 13 groups of 32,
    // or 52 bytes.
    const unsigned long long stride = ((static_cast<unsigned long long>(width) * bit_count + 31) / 32) * 4;
    return stride * static_cast<unsigned long long>(rows) <= part.size() - offset;
}

}  // namespace

bool is_bitmap_file_header(std::span<const BYTE> header) {
    return header.size() >= kFileHeaderBytes && read_at<WORD>(header, 0) == kBitmapType;
}

std::optional<std::size_t> pixel_rows_offset(std::span<const BYTE> part) {
    if (part.size() < sizeof(DWORD)) return std::nullopt;
    const DWORD header_size = read_at<DWORD>(part, 0);
    if (header_size > part.size()) return std::nullopt;
    if (header_size == sizeof(BITMAPCOREHEADER)) {
        const auto header = read_at<BITMAPCOREHEADER>(part, 0);
        if (!displayable(header.bcPlanes, header.bcBitCount)) return std::nullopt;
        // The older header has no field for the colours used, so its table has the default length:
        // 16 entries of 3 bytes after the 12-byte header put the rows at 60.
        const std::size_t offset = header_size + default_entries(header.bcBitCount) * kCoreEntryBytes;
        if (!rows_fit(part, offset, header.bcWidth, header.bcHeight, header.bcBitCount)) return std::nullopt;
        return offset;
    }
    if (header_size < sizeof(BITMAPINFOHEADER) || header_size > kLargestHeader) return std::nullopt;
    const auto header = read_at<BITMAPINFOHEADER>(part, 0);
    if (header.biCompression != BI_RGB || !displayable(header.biPlanes, header.biBitCount)) return std::nullopt;
    const std::size_t entries = header.biClrUsed != 0 ? header.biClrUsed : default_entries(header.biBitCount);
    // Dividing the room left, rather than multiplying the entries, keeps a huge biClrUsed from
    // overflowing.
    if (entries > (part.size() - header_size) / kInfoEntryBytes) return std::nullopt;
    const std::size_t offset = header_size + entries * kInfoEntryBytes;
    if (!rows_fit(part, offset, header.biWidth, header.biHeight, header.biBitCount)) return std::nullopt;
    return offset;
}

int button_width_of(int strip_width, WORD count) { return strip_width / (count == 0 ? 1 : count); }

std::vector<BYTE> button_file_bytes(WORD count, std::span<const BYTE> dib, int table_entries) {
    BITMAPFILEHEADER file{};
    file.bfType = kBitmapType;
    file.bfSize = static_cast<DWORD>(kFileHeaderBytes + dib.size());
    // Counted from the bitmap file header, not from the start of the button file: with 16 colours
    // 14 + 40 + 64 = 118, while the rows lie at byte 120 of the whole file.
    file.bfOffBits = static_cast<DWORD>(kFileHeaderBytes + sizeof(BITMAPINFOHEADER) +
                                        static_cast<std::size_t>(table_entries) * kInfoEntryBytes);
    std::vector<BYTE> bytes(kBitmapPartOffset + dib.size());
    std::memcpy(bytes.data(), &count, sizeof count);
    std::memcpy(bytes.data() + kCountBytes, &file, sizeof file);
    std::memcpy(bytes.data() + kBitmapPartOffset, dib.data(), dib.size());
    return bytes;
}

}  // namespace pixbar6
