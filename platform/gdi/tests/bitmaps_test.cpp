/*
 * Checks how GDI bitmaps take in and give back device-independent and device bits, and how blits
 * convert, scale and copy pixels. The DIB tests share one pattern: index_at picks a colour for
 * each pixel, make_dib packs the picture at a given bit count, a GDI call stores it, and GetPixel
 * or dib_color recovers colours to compare with the same pattern. Blit tests mostly set and read
 * raw pixel values instead. Wanted values depend on the screen depth and the default palette, so a
 * test that sets the depth does so before it takes a context.
 */
#include <cstring>

#include "gdi_test_support.h"

namespace velm::testing {
namespace {

constexpr int kWidth = 5;  // odd, so that rows need padding at every bit count
constexpr int kHeight = 3;

// A device-independent bitmap built in memory: header, colour table, rows.
struct Dib {
    std::vector<BYTE> info;  // header and colour table
    std::vector<BYTE> bits;
    const BITMAPINFO* header() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

// DIB rows are padded to 4 bytes. At width 5 that gives 4 bytes for 1 bit (5 bits used) and for 4
// bits (20), 8 for 8 bits (40) and 16 for 24 bits (120).
std::size_t dib_stride(int width, int bits) { return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4; }

// Pixel (x, y) (top-down) gets colour colors[index(x, y)].
int index_at(int x, int y, int count) { return (x * 3 + y * 7) % count; }

// Up to 8 bits each index must fit in bit_count bits, so colors may hold at most 2^bit_count
// entries: two for a 1-bit DIB. At 24 bits the colours go straight into the rows and there is no
// table.
Dib make_dib(int bit_count, const std::vector<COLORREF>& colors, bool core = false) {
    Dib dib;
    const int table = bit_count <= 8 ? (1 << bit_count) : 0;
    const std::size_t header_size = core ? sizeof(BITMAPCOREHEADER) : sizeof(BITMAPINFOHEADER);
    // A core header is followed by 3-byte colour entries, an info header by 4-byte ones whose last
    // byte stays 0.
    const std::size_t entry = core ? 3 : 4;
    dib.info.assign(header_size + table * entry, 0);
    if (core) {
        const BITMAPCOREHEADER h{sizeof(BITMAPCOREHEADER), kWidth, kHeight, 1, static_cast<WORD>(bit_count)};
        std::memcpy(dib.info.data(), &h, sizeof(h));
    } else {
        // Fields left at zero carry meaning: biCompression 0 is BI_RGB, and biClrUsed 0 stands for
        // a full colour table.
        BITMAPINFOHEADER h{};
        h.biSize = sizeof(h);
        h.biWidth = kWidth;
        h.biHeight = kHeight;
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(bit_count);
        std::memcpy(dib.info.data(), &h, sizeof(h));
    }
    // Entries beyond the given colours stay black, as when a two-colour picture goes into an 8-bit
    // DIB with 256 entries.
    for (int i = 0; i < table && i < static_cast<int>(colors.size()); ++i) {
        BYTE* e = dib.info.data() + header_size + i * entry;
        e[0] = GetBValue(colors[i]);
        e[1] = GetGValue(colors[i]);
        e[2] = GetRValue(colors[i]);
    }
    const std::size_t stride = dib_stride(kWidth, bit_count);
    dib.bits.assign(stride * kHeight, 0);
    for (int y = 0; y < kHeight; ++y) {
        BYTE* row = dib.bits.data() + (kHeight - 1 - y) * stride;  // bottom-up
        for (int x = 0; x < kWidth; ++x) {
            const int i = index_at(x, y, static_cast<int>(colors.size()));
            switch (bit_count) {
            // The leftmost pixel takes the highest bit: x = 0 shifts by 7, x = 4 by 3. The |=
            // relies on the rows starting as zeros.
            case 1: row[x / 8] |= static_cast<BYTE>(i << (7 - x % 8)); break;
            case 4: row[x / 2] |= static_cast<BYTE>((x & 1) ? i : i << 4); break;
            case 8: row[x] = static_cast<BYTE>(i); break;
            default:
                row[x * 3] = GetBValue(colors[i]);
                row[x * 3 + 1] = GetGValue(colors[i]);
                row[x * 3 + 2] = GetRValue(colors[i]);
            }
        }
    }
    return dib;
}

// The colour of pixel (x, y) of DIB rows read back with a 40-byte header.
COLORREF dib_color(const std::vector<BYTE>& info, const std::vector<BYTE>& bits, int bit_count, int x, int y) {
    // Undoes the packing of make_dib, with the same flip of rows, and looks the index up in the
    // table that came back with the bits.
    const BYTE* row = bits.data() + (kHeight - 1 - y) * dib_stride(kWidth, bit_count);
    int index = 0;
    switch (bit_count) {
    case 1: index = (row[x / 8] >> (7 - x % 8)) & 1; break;
    case 4: index = (x & 1) ? row[x / 2] & 0xF : row[x / 2] >> 4; break;
    case 8: index = row[x]; break;
    default: return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    }
    const BYTE* e = info.data() + sizeof(BITMAPINFOHEADER) + index * 4;
    return RGB(e[2], e[1], e[0]);
}

// Colours every depth shows exactly: black and white on a monochrome screen,
// the 16 VGA colours on the others.
std::vector<COLORREF> exact_colors(int screen_depth, int bit_count) {
    if (screen_depth == 1 || bit_count == 1) return {RGB(0, 0, 0), RGB(255, 255, 255)};
    return {RGB(0, 0, 0),     RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0), RGB(0, 0, 128),   RGB(128, 0, 128),
            RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 0),
            RGB(0, 0, 255),   RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
}

class BitmapsTest : public GdiTest {
protected:
    // Writes the DIB into a display bitmap and reads it back at `read_bits`.
    void expect_round_trip(int screen_depth, int bit_count, bool core) {
        // CreateDIBitmap makes a bitmap that fits the context it is given, so the screen depth,
        // not the bit count of the DIB, decides bmBitsPixel below.
        set_depth(screen_depth);
        const std::vector<COLORREF> colors = exact_colors(screen_depth, bit_count);
        const Dib dib = make_dib(bit_count, colors, core);
        const HDC screen = screen_dc();
        const HBITMAP bitmap = keep(CreateDIBitmap(screen, &dib.header()->bmiHeader, CBM_INIT, dib.bits.data(),
                                                   dib.header(), DIB_RGB_COLORS));
        // A failed ASSERT leaves only this function; the loops of the calling test go on to the
        // next case.
        ASSERT_NE(bitmap, 0);
        BITMAP info{};
        GetObject(bitmap, sizeof(info), &info);
        EXPECT_EQ(info.bmBitsPixel, screen_depth);
        EXPECT_EQ(info.bmWidth, kWidth);

        std::vector<BYTE> out_info(sizeof(BITMAPINFOHEADER) + 256 * 4, 0);
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(out_info.data());
        // Only the size and bit count are stated here; width, height and image size must come back
        // from GetDIBits.
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biBitCount = static_cast<WORD>(bit_count);
        std::vector<BYTE> bits(dib_stride(kWidth, bit_count) * kHeight, 0xCD);
        ASSERT_EQ(GetDIBits(screen, bitmap, 0, kHeight, bits.data(), reinterpret_cast<BITMAPINFO*>(out_info.data()),
                            DIB_RGB_COLORS),
                  kHeight);
        EXPECT_EQ(header->biWidth, kWidth);
        EXPECT_EQ(header->biHeight, kHeight);
        EXPECT_EQ(header->biSizeImage, dib_stride(kWidth, bit_count) * kHeight);
        // Colours are compared, not indexes, since the table that comes back need not keep the
        // order of the one sent.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                EXPECT_EQ(dib_color(out_info, bits, bit_count, x, y), colors[index_at(x, y, static_cast<int>(colors.size()))])
                    << "pixel " << x << "," << y;
    }
};

TEST_F(BitmapsTest, DibRoundTripsAtEveryBitCountAndScreenDepth) {
    for (int screen_depth : {1, 4, 8, 24})
        for (int bit_count : {1, 4, 8, 24}) {
            SCOPED_TRACE("screen " + std::to_string(screen_depth) + " bits, DIB " + std::to_string(bit_count) + " bits");
            expect_round_trip(screen_depth, bit_count, false);
        }
}

TEST_F(BitmapsTest, CoreHeaderDibsReadLikeInfoHeaderOnes) {
    // Only the input has the short header; the read-back in expect_round_trip uses an info header
    // in either case.
    for (int bit_count : {1, 4, 8, 24}) {
        SCOPED_TRACE("DIB " + std::to_string(bit_count) + " bits");
        expect_round_trip(8, bit_count, true);
    }
}

TEST_F(BitmapsTest, PaletteIndexColorTablesUseTheSelectedPalette) {
    const HDC screen = screen_dc();
    const Dib rgb = make_dib(4, exact_colors(8, 4));
    // The bits stay the same; only the meaning of the table changes. With DIB_PAL_COLORS it holds
    // 16-bit palette indexes in place of 4-byte colours, so the 16 entries overwrite just the
    // first 32 of its 64 bytes.
    Dib indexed = rgb;
    // Entries of the default palette: 0 black, 13 red (0xFF0000), 19 white.
    const WORD table[16] = {0, 13, 19, 0, 13, 19, 0, 13, 19, 0, 13, 19, 0, 13, 19, 0};
    std::memcpy(indexed.info.data() + sizeof(BITMAPINFOHEADER), table, sizeof(table));
    const HBITMAP bitmap = keep(CreateDIBitmap(screen, &indexed.header()->bmiHeader, CBM_INIT, indexed.bits.data(),
                                               indexed.header(), DIB_PAL_COLORS));
    ASSERT_NE(bitmap, 0);
    const HDC dc = memory_dc();
    SelectObject(dc, bitmap);
    const COLORREF want[3] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(255, 255, 255)};
    for (int x = 0; x < kWidth; ++x) EXPECT_EQ(GetPixel(dc, x, 0), want[table[index_at(x, 0, 16)] == 0 ? 0 : table[index_at(x, 0, 16)] == 13 ? 1 : 2]);
}

TEST_F(BitmapsTest, ScanLineBandsCountFromTheBottom) {
    set_depth(24);
    const std::vector<COLORREF> colors = exact_colors(24, 8);
    const Dib dib = make_dib(8, colors);
    const HDC screen = screen_dc();
    const HBITMAP bitmap = keep(CreateCompatibleBitmap(screen, kWidth, kHeight));
    const HDC dc = memory_dc();
    SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, kWidth, kHeight, BLACKNESS);
    // Scan line 1 of the DIB is the middle row of the picture and of the bitmap.
    const BYTE* band = dib.bits.data() + dib_stride(kWidth, 8);
    EXPECT_EQ(SetDIBits(screen, bitmap, 1, 1, band, dib.header(), DIB_RGB_COLORS), 1);
    for (int x = 0; x < kWidth; ++x) {
        EXPECT_EQ(GetPixel(dc, x, 1), colors[index_at(x, 1, 16)]);
        EXPECT_EQ(GetPixel(dc, x, 0), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, x, 2), RGB(0, 0, 0));
    }
    // Lines run from 0 to 2, so a band starting at 3 lies outside and sets none.
    EXPECT_EQ(SetDIBits(screen, bitmap, kHeight, 1, band, dib.header(), DIB_RGB_COLORS), 0);

    // Without a buffer GetDIBits only fills in the header.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biBitCount = 24;
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, kHeight, nullptr, &info, DIB_RGB_COLORS), kHeight);
    EXPECT_EQ(info.bmiHeader.biWidth, kWidth);
    EXPECT_EQ(info.bmiHeader.biSizeImage, dib_stride(kWidth, 24) * kHeight);
}

TEST_F(BitmapsTest, PaletteIndexRowsReadBackAsIndexesOfTheSelectedPalette) {
    const HDC screen = screen_dc();
    HBITMAP bitmap = 0;
    const HDC dc = bitmap_dc(2, 1, 8, &bitmap);
    SetPixel(dc, 0, 0, RGB(255, 0, 0));  // entry 13 of the default palette
    SetPixel(dc, 1, 0, RGB(255, 255, 255));  // entry 19
    // With DIB_PAL_COLORS each table entry is a WORD, hence 2 bytes apiece.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * 2, 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biBitCount = 8;
    BYTE bits[4] = {};
    ASSERT_EQ(GetDIBits(screen, bitmap, 0, 1, bits, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_PAL_COLORS), 1);
    EXPECT_EQ(bits[0], 13);
    EXPECT_EQ(bits[1], 19);
    WORD entry = 0;
    // Entry 13 of the returned table lies 26 bytes past the header and must name palette index 13,
    // the same as its own position.
    std::memcpy(&entry, info.data() + sizeof(BITMAPINFOHEADER) + 13 * 2, sizeof(entry));
    EXPECT_EQ(entry, 13);
}

TEST_F(BitmapsTest, DamagedDibHeadersAreRefused) {
    const HDC screen = screen_dc();
    const HBITMAP bitmap = keep(CreateCompatibleBitmap(screen, 4, 4));
    struct Damage {
        const char* what;
        void (*apply)(BITMAPINFOHEADER&);
    };
    // Each case spoils one field of a valid 8-bit header. A size of 20 matches neither the core
    // header (12) nor the info header (40), 4096 reaches past the 1064 bytes of info, RLE8 belongs
    // to 8-bit DIBs but must still be refused, and 1 << 30 is far above kMaxSurfaceSide.
    const Damage damages[] = {
        {"header size", [](BITMAPINFOHEADER& h) { h.biSize = 20; }},
        {"header too long", [](BITMAPINFOHEADER& h) { h.biSize = 4096; }},
        {"bit count", [](BITMAPINFOHEADER& h) { h.biBitCount = 16; }},
        {"compression", [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }},
        {"planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 3; }},
        {"width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"huge", [](BITMAPINFOHEADER& h) { h.biWidth = 1 << 30; }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A fresh DIB for each case, so that damage does not add up.
        Dib dib = make_dib(8, exact_colors(8, 8));
        damage.apply(*reinterpret_cast<BITMAPINFOHEADER*>(dib.info.data()));
        EXPECT_EQ(SetDIBits(screen, bitmap, 0, kHeight, dib.bits.data(), dib.header(), DIB_RGB_COLORS), 0);
        EXPECT_EQ(CreateDIBitmap(screen, &dib.header()->bmiHeader, CBM_INIT, dib.bits.data(), dib.header(), DIB_RGB_COLORS), 0);
    }
}

TEST_F(BitmapsTest, DeviceBitsRoundTripInRowsPaddedToWords) {
    for (int depth : {1, 4, 8, 24}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        const int width = 3;
        // Device bitmaps pad rows to 2 bytes where DIBs use 4: three 24-bit pixels take 9 bytes
        // and their row 10.
        const std::size_t size = static_cast<std::size_t>(stride(width, depth)) * 2;
        std::vector<BYTE> bits(size);
        // Since 37 is odd, no byte value repeats within 256 bytes, so swapped or shifted rows
        // would show.
        for (std::size_t i = 0; i < size; ++i) bits[i] = static_cast<BYTE>(i * 37 + 11);
        const HBITMAP bitmap = keep(CreateBitmap(width, 2, 1, static_cast<UINT>(depth), bits.data()));
        ASSERT_NE(bitmap, 0);
        BITMAP info{};
        ASSERT_EQ(GetObject(bitmap, sizeof(info), &info), static_cast<int>(sizeof(BITMAP)));
        EXPECT_EQ(info.bmWidthBytes, stride(width, depth));
        EXPECT_EQ(info.bmPlanes, 1);
        EXPECT_EQ(info.bmBitsPixel, depth);
        std::vector<BYTE> back(size, 0);
        EXPECT_EQ(GetBitmapBits(bitmap, static_cast<LONG>(size), back.data()), static_cast<LONG>(size));
        // Only the padding bits may differ: compare pixel values instead.
        const HBITMAP copy = keep(CreateBitmap(width, 2, 1, static_cast<UINT>(depth), back.data()));
        EXPECT_EQ(raw_pixels(copy), raw_pixels(bitmap));
    }
    // A width of 0 must yield no bitmap, and neither must 16 bits, a depth that valid_depth does
    // not list.
    EXPECT_EQ(CreateBitmap(0, 4, 1, 8, nullptr), 0);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 16, nullptr), 0);
}

// Between monochrome and colour: 0 bits take the text colour and 1 bits
// the background colour; colour pixels equal to the source's background
// colour become 1, every other colour 0.
TEST_F(BitmapsTest, MonochromeAndColourConvertByTextAndBackgroundColours) {
    set_depth(24);
    HBITMAP mono_bitmap = 0, colour_bitmap = 0;
    const HDC mono = bitmap_dc(4, 1, 1, &mono_bitmap);
    const HDC colour = bitmap_dc(4, 1, 24, &colour_bitmap);
    set_raw_pixels(mono_bitmap, {0, 1, 1, 0});
    // From monochrome to colour the destination context supplies both colours: 0 becomes red and 1
    // blue. The raw values read 0xRRGGBB, unlike a COLORREF, which keeps red in the low byte.
    SetTextColor(colour, RGB(255, 0, 0));
    SetBkColor(colour, RGB(0, 0, 255));
    BitBlt(colour, 0, 0, 4, 1, mono, 0, 0, SRCCOPY);
    EXPECT_EQ(raw_pixels(colour_bitmap), (std::vector<std::uint32_t>{0xFF0000, 0x0000FF, 0x0000FF, 0xFF0000}));

    set_raw_pixels(colour_bitmap, {0x123456, 0x00FF00, 0x123456, 0xFFFFFF});
    // On the way back the background of the source context decides: 0x123456 matches in pixels 0
    // and 2, which become 1.
    SetBkColor(colour, RGB(0x12, 0x34, 0x56));
    BitBlt(mono, 0, 0, 4, 1, colour, 0, 0, SRCCOPY);
    EXPECT_EQ(raw_pixels(mono_bitmap), (std::vector<std::uint32_t>{1, 0, 1, 0}));
}

TEST_F(BitmapsTest, ColourBitmapsConvertBetweenDepthsByColour) {
    HBITMAP deep = 0, palette = 0;
    const HDC deep_dc = bitmap_dc(2, 1, 24, &deep);
    const HDC palette_dc = bitmap_dc(2, 1, 8, &palette);
    set_raw_pixels(deep, {0xFF0000, 0x808080});
    BitBlt(palette_dc, 0, 0, 2, 1, deep_dc, 0, 0, SRCCOPY);
    // Raw 8-bit pixels are not default palette indexes: red is 249 here, though it is entry 13 of
    // the default palette.
    EXPECT_EQ(raw_pixels(palette), (std::vector<std::uint32_t>{249, 248}));  // static red and grey
    EXPECT_EQ(GetPixel(palette_dc, 0, 0), RGB(255, 0, 0));
}

TEST_F(BitmapsTest, StretchBltScalesMirrorsAndMergesByMode) {
    HBITMAP source_bitmap = 0, target_bitmap = 0;
    const HDC source = bitmap_dc(4, 1, 8, &source_bitmap);
    const HDC target = bitmap_dc(8, 1, 8, &target_bitmap);
    set_raw_pixels(source_bitmap, {1, 2, 3, 4});
    StretchBlt(target, 0, 0, 8, 1, source, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(raw_pixels(target_bitmap), (std::vector<std::uint32_t>{1, 1, 2, 2, 3, 3, 4, 4}));
    // A negative width starts at column 7 and runs left to column 0, which mirrors the picture.
    StretchBlt(target, 7, 0, -8, 1, source, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(raw_pixels(target_bitmap), (std::vector<std::uint32_t>{4, 4, 3, 3, 2, 2, 1, 1}));

    // Shrinking: black on white keeps black (AND), white on black keeps white (OR).
    set_raw_pixels(source_bitmap, {0x0F, 0xF0, 0xFF, 0x00});
    struct ModeCase {
        int mode;
        std::vector<std::uint32_t> want;
    };
    // Each target pixel stands for two source pixels. AND gives 0x0F & 0xF0 = 0 and 0xFF & 0x00 =
    // 0; OR gives 0xFF for both pairs; COLORONCOLOR keeps the first of each pair, 0x0F and 0xFF.
    const ModeCase modes[] = {{BLACKONWHITE, {0x00, 0x00}}, {WHITEONBLACK, {0xFF, 0xFF}}, {COLORONCOLOR, {0x0F, 0xFF}}};
    for (const ModeCase& m : modes) {
        SetStretchBltMode(target, m.mode);
        StretchBlt(target, 0, 0, 2, 1, source, 0, 0, 4, 1, SRCCOPY);
        const auto result = raw_pixels(target_bitmap);
        EXPECT_EQ(std::vector<std::uint32_t>(result.begin(), result.begin() + 2), m.want) << "mode " << m.mode;
    }
}

TEST_F(BitmapsTest, OverlappingBlitWithinOneBitmapCopiesAsIfThroughABuffer) {
    HBITMAP bitmap = 0;
    const HDC dc = bitmap_dc(1, 5, 8, &bitmap);
    set_raw_pixels(bitmap, {1, 2, 3, 4, 5});
    // Copying in place from the top would repeat the first row and give 1, 1, 1, 1, 1.
    BitBlt(dc, 0, 1, 1, 4, dc, 0, 0, SRCCOPY);  // scroll down by one
    EXPECT_EQ(raw_pixels(bitmap), (std::vector<std::uint32_t>{1, 1, 2, 3, 4}));
    // This direction catches the opposite order: copying in place from the bottom would spread the
    // last row upwards and give all 4s. The last row lies outside the target and keeps its 4.
    BitBlt(dc, 0, 0, 1, 4, dc, 0, 1, SRCCOPY);  // and back up
    EXPECT_EQ(raw_pixels(bitmap), (std::vector<std::uint32_t>{1, 2, 3, 4, 4}));
}

TEST_F(BitmapsTest, DibsDrawStraightOntoAContext) {
    set_depth(24);
    const std::vector<COLORREF> colors = exact_colors(24, 8);
    const Dib dib = make_dib(8, colors);
    HBITMAP bitmap = 0;
    const HDC dc = bitmap_dc(10, 10, 24, &bitmap);
    PatBlt(dc, 0, 0, 10, 10, BLACKNESS);
    // Scan lines 1 and 2 (from the bottom) are the top two rows of the picture.
    EXPECT_EQ(SetDIBitsToDevice(dc, 2, 3, kWidth, kHeight, 0, 0, 0, kHeight, dib.bits.data(), dib.header(), DIB_RGB_COLORS), kHeight);
    // The top row of the picture lands at y = 3, the given target corner, even though the rows are
    // stored bottom-up.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) EXPECT_EQ(GetPixel(dc, 2 + x, 3 + y), colors[index_at(x, y, 16)]);
    EXPECT_EQ(GetPixel(dc, 1, 3), RGB(0, 0, 0));

    PatBlt(dc, 0, 0, 10, 10, BLACKNESS);
    StretchDIBits(dc, 0, 0, kWidth * 2, kHeight * 2, 0, 0, kWidth, kHeight, dib.bits.data(), dib.header(), DIB_RGB_COLORS, SRCCOPY);
    // At twice the size each picture pixel covers a 2 x 2 block, so halving the target coordinates
    // finds its source.
    for (int y = 0; y < kHeight * 2; ++y)
        for (int x = 0; x < kWidth * 2; ++x) EXPECT_EQ(GetPixel(dc, x, y), colors[index_at(x / 2, y / 2, 16)]);
}

}  // namespace
}  // namespace velm::testing
