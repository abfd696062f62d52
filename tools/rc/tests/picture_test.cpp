/*
 * Checks how picture files named in BITMAP, ICON and CURSOR statements become resource data.
 * Pictures are either a plain-text pixel format or PNG files made here with libpng. They are
 * written into the test's folder, compiled through a one-line script and read back with
 * res::parse_dib, parse_icon or parse_cursor. The tests cover the choice of bit depth, palette
 * order, masks, hot spots and error positions.
 */
#include <png.h>

#include "picture.h"
#include "platform/resource_formats.h"
#include "script_fixture.h"

namespace {

using rc::testing::ScriptTest;
namespace res = plat::res;

// A COLORREF keeps red in its low byte and blue in its third, the reverse of the RRGGBB order in
// the picture files.
constexpr COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kBlack = 0, kWhite = 0xFFFFFF;

class PictureTest : public ScriptTest {
protected:
    // A PNG file of RGBA pixels, written with libpng.
    std::string png_of(int width, int height, const std::vector<std::uint32_t>& rgba) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PNG_FORMAT_RGBA;
        std::vector<BYTE> pixels;
        // A pixel is written 0xRRGGBBAA and pushed from the high byte down, so 0xFF0000FF gives FF
        // 00 00 FF, opaque red, whatever the byte order of the machine.
        for (std::uint32_t p : rgba)
            for (int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<BYTE>(p >> shift));
        png_alloc_size_t size = 0;
        // With no buffer libpng only reports the size needed; the second call writes the file. A
        // row stride of 0 means that rows follow each other without gaps.
        EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
        std::string out(size, '\0');
        EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
        // The second call stores the number of bytes it wrote in size, so the string is brought to
        // that length.
        out.resize(size);
        return out;
    }

    // A PNG with a palette of RGB entries and one index a pixel.
    std::string palette_png_of(int width, int height, const std::vector<std::uint32_t>& palette,
                               const std::vector<BYTE>& indices) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PNG_FORMAT_RGB_COLORMAP;
        // The entry count must be set before writing, because libpng takes the palette's length
        // from it and not from the buffer.
        image.colormap_entries = static_cast<png_uint_32>(palette.size());
        std::vector<BYTE> colormap;
        // Palette entries are 0xRRGGBB without alpha, three bytes each, as PNG_FORMAT_RGB_COLORMAP
        // expects.
        for (std::uint32_t p : palette)
            for (int shift : {16, 8, 0}) colormap.push_back(static_cast<BYTE>(p >> shift));
        png_alloc_size_t size = 0;
        EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, indices.data(), 0, colormap.data()));
        std::string out(size, '\0');
        EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, indices.data(), 0, colormap.data()));
        out.resize(size);
        return out;
    }

    // Returns the first resource's bytes, or an empty vector if the compile failed, so that a
    // failed compile does not lead to indexing an empty list.
    std::vector<BYTE> compiled(const std::string& statement) {
        auto result = compile(statement);
        return result.resources.empty() ? std::vector<BYTE>{} : result.resources[0].data;
    }
};

TEST_F(PictureTest, TwoColourPixelArtIsAOneBitBitmapWithPaddedBottomUpRows) {
    write("arrow.txt",
          "; two rows of three\n"
          "colours\n"
          "K 000000\n"
          "W FFFFFF\n"
          "pixels\n"
          "KWK\n"
          "WWW\n");
    const auto data = compiled("60 BITMAP \"arrow.txt\"\n");
    // The 40-byte bitmap header: 3 wide, 2 high, 1 plane, 1 bit a pixel, no compression and 8
    // bytes of pixels.
    const std::vector<BYTE> expected_header = bytes({40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0,  //
                                                     0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                     0, 0, 0, 0, 0, 0, 0, 0});
    // Two colours of 4 bytes and two rows of 4 bytes follow the header: 40 + 8 + 8 = 56.
    ASSERT_EQ(data.size(), 40u + 8 + 8);
    EXPECT_EQ(std::vector<BYTE>(data.begin(), data.begin() + 40), expected_header);
    // Colours are stored blue, green, red, zero, in the order the picture file lists them: K, then
    // W.
    EXPECT_EQ(std::vector<BYTE>(data.begin() + 40, data.begin() + 48), bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}));
    // bottom row first: WWW = 111, then KWK = 010; each padded to 4 bytes
    EXPECT_EQ(std::vector<BYTE>(data.begin() + 48, data.end()), bytes({0xE0, 0, 0, 0, 0x40, 0, 0, 0}));
}

TEST_F(PictureTest, DepthFollowsTheColourCountOrTheFile) {
    const std::string five = "colours\nA FF0000\nB 00FF00\nC 0000FF\nD 000000\nE FFFFFF\npixels\nABCDE\n";
    std::string greys = "colours\n";
    std::string row;
    for (int i = 0; i < 20; ++i) {
        char line[16];
        // Makes 20 greys whose three bytes are equal, so the expected COLORREF needs no swapping:
        // i = 19 gives 0x131313.
        std::snprintf(line, sizeof line, "%c %06X\n", 'a' + i, i * 0x10101);
        greys += line;
        row += static_cast<char>('a' + i);
    }
    greys += "pixels\n" + row + "\n";
    struct Case {
        std::string text;
        int bits;
    };
    // The smallest depth that holds the colours is chosen: 5 colours need 4 bits and 20 need 8, as
    // 4 bits hold only 16. A bits line overrides this and may ask for more than is needed.
    const Case cases[] = {{five, 4}, {"bits 8\n" + five, 8}, {"bits 24\n" + five, 24}, {greys, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write("p.txt", c.text);
        const auto data = compiled("1 BITMAP \"p.txt\"");
        auto dib = res::parse_dib(data);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->bit_count, c.bits);
        if (c.text == greys) {
            EXPECT_EQ(dib->pixel(19, 0), static_cast<COLORREF>(19 * 0x10101));
        } else {
            const COLORREF expected[] = {kRed, kGreen, kBlue, kBlack, kWhite};
            for (int x = 0; x < 5; ++x) EXPECT_EQ(dib->pixel(x, 0), expected[x]) << x;
        }
    }
    // One bit holds two colours, so asking for it with five is an error; no colours are dropped to
    // make them fit.
    write("p.txt", "bits 1\n" + five);
    EXPECT_NE(error_of("1 BITMAP \"p.txt\"").find("5 colours do not fit in 1 bits"), std::string::npos);
}

TEST_F(PictureTest, PngPixelsSurviveAsTrueColourAndIndexedBitmaps) {
    // The PNG holds RGBA pixels, not a palette, but its four colours are few enough for a 4-bit
    // bitmap. Pixels are listed top row first, so the third one is read back at (0, 1).
    write("four.png", png_of(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF}));
    const auto four = compiled("1 BITMAP \"four.png\"");
    auto dib = res::parse_dib(four);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->bit_count, 4);
    EXPECT_EQ(dib->pixel(0, 0), kRed);
    EXPECT_EQ(dib->pixel(1, 0), kGreen);
    EXPECT_EQ(dib->pixel(0, 1), kBlue);
    EXPECT_EQ(dib->pixel(1, 1), kWhite);

    std::vector<std::uint32_t> gradient;
    // Spreads i over green and blue: 299 is 0x12B, giving green 0x01 and blue 0x2B. The 300
    // colours all differ and exceed the 256 of an 8-bit palette, which forces 24 bits.
    for (std::uint32_t i = 0; i < 300; ++i) gradient.push_back((i << 8) | 0xFF);
    write("wide.png", png_of(300, 1, gradient));
    const auto wide_data = compiled("1 BITMAP \"wide.png\"");
    auto wide = res::parse_dib(wide_data);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->bit_count, 24);
    // 300 pixels of 3 bytes make 900, already a multiple of 4, so the row has no padding.
    EXPECT_EQ(wide->stride, 900u);
    EXPECT_EQ(wide->pixel(299, 0), static_cast<COLORREF>(((299 >> 8) & 0xFF) << 8 | (299 & 0xFF) << 16));

    write("see-through.png", png_of(1, 1, {0x00000000}));
    EXPECT_NE(error_of("1 BITMAP \"see-through.png\"").find("a bitmap has no transparent or inverted pixels"),
              std::string::npos);
    // The 8-byte signature and the 25-byte header chunk take up 33 bytes, so a cut at 40 leaves
    // little beyond them. The cut at 60 below gets further into the file and must give the other
    // message, for damage found later.
    write("broken.png", png_of(2, 2, {1, 2, 3, 4}).substr(0, 40));
    const std::string broken = error_of("1 BITMAP \"broken.png\"");
    // The message gives the script's position first and then the picture's path.
    EXPECT_NE(broken.find("x.rc:1: " + (dir() / "broken.png").string() + ": not a readable PNG file"), std::string::npos)
        << broken;
    write("cut.png", png_of(2, 2, {1, 2, 3, 4}).substr(0, 60));
    const std::string cut = error_of("1 BITMAP \"cut.png\"");
    EXPECT_NE(cut.find("cut.png: damaged PNG file"), std::string::npos) << cut;
}

TEST_F(PictureTest, PalettePngKeepsItsPaletteOrderAndDepth) {
    // Three palette entries: the file holds 2-bit pixels, which become 4.
    write("palette.png", palette_png_of(3, 1, {0xFFFFFF, 0x000000, 0x00FF00}, {2, 1, 0}));
    const auto data = compiled("1 BITMAP \"palette.png\"");
    auto dib = res::parse_dib(data);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->bit_count, 4);
    ASSERT_GE(dib->colours.size(), 12u);
    // The palette keeps the file's order of white, black, green. Numbering the colours by first
    // use would have put green first, since pixel 0 has index 2.
    EXPECT_EQ(std::vector<BYTE>(dib->colours.begin(), dib->colours.begin() + 12),
              bytes({0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0}));
    EXPECT_EQ(dib->pixel(0, 0), kGreen);
    EXPECT_EQ(dib->pixel(1, 0), kBlack);
    EXPECT_EQ(dib->pixel(2, 0), kWhite);
    EXPECT_EQ(dib->bits[0], 0x21);  // indices 2 and 1 in the first byte

    // Only 2 of the 100 entries are used, yet the depth must be 8 and index 99 must survive: for a
    // palette PNG the file's palette decides, not the colours that occur in the pixels.
    std::vector<std::uint32_t> grey_ramp;
    for (std::uint32_t i = 0; i < 100; ++i) grey_ramp.push_back(i * 0x020202);
    write("ramp.png", palette_png_of(2, 1, grey_ramp, {99, 0}));
    const auto ramp_data = compiled("1 BITMAP \"ramp.png\"");
    auto ramp = res::parse_dib(ramp_data);
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->bit_count, 8);
    EXPECT_EQ(ramp->bits[0], 99);
}

TEST_F(PictureTest, IconsCarryAnAndMaskAndCursorsAHotSpot) {
    write("tool.txt",
          "hotspot 1 0\n"
          "colours\n"
          "R FF0000\n"
          ". transparent\n"
          "~ invert\n"
          "pixels\n"
          "R.\n"
          "~R\n");
    // The same picture serves both statements. Its hotspot line does not stop it from being used
    // as an icon.
    auto result = compile("PENCIL ICON \"tool.txt\"\nCPENCIL CURSOR \"tool.txt\"\n");
    ASSERT_EQ(result.resources.size(), 2u);
    EXPECT_EQ(result.resources[0].type.number, res::kTypeIcon);
    EXPECT_EQ(result.resources[1].type.number, res::kTypeCursor);
    const auto icon = res::parse_icon(result.resources[0].data);
    ASSERT_TRUE(icon);
    // Byte 8 of the data is the header's height field, 2 rows of image plus 2 rows of mask. The
    // parsed image.height below is the real 2.
    EXPECT_EQ(res::read_u32(&result.resources[0].data[8]), 4u);  // the header's height counts the mask too
    EXPECT_EQ(icon->image.width, 2);
    EXPECT_EQ(icon->image.height, 2);
    EXPECT_EQ(icon->image.pixel(0, 0), 0x0000FFu);
    EXPECT_FALSE(icon->transparent(0, 0));
    EXPECT_TRUE(icon->transparent(1, 0));
    EXPECT_EQ(icon->image.pixel(1, 0), kBlack);  // transparent: black under a set mask bit
    EXPECT_TRUE(icon->transparent(0, 1));
    EXPECT_EQ(icon->image.pixel(0, 1), kWhite);  // inverted: white under a set mask bit
    EXPECT_FALSE(icon->transparent(1, 1));

    const auto cursor = res::parse_cursor(result.resources[1].data);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->hot_x, 1);
    EXPECT_EQ(cursor->hot_y, 0);
    EXPECT_EQ(cursor->image.pixel(1, 1), 0x0000FFu);
}

// A whole picture text and the error expected from it, starting with the line number.
struct PixelArtError {
    const char* text;
    const char* message;  // after "p.txt:"
};

const PixelArtError kPixelArtErrors[] = {
    {"colours\nK 000000\npixels\nKK\nK\n", "5: row is 1 pixels wide, the first row 2"},
    {"colours\nK 000000\npixels\nKQ\n", "4: colour 'Q' is not in the colours"},
    {"colours\nK 00000G\n", "2: bad colour '00000G' (write RRGGBB in hexadecimal)"},
    {"colours\nK 000000\nK FFFFFF\n", "3: colour 'K' is given twice"},
    {"bits 3\n", "1: bits is 1, 4, 8 or 24"},
    {"depth 4\n", "1: unknown setting 'depth'"},
    {"pixels\nK\n", "1: pixels before any colours"},
    {"colours\nK 000000\n", "2: no pixels"},
    {"hotspot 5 0\ncolours\nK 000000\npixels\nK\n", "5: the hot spot lies outside the picture"},
};

TEST_F(PictureTest, PixelArtErrorsNameThePictureFileAndLine) {
    for (const auto& c : kPixelArtErrors) {
        SCOPED_TRACE(c.text);
        rc::Picture picture;
        std::string error;
        // Calls the loader directly, so the message has only the picture's name and line, without
        // a script position in front.
        EXPECT_FALSE(rc::load_pixel_art(c.text, "p.txt", picture, error));
        EXPECT_EQ(error, std::string("p.txt:") + c.message);
    }
    write("bad.txt", "colours\nK 000000\npixels\nKX\n");
    const std::string x = (dir() / "x.rc").string();
    EXPECT_EQ(error_of("\n1 ICON \"bad.txt\""), x + ":2: " + (dir() / "bad.txt").string() + ":4: colour 'X' is not in the colours");
}

}  // namespace
