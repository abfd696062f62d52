// Pictures written as device-independent bitmaps, icons and cursors.
#include <algorithm>
#include <map>

#include "picture.h"
#include "platform/resource_formats.h"
#include "script_writer.h"

namespace rc {

namespace {

namespace res = plat::res;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kDepths[] = {1, 4, 8};
constexpr int kTrueColour = 24;

// `table` holds the colours in the order they are written and `index` is its inverse. At 24 bits
// both stay empty and pixels carry their colour directly.
struct Encoding {
    int bits = 0;
    std::vector<COLORREF> table;  // empty for 24 bits
    std::map<COLORREF, std::size_t> index;
};

// The colour (XOR) value a pixel is written with.
COLORREF colour_of(const Pixel& p) {
    // These values work together with the mask bit: where it is set, black leaves the screen as it
    // is and white inverts it.
    switch (p.kind) {
    case PixelKind::Transparent: return kBlack;
    case PixelKind::Invert: return kWhite;
    case PixelKind::Colour: break;
    }
    return p.colour;
}

// The table takes the listed colours first, even unused ones, then the other used colours in
// numeric order, without repeats. Listed colours therefore count towards the depth: five colours
// exceed 2 but fit in 16, which gives 4 bits. A transparent pixel counts as black and an inverted
// one as white.
std::optional<Encoding> choose_encoding(const Picture& picture, std::string& error) {
    std::vector<COLORREF> used;
    for (const Pixel& p : picture.pixels) used.push_back(colour_of(p));
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());

    Encoding e;
    for (COLORREF c : picture.colour_order)
        if (std::find(e.table.begin(), e.table.end(), c) == e.table.end()) e.table.push_back(c);
    for (COLORREF c : used)
        if (std::find(e.table.begin(), e.table.end(), c) == e.table.end()) e.table.push_back(c);

    e.bits = kTrueColour;
    for (int bits : kDepths) {
        if (e.table.size() <= (std::size_t{1} << bits)) {
            e.bits = bits;
            break;
        }
    }
    // A requested depth can widen the result but not narrow it: five colours with bits 8 are
    // written at 8 bits, with bits 1 they are refused.
    if (picture.bits != 0) {
        if (picture.bits < e.bits) {
            error = std::to_string(e.table.size()) + " colours do not fit in " + std::to_string(picture.bits) + " bits";
            return std::nullopt;
        }
        e.bits = picture.bits;
    }
    if (e.bits == kTrueColour) e.table.clear();
    for (std::size_t i = 0; i < e.table.size(); ++i) e.index.emplace(e.table[i], i);
    return e;
}

// `header_height` is a separate argument because an icon's header counts the colour rows and the
// mask rows together, twice the picture's height.
void write_header(ByteWriter& w, const Picture& picture, const Encoding& e, int header_height, DWORD image_size) {
    w.u32(res::kBitmapInfoHeaderSize);
    w.u32(static_cast<DWORD>(picture.width));
    w.u32(static_cast<DWORD>(header_height));
    w.u16(1);  // planes
    w.u16(static_cast<WORD>(e.bits));
    w.u32(0);  // uncompressed
    w.u32(image_size);
    w.u32(0);
    w.u32(0);
    w.u32(0);  // the whole colour table
    w.u32(0);
    if (e.bits == kTrueColour) return;
    // The zero colour count above promises a full table, so the rest is padded with black: five
    // colours at 4 bits still write 16 entries, 64 bytes. A shorter table would make readers take
    // pixel data for colours.
    const std::size_t entries = std::size_t{1} << e.bits;
    for (std::size_t i = 0; i < entries; ++i) {
        const COLORREF c = i < e.table.size() ? e.table[i] : 0;
        w.u8(static_cast<BYTE>(c >> 16));  // blue
        w.u8(static_cast<BYTE>(c >> 8));   // green
        w.u8(static_cast<BYTE>(c));        // red
        w.u8(0);
    }
}

void write_colour_rows(ByteWriter& w, const Picture& picture, const Encoding& e) {
    const std::size_t stride = res::dib_stride(picture.width, e.bits);
    // A positive height in the header means the bottom row is stored first, while Picture keeps
    // its rows from the top.
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<BYTE> row(stride, 0);
        for (int x = 0; x < picture.width; ++x) {
            const COLORREF c = colour_of(picture.at(x, y));
            const auto ux = static_cast<std::size_t>(x);
            if (e.bits == kTrueColour) {
                row[ux * 3] = static_cast<BYTE>(c >> 16);
                row[ux * 3 + 1] = static_cast<BYTE>(c >> 8);
                row[ux * 3 + 2] = static_cast<BYTE>(c);
                continue;
            }
            const std::size_t bit = ux * static_cast<std::size_t>(e.bits);
            // The leftmost pixel takes the highest bits. At 4 bits, x = 3 starts at bit 12: byte
            // 1, shift 8 - 4 - 4 = 0, the low half. The row starts as zeros, so OR is enough.
            const int shift = 8 - e.bits - static_cast<int>(bit % 8);
            row[bit / 8] = static_cast<BYTE>(row[bit / 8] | (e.index.at(c) << shift));
        }
        w.raw(row);
    }
}

// The mask has one bit per pixel whatever the colour depth, set for transparent and inverted
// pixels alike; the colour rows tell those two apart. For x = 10 it sets 0x80 >> 2 = 0x20 in byte
// 1.
void write_mask_rows(ByteWriter& w, const Picture& picture) {
    const std::size_t stride = res::dib_stride(picture.width, 1);
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<BYTE> row(stride, 0);
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y).kind != PixelKind::Colour)
                row[static_cast<std::size_t>(x) / 8] = static_cast<BYTE>(row[static_cast<std::size_t>(x) / 8] | (0x80 >> (x % 8)));
        w.raw(row);
    }
}

// `w` may already hold bytes: a cursor's hot spot has to stand before the header. The order of
// header, colour rows and mask rows is fixed by the format.
std::optional<std::vector<BYTE>> icon_image(const Picture& picture, ByteWriter w, std::string& error) {
    auto e = choose_encoding(picture, error);
    if (!e) return std::nullopt;
    const std::size_t rows = static_cast<std::size_t>(picture.height);
    const auto size = static_cast<DWORD>((res::dib_stride(picture.width, e->bits) + res::dib_stride(picture.width, 1)) * rows);
    write_header(w, picture, *e, picture.height * 2, size);
    write_colour_rows(w, picture, *e);
    write_mask_rows(w, picture);
    return std::move(w.bytes);
}

}  // namespace

std::optional<std::vector<BYTE>> bitmap_bytes(const Picture& picture, std::string& error) {
    // A bitmap carries no mask, so colour_of would turn such pixels into plain black or white;
    // they are refused before anything is encoded.
    for (const Pixel& p : picture.pixels) {
        if (p.kind != PixelKind::Colour) {
            error = "a bitmap has no transparent or inverted pixels";
            return std::nullopt;
        }
    }
    auto e = choose_encoding(picture, error);
    if (!e) return std::nullopt;
    ByteWriter w;
    const auto size = static_cast<DWORD>(res::dib_stride(picture.width, e->bits) * static_cast<std::size_t>(picture.height));
    write_header(w, picture, *e, picture.height, size);
    write_colour_rows(w, picture, *e);
    return std::move(w.bytes);
}

std::optional<std::vector<BYTE>> icon_bytes(const Picture& picture, std::string& error) {
    return icon_image(picture, ByteWriter{}, error);
}

std::optional<std::vector<BYTE>> cursor_bytes(const Picture& picture, std::string& error) {
    ByteWriter w;
    const POINT hot = picture.hot_spot.value_or(POINT{0, 0});
    w.u16(static_cast<WORD>(hot.x));
    w.u16(static_cast<WORD>(hot.y));
    return icon_image(picture, std::move(w), error);
}

}  // namespace rc
