// The DIB calls: CreateDIBitmap, GetDIBits, SetDIBits, SetDIBitsToDevice,
// StretchDIBits.
#include "dib.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "device_format.h"
#include "gdi_state.h"
#include "painter.h"
#include "transfer.h"

namespace plat::gdi {

namespace {

constexpr std::size_t kCoreHeaderSize = sizeof(BITMAPCOREHEADER);
constexpr std::size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
// The largest header of the later versions of the format, which start with
// the 40-byte one; anything longer is damage, not a header.
constexpr std::size_t kLargestHeaderSize = 124;

// Rounds the bits of a row up to whole 32-bit units. Five pixels of 24 bits are 120 bits, (120 +
// 31) / 32 is 4 units, so the row takes 16 bytes.
std::size_t dib_stride(int width, int bits) { return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4; }

// Pixel values of `depth` bits for each colour of a table.
std::vector<Pixel> table_pixels(const std::vector<std::uint32_t>& colors, int depth) {
    std::vector<Pixel> out;
    out.reserve(colors.size());
    for (std::uint32_t c : colors) out.push_back(nearest_device(c, depth));
    return out;
}

}  // namespace

// The size field at the start tells the two header families apart; both are reduced to the same
// few fields, checked together, and then the colour table behind the header is read. For depths up
// to 8 bits the resulting table has an entry for every possible index, which decode_dib relies on.
std::optional<DibLayout> read_dib_layout(const void* info, UINT usage, DeviceContext* dc) {
    if (info == nullptr || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) return std::nullopt;
    DibLayout layout;
    DWORD size;
    // Copied rather than read through a cast pointer, so the header may start at any address.
    std::memcpy(&size, info, sizeof(size));
    const BYTE* bytes = static_cast<const BYTE*>(info);
    int planes;
    // Stays 0 for the core header, which has no such field, and 0 selects the full table below.
    DWORD used = 0;
    if (size == kCoreHeaderSize) {
        BITMAPCOREHEADER header;
        std::memcpy(&header, info, sizeof(header));
        layout.core = true;
        layout.width = header.bcWidth;
        layout.height = header.bcHeight;
        layout.bits = header.bcBitCount;
        planes = header.bcPlanes;
    } else if (size >= kInfoHeaderSize && size <= kLargestHeaderSize) {
        BITMAPINFOHEADER header;
        std::memcpy(&header, info, sizeof(header));
        if (header.biCompression != BI_RGB) return std::nullopt;
        layout.width = header.biWidth;
        layout.height = header.biHeight;
        layout.bits = header.biBitCount;
        planes = header.biPlanes;
        used = header.biClrUsed;
    } else {
        return std::nullopt;
    }
    if (planes != 1 || !valid_depth(layout.bits) || !valid_surface_size(layout.width, layout.height))
        return std::nullopt;
    layout.header_size = size;
    layout.stride = dib_stride(layout.width, layout.bits);
    if (layout.bits <= 8) {
        const int full = 1 << layout.bits;
        // An 8-bit picture with a count of 16 has 16 entries to read; a count of 0, or of 256 and
        // more, means all 256. The limit keeps a large count from making the loop read past a full
        // table.
        layout.table_entries = used != 0 && used < static_cast<DWORD>(full) ? static_cast<int>(used) : full;
    }
    // The table starts after the size the header itself declares, so the extra fields of a longer
    // header are stepped over.
    const BYTE* table = bytes + size;
    const PaletteObject* palette = dc != nullptr ? find_palette(dc->state().palette) : nullptr;
    for (int i = 0; i < layout.table_entries; ++i) {
        if (usage == DIB_PAL_COLORS) {
            WORD index;
            std::memcpy(&index, table + static_cast<std::size_t>(i) * 2, sizeof(index));
            // Black stands in when there is no palette or the index lies past its end.
            std::uint32_t rgb = 0;
            if (palette != nullptr && index < palette->entries.size()) {
                const PALETTEENTRY& e = palette->entries[index];
                rgb = rgb32(e.peRed, e.peGreen, e.peBlue);
            }
            layout.colors.push_back(rgb);
        } else {
            // Entries are stored blue, green, red, hence the reversed order of the bytes; the
            // fourth byte of the longer form is ignored.
            const BYTE* entry = table + static_cast<std::size_t>(i) * (layout.core ? 3 : 4);
            layout.colors.push_back(rgb32(entry[2], entry[1], entry[0]));
        }
    }
    // Pixels whose index lies beyond a short table show its first colour.
    if (layout.bits <= 8) layout.colors.resize(std::size_t{1} << layout.bits, layout.colors.empty() ? 0 : layout.colors[0]);
    return layout;
}

// `bits` must point at the first row to decode and hold scan_count rows of layout.stride bytes; no
// length is passed to check this against.
Surface decode_dib(const DibLayout& layout, const BYTE* bits, int scan_count, int depth) {
    Surface out(layout.width, scan_count, depth);
    std::vector<Pixel> raw(static_cast<std::size_t>(layout.width));
    // Converting the table once to the target depth turns each indexed pixel into a plain lookup.
    const std::vector<Pixel> table = table_pixels(layout.colors, depth);
    // Used for 24-bit rows going to a smaller depth: each distinct colour is matched once and
    // later pixels reuse the answer.
    std::unordered_map<Pixel, Pixel> cache;
    for (int scan = 0; scan < scan_count; ++scan) {
        const BYTE* in = bits + static_cast<std::size_t>(scan) * layout.stride;
        // The first row in memory is the lowest of the picture, so with three rows scan 0 fills
        // row 2 and scan 2 fills row 0.
        Pixel* row = out.row(scan_count - 1 - scan);
        unpack_row(in, layout.bits, raw.data(), layout.width);
        if (layout.bits <= 8) {
            // The index needs no check, because unpacked values of this depth stay below the
            // 2^bits entries of the table.
            for (int x = 0; x < layout.width; ++x) row[x] = table[raw[static_cast<std::size_t>(x)]];
        } else if (depth == 24) {
            std::copy(raw.begin(), raw.end(), row);
        } else {
            for (int x = 0; x < layout.width; ++x) {
                auto [it, fresh] = cache.try_emplace(raw[static_cast<std::size_t>(x)], 0);
                if (fresh) it->second = nearest_device(it->first, depth);
                row[x] = it->second;
            }
        }
    }
    return out;
}

}  // namespace plat::gdi

using namespace plat;
using namespace plat::gdi;

namespace {

// The rows [first, first + count) of a DIB of `height` rows that exist.
int clamp_scans(UINT first, UINT count, int height) {
    // Comparing first keeps the subtraction below from wrapping, and no sum of first and count is
    // formed. For a height of 10, first 8 and count 5 leave 2 rows.
    if (first >= static_cast<UINT>(height)) return 0;
    return static_cast<int>(std::min<UINT>(count, static_cast<UINT>(height) - first));
}

// Reads just header_size and core from the layout. It writes one entry for each colour
// device_colors returns, so the memory behind the header must have room for them.
void write_color_table(BITMAPINFO* info, const DibLayout& layout, UINT usage, int bits) {
    BYTE* table = reinterpret_cast<BYTE*>(info) + layout.header_size;
    const auto colors = device_colors(bits);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (usage == DIB_PAL_COLORS) {
            // Each entry is its own position, an identity mapping, so pixel value i refers to
            // palette entry i.
            const WORD index = static_cast<WORD>(i);
            std::memcpy(table + i * 2, &index, sizeof(index));
        } else if (layout.core) {
            // The low byte of a colour is blue and comes first in the entry, matching the order
            // read_dib_layout expects.
            const RGBTRIPLE entry{static_cast<BYTE>(colors[i]), static_cast<BYTE>(colors[i] >> 8), static_cast<BYTE>(colors[i] >> 16)};
            std::memcpy(table + i * 3, &entry, sizeof(entry));
        } else {
            const RGBQUAD entry{static_cast<BYTE>(colors[i]), static_cast<BYTE>(colors[i] >> 8), static_cast<BYTE>(colors[i] >> 16), 0};
            std::memcpy(table + i * 4, &entry, sizeof(entry));
        }
    }
}

}  // namespace

// The header supplies only the new bitmap's size. The pixels are described by `info` and go
// through SetDIBits, which converts them to the display's depth.
HBITMAP CreateDIBitmap(HDC handle, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (header == nullptr) return 0;
    int width, height;
    if (header->biSize == sizeof(BITMAPCOREHEADER)) {
        BITMAPCOREHEADER core;
        std::memcpy(&core, header, sizeof(core));
        width = core.bcWidth;
        height = core.bcHeight;
    } else if (header->biSize >= sizeof(BITMAPINFOHEADER)) {
        width = header->biWidth;
        height = header->biHeight;
    } else {
        return 0;
    }
    // The bitmap takes the display's format.
    const int depth = gdi::state().screen.depth;
    const HBITMAP bitmap = create_bitmap(width, height, depth);
    if (bitmap == 0) return 0;
    if ((init & CBM_INIT) != 0 && bits != nullptr &&
        SetDIBits(handle, bitmap, 0, static_cast<UINT>(height), bits, info, usage) == 0) {
        // No row was set, so the caller gets 0 and would have no handle to free the bitmap with.
        DeleteObject(bitmap);
        return 0;
    }
    return bitmap;
}

int SetDIBits(HDC handle, HBITMAP bitmap_handle, UINT start_scan, UINT scan_count, const void* bits,
              const BITMAPINFO* info, UINT usage) {
    BitmapObject* bitmap = find_bitmap(bitmap_handle);
    if (bitmap == nullptr || bits == nullptr) return 0;
    // The context serves only to look up palette indexes here, so a handle that finds none is no
    // error; DIB_PAL_COLORS entries then become black.
    const auto layout = read_dib_layout(info, usage, find_dc(handle));
    if (!layout) return 0;
    Surface& surface = bitmap->surface;
    const int count = clamp_scans(start_scan, scan_count, layout->height);
    if (count == 0) return 0;
    // Decoding at the bitmap's own depth lets the rows be copied without further conversion.
    // `bits` starts with the row of start_scan, not with row 0 of the picture.
    const Surface band = decode_dib(*layout, static_cast<const BYTE*>(bits), count, surface.depth);
    const int width = std::min(surface.width, band.width);
    for (int scan = 0; scan < count; ++scan) {
        // Scan line 0 is the bitmap's bottom row.
        const int y = surface.height - 1 - (static_cast<int>(start_scan) + scan);
        // y falls as scan rises, so once it leaves the top of the bitmap all further rows do too.
        // They still count in the returned number.
        if (y < 0) break;
        // The band is stored top-down while scan counts upwards. In a bitmap 10 rows high, with
        // start_scan 2 and 3 rows, scan 0 takes band row 2 to y 7.
        const Pixel* in = band.row(count - 1 - scan);
        std::copy(in, in + width, surface.row(y));
    }
    return count;
}

// Works in three steps: fill in the header, write the colour table, then convert the rows. The
// caller's size field picks the header form and its bit count picks the output depth; the other
// header fields it set are not used as input.
int GetDIBits(HDC handle, HBITMAP bitmap_handle, UINT start_scan, UINT scan_count, void* bits, BITMAPINFO* info,
              UINT usage) {
    const BitmapObject* bitmap = find_bitmap(bitmap_handle);
    if (bitmap == nullptr || info == nullptr || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) return 0;
    const Surface& surface = bitmap->surface;
    const DWORD size = info->bmiHeader.biSize;
    const bool core = size == sizeof(BITMAPCOREHEADER);
    if (!core && (size < sizeof(BITMAPINFOHEADER) || size > kLargestHeaderSize)) return 0;
    int wanted_bits = core ? reinterpret_cast<BITMAPCOREHEADER*>(info)->bcBitCount : info->bmiHeader.biBitCount;
    // A bit count of 0 asks for the bitmap's own depth, and the header written back tells the
    // caller which one that was.
    if (wanted_bits == 0) wanted_bits = surface.depth;
    if (!valid_depth(wanted_bits)) return 0;
    const std::size_t stride = ((static_cast<std::size_t>(surface.width) * wanted_bits + 31) / 32) * 4;
    if (core) {
        BITMAPCOREHEADER header{static_cast<DWORD>(sizeof(BITMAPCOREHEADER)), static_cast<WORD>(surface.width),
                                static_cast<WORD>(surface.height), 1, static_cast<WORD>(wanted_bits)};
        std::memcpy(info, &header, sizeof(header));
    } else {
        BITMAPINFOHEADER& header = info->bmiHeader;
        // Changed in place, so header fields not assigned here keep the caller's values, and so
        // does the size field that locates the table.
        header.biWidth = surface.width;
        header.biHeight = surface.height;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(wanted_bits);
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(stride * surface.height);
        header.biClrUsed = 0;
        header.biClrImportant = 0;
    }
    DibLayout layout;
    layout.header_size = size;
    layout.core = core;
    write_color_table(info, layout, usage, wanted_bits);
    // Without a buffer this is a query: the header and table are already filled in, and the
    // bitmap's height is the answer.
    if (bits == nullptr) return surface.height;
    const int count = clamp_scans(start_scan, scan_count, surface.height);
    const auto table = device_colors(wanted_bits);
    // With palette indexes the rows index the selected palette's entries.
    std::vector<std::uint32_t> palette_colors;
    if (usage == DIB_PAL_COLORS && wanted_bits <= 8)
        if (DeviceContext* dc = find_dc(handle))
            if (const PaletteObject* palette = find_palette(dc->state().palette))
                for (std::size_t i = 0; i < palette->entries.size() && i < (std::size_t{1} << wanted_bits); ++i) {
                    const PALETTEENTRY& e = palette->entries[i];
                    palette_colors.push_back(rgb32(e.peRed, e.peGreen, e.peBlue));
                }
    std::unordered_map<Pixel, Pixel> cache;
    std::vector<Pixel> converted(static_cast<std::size_t>(surface.width));
    auto* out = static_cast<BYTE*>(bits);
    for (int scan = 0; scan < count; ++scan) {
        const Pixel* row = surface.row(surface.height - 1 - (static_cast<int>(start_scan) + scan));
        for (int x = 0; x < surface.width; ++x) {
            Pixel value = row[x];
            // A palette forces the search even when the depths are equal, because the values
            // written must be palette positions. Without one, equal depths pass pixels through
            // unchanged.
            if (!palette_colors.empty()) {
                const std::uint32_t rgb = rgb_of_pixel(value, surface.depth);
                // Keyed by colour, so the search for the nearest entry runs once for each distinct
                // colour and not for each pixel.
                auto [it, fresh] = cache.try_emplace(rgb, 0);
                if (fresh) it->second = static_cast<Pixel>(nearest_in(palette_colors, rgb));
                value = it->second;
            } else if (surface.depth != wanted_bits) {
                const std::uint32_t rgb = rgb_of_pixel(value, surface.depth);
                if (wanted_bits == 24) {
                    value = rgb;
                } else {
                    auto [it, fresh] = cache.try_emplace(rgb, 0);
                    if (fresh) it->second = static_cast<Pixel>(wanted_bits == 8 ? nearest_device(rgb, 8) : nearest_in(table, rgb));
                    value = it->second;
                }
            }
            converted[static_cast<std::size_t>(x)] = value;
        }
        BYTE* line = out + static_cast<std::size_t>(scan) * stride;
        // Clears the row first, so the padding behind the last pixel does not keep what the buffer
        // held before.
        std::memset(line, 0, stride);
        pack_row(converted.data(), wanted_bits, line, surface.width);
    }
    return count;
}

int SetDIBitsToDevice(HDC handle, int x, int y, int width, int height, int x_source, int y_source, UINT start_scan,
                      UINT scan_count, const void* bits, const BITMAPINFO* info, UINT usage) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || dc->target() == nullptr || bits == nullptr || width <= 0 || height <= 0) return 0;
    const auto layout = read_dib_layout(info, usage, dc);
    if (!layout) return 0;
    const int count = clamp_scans(start_scan, scan_count, layout->height);
    if (count == 0) return 0;
    const Surface band = decode_dib(*layout, static_cast<const BYTE*>(bits), count, target_depth(*dc));
    // Scan lines count from the bottom; only those of the band are drawn.
    const int band_end = static_cast<int>(start_scan) + count;
    const int low = std::max(y_source, static_cast<int>(start_scan));
    const int high = std::min(y_source + height, band_end);
    if (high > low) {
        const int band_top = band_end - high;
        const POINT corner = dc->to_target(x, y + height - (high - y_source));
        Transfer t;
        t.destination = RECT{corner.x, corner.y, corner.x + width, corner.y + (high - low)};
        t.source = &band;
        t.source_rect = RECT{x_source, band_top, x_source + width, band_top + (high - low)};
        t.rop = kRopSrcCopy;
        run_transfer(*dc, t);
    }
    // Reports the rows decoded, even if none of them fell inside the requested rectangle.
    return count;
}

int StretchDIBits(HDC handle, int x, int y, int width, int height, int x_source, int y_source, int source_width,
                  int source_height, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop_code) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || dc->target() == nullptr || bits == nullptr) return 0;
    const auto layout = read_dib_layout(info, usage, dc);
    if (!layout) return 0;
    const Surface picture = decode_dib(*layout, static_cast<const BYTE*>(bits), layout->height, target_depth(*dc));
    const Rop3 rop = rop3_of(rop_code);
    std::optional<Pattern> pattern;
    if (rop_uses_pattern(rop)) {
        // The brush is realized only for raster operations that read a pattern, so a brush that
        // cannot be realized does not stop a plain copy.
        pattern = realize_brush(*dc, dc->state().brush);
        if (!pattern) return layout->height;
    }
    // The source rectangle is measured from the picture's bottom-left corner.
    const int top = layout->height - y_source - source_height;
    Transfer t;
    t.destination = extent_rect(dc->to_target(x, y), width, height);
    // A negative extent flips the picture along that axis; when both source and destination are
    // negative, the flips cancel out.
    t.mirror_x = (width < 0) != (source_width < 0);
    t.mirror_y = (height < 0) != (source_height < 0);
    t.source = &picture;
    t.source_rect = extent_rect(POINT{x_source, top}, source_width, source_height);
    t.rop = rop;
    // Points into the local optional, as t.source does to the local picture, so both must stay
    // alive until run_transfer returns.
    t.pattern = pattern ? &*pattern : nullptr;
    t.stretch_mode = dc->state().stretch_mode;
    run_transfer(*dc, t);
    return layout->height;
}
