/*
 * Follows icons and cursors from creation, out of mask bits, resource bytes or the system's own
 * set, through drawing to destruction. The drawing tests whiten a shared 24-bit bitmap, draw on it
 * and read pixels back with GetPixel, so the expected colours follow from the AND and XOR bits
 * over a known background. Resource input is built in memory by icon_resource, and the tests then
 * shorten or edit it to see what the loaders refuse. A refused creation shows as a handle of 0.
 */
#include <cstring>

#include "gdi_test_support.h"
#include "platform/icons.h"

namespace velm::testing {
namespace {

class IconsTest : public GdiTest {
protected:
    static constexpr int kSide = 16;
    static constexpr int kMaskStride = 2;  // 16 pixels padded to 16 bits

    void SetUp() override {
        GdiTest::SetUp();
        // The depth changes before bitmap_dc runs, so the context is made against a 24-bit screen
        // and takes the 24-bit bitmap. At this depth GetPixel returns exact colours, not palette
        // matches.
        set_depth(24);
        dc_ = bitmap_dc(kSide, kSide, 24, &bitmap_);
    }

    HDC dc_ = 0;
    HBITMAP bitmap_ = 0;
};

// The four combinations of an icon pixel: AND 0 / XOR colour paints the
// colour, AND 1 / XOR 0 lets the screen through, AND 1 / XOR white inverts
// it, AND 0 / XOR 0 paints black.
TEST_F(IconsTest, DrawIconAppliesTheAndMaskThenTheXorImage) {
    // Both masks start at zero, which means opaque black. Pixel (3, 0) is never touched and serves
    // as the black case.
    std::vector<BYTE> and_bits(kMaskStride * kSide, 0);
    std::vector<BYTE> xor_bits(static_cast<std::size_t>(stride(kSide, 24)) * kSide, 0);
    auto set_xor = [&](int x, int y, std::uint32_t rgb) {
        // Pixels are stored blue, green, red. Pixel (2, 0) starts at byte 6, and 0xFF0000 is
        // written as 0, 0, 0xFF.
        BYTE* p = xor_bits.data() + y * stride(kSide, 24) + x * 3;
        p[0] = static_cast<BYTE>(rgb);
        p[1] = static_cast<BYTE>(rgb >> 8);
        p[2] = static_cast<BYTE>(rgb >> 16);
    };
    // The leftmost pixel is the top bit of its byte: x = 2 sets 0x20 in byte 0, and x = 10 would
    // set the same bit in byte 1.
    auto set_and = [&](int x, int y) { and_bits[y * kMaskStride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8)); };
    set_xor(0, 0, 0xFF0000);  // red, opaque
    set_and(1, 0);            // transparent
    set_and(2, 0);
    set_xor(2, 0, 0xFFFFFF);  // inverted
    // Everything outside the first four pixels of the top row becomes transparent, so (5, 5) has
    // to keep the white background.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (y > 0 || x > 3) set_and(x, y);
    const HICON icon = CreateIcon(0, kSide, kSide, 1, 24, and_bits.data(), xor_bits.data());
    ASSERT_NE(icon, 0);
    PatBlt(dc_, 0, 0, kSide, kSide, WHITENESS);
    SetPixel(dc_, 1, 0, RGB(0, 128, 0));
    SetPixel(dc_, 2, 0, RGB(0, 0, 255));
    ASSERT_TRUE(DrawIcon(dc_, 0, 0, icon));
    EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc_, 1, 0), RGB(0, 128, 0));
    // Inverted blue: 0x0000FF xor 0xFFFFFF is 0xFFFF00, which is yellow.
    EXPECT_EQ(GetPixel(dc_, 2, 0), RGB(255, 255, 0));
    EXPECT_EQ(GetPixel(dc_, 3, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc_, 5, 5), RGB(255, 255, 255));
    EXPECT_EQ(plat::gdi::icon_size(icon).width, kSide);
    EXPECT_FALSE(DeleteObject(icon));  // icons go through DestroyIcon
    EXPECT_TRUE(DestroyIcon(icon));
    // After the first DestroyIcon the handle is dead, so destroying it again and drawing with it
    // both have to report failure.
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(dc_, 0, 0, icon));
}

TEST_F(IconsTest, SystemIconsAndCursorsExistAndStay) {
    for (WORD id : {plat::gdi::kIconApplication, plat::gdi::kIconHand, plat::gdi::kIconQuestion,
                    plat::gdi::kIconExclamation, plat::gdi::kIconAsterisk}) {
        SCOPED_TRACE("icon " + std::to_string(id));
        const HICON icon = plat::gdi::system_icon(id);
        ASSERT_NE(icon, 0);
        // Asking twice must give the same handle, not a new copy for each caller.
        EXPECT_EQ(plat::gdi::system_icon(id), icon);
        EXPECT_EQ(plat::gdi::icon_size(icon).width, GetSystemMetrics(SM_CXICON));
        // Destroying a system icon reports success but must leave the icon alive; the DrawIcon
        // that follows depends on it.
        EXPECT_TRUE(DestroyIcon(icon));
        PatBlt(dc_, 0, 0, kSide, kSide, WHITENESS);
        EXPECT_TRUE(DrawIcon(dc_, -8, -8, icon));  // its middle lands on the bitmap
        bool painted = false;
        for (int y = 0; y < kSide && !painted; ++y)
            for (int x = 0; x < kSide && !painted; ++x) painted = GetPixel(dc_, x, y) != RGB(255, 255, 255);
        EXPECT_TRUE(painted);
    }
    for (WORD id : {plat::gdi::kCursorArrow, plat::gdi::kCursorIBeam, plat::gdi::kCursorWait, plat::gdi::kCursorCross,
                    plat::gdi::kCursorUpArrow, plat::gdi::kCursorSize, plat::gdi::kCursorIcon, plat::gdi::kCursorSizeNwse,
                    plat::gdi::kCursorSizeNesw, plat::gdi::kCursorSizeWe, plat::gdi::kCursorSizeNs}) {
        SCOPED_TRACE("cursor " + std::to_string(id));
        const HCURSOR cursor = plat::gdi::system_cursor(id);
        ASSERT_NE(cursor, 0);
        EXPECT_EQ(plat::gdi::icon_size(cursor).height, GetSystemMetrics(SM_CYCURSOR));
        EXPECT_TRUE(plat::gdi::draw_cursor(dc_, 0, 0, cursor));
    }
    EXPECT_EQ(plat::gdi::cursor_hot_spot(plat::gdi::system_cursor(plat::gdi::kCursorArrow)).x, 0);
    EXPECT_EQ(plat::gdi::cursor_hot_spot(plat::gdi::system_cursor(plat::gdi::kCursorCross)).x, 16);
    // No system picture has id 1, and the lookups answer 0 instead of falling back to a default.
    EXPECT_EQ(plat::gdi::system_icon(1), 0);
    EXPECT_EQ(plat::gdi::system_cursor(1), 0);
}

// An icon resource: the 40-byte header with twice the height, a colour
// table, the XOR rows and the AND rows, both bottom-up in 32-bit rows.
std::vector<BYTE> icon_resource(int side, bool cursor) {
    std::vector<BYTE> out;
    // A cursor puts two little-endian words before the header. An icon has nothing there, so its
    // header starts at byte 0, which BitmapsComeFromResourceData relies on when it edits the
    // height in place.
    if (cursor) out = {3, 0, 4, 0};  // hot spot (3, 4)
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(h);
    h.biWidth = side;
    h.biHeight = side * 2;
    h.biPlanes = 1;
    h.biBitCount = 4;
    const auto* p = reinterpret_cast<const BYTE*>(&h);
    out.insert(out.end(), p, p + sizeof(h));
    // Table entries are stored blue, green, red, reserved, so 255 in the first byte gives blue.
    for (int i = 0; i < 16; ++i) out.insert(out.end(), {static_cast<BYTE>(i == 12 ? 255 : 0), 0, 0, 0});  // entry 12 blue, the rest black
    // For side 8 both strides come to 4 bytes, and the whole icon takes 40 + 64 + 32 + 32 = 168
    // bytes.
    const int xor_stride = ((side * 4 + 31) / 32) * 4;
    const int and_stride = ((side + 31) / 32) * 4;
    for (int row = 0; row < side; ++row)
        for (int i = 0; i < xor_stride; ++i) out.push_back(0xCC);  // every pixel entry 12
    // Rows run bottom-up, so the last one pushed is the top of the picture. 0x7F clears just the
    // bit for x = 0; the row's other bytes are padding when the side is 8.
    for (int row = 0; row < side; ++row)
        for (int i = 0; i < and_stride; ++i) out.push_back(row == side - 1 ? 0x7F : 0x00);  // top row: only x = 0 opaque
    return out;
}

TEST_F(IconsTest, IconsAndCursorsComeFromResourceData) {
    const std::vector<BYTE> data = icon_resource(8, false);
    const HICON icon = plat::gdi::create_icon_from_resource(data);
    ASSERT_NE(icon, 0);
    PatBlt(dc_, 0, 0, kSide, kSide, WHITENESS);
    DrawIcon(dc_, 0, 0, icon);
    EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(0, 0, 255));
    // This also proves the row order: read top-down, the masked row would land at y = 7 and this
    // pixel would be plain blue.
    EXPECT_EQ(GetPixel(dc_, 1, 0), RGB(255, 255, 255) ^ RGB(0, 0, 255));  // screen through, XOR blue
    EXPECT_EQ(GetPixel(dc_, 4, 4), RGB(0, 0, 255));
    DestroyIcon(icon);

    const HCURSOR cursor = plat::gdi::create_cursor_from_resource(icon_resource(8, true));
    ASSERT_NE(cursor, 0);
    EXPECT_EQ(plat::gdi::cursor_hot_spot(cursor).x, 3);
    EXPECT_EQ(plat::gdi::cursor_hot_spot(cursor).y, 4);
    DestroyCursor(cursor);

    // Cut short anywhere, the data is refused.
    for (std::size_t size : {std::size_t{0}, std::size_t{20}, std::size_t{40 + 64}, data.size() - 1}) {
        // The sizes end before the header, inside it, after the colour table (104 bytes) and one
        // byte before the end (167).
        EXPECT_EQ(plat::gdi::create_icon_from_resource(std::span<const BYTE>(data.data(), size)), 0) << size;
    }
}

TEST_F(IconsTest, BitmapsComeFromResourceData) {
    std::vector<BYTE> data = icon_resource(8, false);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(data.data());
    header->biHeight = 8;  // a plain picture: the colour rows only
    // 40 + 64 + 32 = 136 bytes remain, which cuts off the AND rows. Shrinking a vector does not
    // move its storage.
    data.resize(sizeof(BITMAPINFOHEADER) + 16 * 4 + 8 * 4);
    const HBITMAP bitmap = keep(plat::gdi::create_bitmap_from_resource(data));
    ASSERT_NE(bitmap, 0);
    BITMAP info{};
    GetObject(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 8);
    // The 4-bit picture is expected at 24 bits, the depth SetUp gave the screen.
    EXPECT_EQ(info.bmBitsPixel, 24);
    const HDC dc = memory_dc();
    SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 7, 7), RGB(0, 0, 255));
    data.pop_back();
    EXPECT_EQ(plat::gdi::create_bitmap_from_resource(data), 0);
}

TEST_F(IconsTest, CreateIconRefusesMissingBitsAndBadSizes) {
    // 12288 zero bytes are more than a 16 by 16 mask needs at these depths, so the refusals below
    // come from the arguments: a width of 0, no AND bits, and 3 bits per pixel.
    const std::vector<BYTE> bits(64 * 64 * 3, 0);
    EXPECT_EQ(CreateIcon(0, 0, 16, 1, 1, bits.data(), bits.data()), 0);
    EXPECT_EQ(CreateIcon(0, 16, 16, 1, 1, nullptr, bits.data()), 0);
    EXPECT_EQ(CreateIcon(0, 16, 16, 1, 3, bits.data(), bits.data()), 0);
    const HCURSOR cursor = CreateCursor(0, 1, 2, 16, 16, bits.data(), bits.data());
    ASSERT_NE(cursor, 0);
    EXPECT_EQ(plat::gdi::cursor_hot_spot(cursor).y, 2);
    EXPECT_TRUE(DestroyCursor(cursor));
}

}  // namespace
}  // namespace velm::testing
