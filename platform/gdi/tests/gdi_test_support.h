// A booted system with a small screen of a chosen depth, and helpers that
// read and write bitmap pixels as raw values.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "testing/test_system.h"
#include "win16/gdi.h"

namespace velm::testing {

// Subclasses run this SetUp first, pick a depth with set_depth and only then make contexts, so
// that a colour bitmap and the context it goes into agree on depth. The contexts and objects the
// helpers hand out are recorded here, and tests need not free them.
class GdiTest : public SystemTest {
protected:
    static constexpr int kScreenWidth = 64;
    static constexpr int kScreenHeight = 48;

    void SetUp() override {
        SystemTest::SetUp();
        set_depth(8);
    }
    void TearDown() override {
        // Contexts go first: an object must not be deleted while it is selected, and bitmap_dc
        // leaves its bitmap selected to the end.
        for (HDC dc : dcs_) DeleteDC(dc);
        for (HGDIOBJ object : objects_) DeleteObject(object);
        SystemTest::TearDown();
    }

    void set_depth(int depth) { plat::gdi::set_screen_mode({kScreenWidth, kScreenHeight, depth}); }

    // Objects and contexts made here are freed at the end of the test.
    template <class H>
    H keep(H object) {
        // A failed creation's 0 is stored and returned like any other handle, so the caller has to
        // check the result.
        objects_.push_back(object);
        return object;
    }
    HDC memory_dc() {
        const HDC dc = CreateCompatibleDC(0);
        // Inserting at the front makes TearDown delete the newest context first: making A and then
        // B gives {B, A}.
        dcs_.insert(dcs_.begin(), dc);
        return dc;
    }
    HDC screen_dc() {
        const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        dcs_.insert(dcs_.begin(), dc);
        return dc;
    }
    // A memory context holding a fresh bitmap of `depth` bits.
    HDC bitmap_dc(int width, int height, int depth, HBITMAP* bitmap_out = nullptr) {
        // No initial bits are passed, so a test has to paint or write the pixels before it relies
        // on them.
        const HBITMAP bitmap = keep(CreateBitmap(width, height, 1, static_cast<UINT>(depth), nullptr));
        const HDC dc = memory_dc();
        SelectObject(dc, bitmap);
        if (bitmap_out != nullptr) *bitmap_out = bitmap;
        return dc;
    }

    // Bytes in one bitmap row, rounded up to whole 16-bit words: 3 pixels at 8 bits are 24 bits,
    // (24 + 15) / 16 = 2 words, 4 bytes.
    static int stride(int width, int depth) { return ((width * depth + 15) / 16) * 2; }

    // Raw pixel values of an 8- or 24-bit bitmap, row by row (24 bits as 0xRRGGBB).
    static std::vector<std::uint32_t> raw_pixels(HBITMAP bitmap) {
        BITMAP info{};
        GetObject(bitmap, sizeof(info), &info);
        std::vector<BYTE> bytes(static_cast<std::size_t>(info.bmWidthBytes * info.bmHeight));
        GetBitmapBits(bitmap, static_cast<LONG>(bytes.size()), bytes.data());
        std::vector<std::uint32_t> out;
        for (int y = 0; y < info.bmHeight; ++y)
            for (int x = 0; x < info.bmWidth; ++x) {
                const BYTE* p = bytes.data() + y * info.bmWidthBytes;
                // Depths 4 and 1 are read too, leftmost pixel in the highest bits: x = 5 at 4 bits
                // is the low half of p[2], and x = 10 at 1 bit is bit 5 of p[1].
                if (info.bmBitsPixel == 8) out.push_back(p[x]);
                else if (info.bmBitsPixel == 24) out.push_back((p[x * 3 + 2] << 16) | (p[x * 3 + 1] << 8) | p[x * 3]);
                else if (info.bmBitsPixel == 4) out.push_back((x & 1) ? (p[x / 2] & 0xF) : (p[x / 2] >> 4));
                else out.push_back((p[x / 8] >> (7 - x % 8)) & 1);
            }
        return out;
    }
    static void set_raw_pixels(HBITMAP bitmap, const std::vector<std::uint32_t>& pixels) {
        BITMAP info{};
        GetObject(bitmap, sizeof(info), &info);
        // The zero fill matters, because the 4-bit and 1-bit branches below OR their pixels into
        // shared bytes.
        std::vector<BYTE> bytes(static_cast<std::size_t>(info.bmWidthBytes * info.bmHeight));
        for (int y = 0; y < info.bmHeight; ++y)
            for (int x = 0; x < info.bmWidth; ++x) {
                // The vector needs width * height entries without row padding; its length is not
                // checked.
                const std::uint32_t v = pixels[static_cast<std::size_t>(y * info.bmWidth + x)];
                BYTE* p = bytes.data() + y * info.bmWidthBytes;
                if (info.bmBitsPixel == 8) p[x] = static_cast<BYTE>(v);
                else if (info.bmBitsPixel == 24) {
                    p[x * 3] = static_cast<BYTE>(v);
                    p[x * 3 + 1] = static_cast<BYTE>(v >> 8);
                    p[x * 3 + 2] = static_cast<BYTE>(v >> 16);
                } else if (info.bmBitsPixel == 4) p[x / 2] |= static_cast<BYTE>((x & 1) ? (v & 0xF) : (v << 4));
                else if (v & 1) p[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            }
        SetBitmapBits(bitmap, static_cast<DWORD>(bytes.size()), bytes.data());
    }
    // The screen's colour at (x, y) as a COLORREF.
    static COLORREF screen_color(int x, int y) {
        // A COLORREF keeps red in its low byte, so the bytes swap ends: 0x123456 on the screen
        // becomes 0x00563412.
        const std::uint32_t rgb = plat::gdi::screen_rgb()[static_cast<std::size_t>(y * plat::gdi::screen_mode().width + x)];
        return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
    }

private:
    std::vector<HDC> dcs_;
    std::vector<HGDIOBJ> objects_;
};

}  // namespace velm::testing
