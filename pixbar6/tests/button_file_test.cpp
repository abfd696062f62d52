// Button files: the layout written at every screen depth, both header forms
// read, and damaged files refused without touching anything.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "bitmap_tools.h"
#include "button_file.h"
#include "control_fixture.h"
#include "platform/faults.h"
#include "platform/screen.h"
#include "testing/failing_writes.h"

namespace pixbar6::testing {
namespace {

using Bytes = std::vector<BYTE>;

// Copies the bytes out instead of casting the pointer, because a field in the file need not lie at
// an address its type accepts. The offset is not checked against the length, so the writing test
// asserts the exact file size before it reads a field.
template <class T>
T read_at(const std::string& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Appends the value as it lies in memory, padding included. The handmade files therefore rely on
// packed structures: BITMAPFILEHEADER must take 14 bytes and RGBTRIPLE 3, or the offsets worked
// out in handmade_file no longer fit.
template <class T>
void append(Bytes& bytes, const T& value) {
    const auto* raw = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// A button file made by hand: `count`, then a bitmap of `width` x `height`
// at 4 bits whose pixel at column x is colour x / 8 % 2 (red, blue) of a
// two-entry table, in the information or the core header form.
Bytes handmade_file(WORD count, int width, int height, bool core_header, bool bitmap_type = true) {
    // Rows of a DIB are padded to 32 bits: 48 pixels at 4 bits are 192 bits, (192 + 31) / 32 = 6,
    // so 24 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * 4 + 31) / 32) * 4;
    Bytes part;
    if (core_header) {
        append(part, BITMAPCOREHEADER{12, static_cast<WORD>(width), static_cast<WORD>(height), 1, 4});
        // The core header has no field for the number of colours, so a 4-bit bitmap carries 16
        // entries, 48 bytes, though two are used. RGBTRIPLE starts with blue, which makes {0, 0,
        // 255} red.
        for (int i = 0; i < 16; ++i) {
            const RGBTRIPLE entry = i == 0 ? RGBTRIPLE{0, 0, 255} : i == 1 ? RGBTRIPLE{255, 0, 0} : RGBTRIPLE{0, 0, 0};
            append(part, entry);
        }
    } else {
        BITMAPINFOHEADER header{};
        header.biSize = 40;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = 4;
        header.biClrUsed = 2;
        append(part, header);
        append(part, RGBQUAD{0, 0, 255, 0});
        append(part, RGBQUAD{255, 0, 0, 0});
    }
    for (int y = 0; y < height; ++y) {
        Bytes row(stride, 0);
        for (int x = 0; x < width; ++x) {
            const BYTE index = static_cast<BYTE>((x / 8) % 2);
            // Two pixels share a byte, the left one in the high half. Columns 8 and 9 have index 1
            // and make byte 4 first 0x10, then 0x11.
            row[static_cast<std::size_t>(x / 2)] |= x % 2 == 0 ? static_cast<BYTE>(index << 4) : index;
        }
        part.insert(part.end(), row.begin(), row.end());
    }
    Bytes file;
    append(file, count);
    BITMAPFILEHEADER header{};
    header.bfType = bitmap_type ? 0x4D42 : 0x4D41;
    // Both numbers count from the file header and leave out the two count bytes before it. For 48
    // x 15 with the information header the part is 40 + 8 + 360 = 408 bytes, so bfSize is 422 in a
    // file of 424.
    header.bfSize = static_cast<DWORD>(14 + part.size());
    header.bfOffBits = static_cast<DWORD>(14 + (core_header ? 12 + 48 : 40 + 8));
    append(file, header);
    file.insert(file.end(), part.begin(), part.end());
    return file;
}

class ButtonFileTest : public ControlTest {
protected:
    void put(const std::string& name, const Bytes& bytes) {
        write_file(drive_c(name), std::string(bytes.begin(), bytes.end()));
    }
    std::string dos(const std::string& name) { return "C:\\" + name; }
};

// The button width is the strip width divided by the count: 48 / 3 = 16 and 48 / 2 = 24. A count
// of 0 is handed on as 0 and the width is then the whole 48.
TEST_F(ButtonFileTest, HandmadeFilesOfBothHeaderFormsGiveTheirButtons) {
    struct Case {
        WORD count;
        int width, height;
        bool core;
        int button_width;
    };
    const Case cases[] = {
        {3, 48, 15, false, 16},  // three small buttons
        {2, 48, 23, false, 24},  // two large buttons
        {3, 48, 15, true, 16},
        {2, 48, 23, true, 24},
        {0, 48, 15, false, 48},  // no count: the whole strip is one button's width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " buttons, " << c.width << " x " << c.height << (c.core ? " core" : ""));
        put("BUTTONS.TBS", handmade_file(c.count, c.width, c.height, c.core));
        ButtonFileRead read = read_button_file(dos("BUTTONS.TBS").c_str());
        ASSERT_EQ(read.outcome, ReadOutcome::Read);
        EXPECT_EQ(read.buttons.count, c.count);
        EXPECT_EQ(read.buttons.button_width, c.button_width);
        EXPECT_EQ(read.buttons.button_height, c.height);
        EXPECT_EQ(pixel_at(read.buttons.strip, 0, 0), RGB(255, 0, 0));
        EXPECT_EQ(pixel_at(read.buttons.strip, 8, c.height - 1), RGB(0, 0, 255));
        // A successful read hands the strip to the caller, who has to delete it.
        DeleteObject(read.buttons.strip);
    }
}

TEST_F(ButtonFileTest, DamagedFilesAreUnreadableAndMissingOnesMissing) {
    const Bytes good = handmade_file(3, 48, 15, false);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The whole file has 424 bytes. Cutting at 30 ends inside the information header, at 16 just
    // before it, and at 2 before the file header. Sixty buttons on 48 columns would be 48 / 60 = 0
    // pixels wide.
    const Case cases[] = {
        {"bytes 2 and 3 are not BM", handmade_file(3, 48, 15, false, false)},
        {"cut short in the rows", Bytes(good.begin(), good.end() - 10)},
        {"cut short in the header", Bytes(good.begin(), good.begin() + 30)},
        {"only the count and the file header", Bytes(good.begin(), good.begin() + 16)},
        {"only the count", Bytes(good.begin(), good.begin() + 2)},
        {"empty", Bytes{}},
        {"more buttons than columns", handmade_file(60, 48, 15, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("BAD.TBS", c.bytes);
        EXPECT_EQ(read_button_file(dos("BAD.TBS").c_str()).outcome, ReadOutcome::Unreadable);
    }
    EXPECT_EQ(read_button_file(dos("NOWHERE.TBS").c_str()).outcome, ReadOutcome::Missing);
}

TEST_F(ButtonFileTest, WritingFollowsTheScreenDepthAndReadsBackTheSameButtons) {
    struct Case {
        int depth;
        WORD bits;
        int table_entries;
        COLORREF second;  // a colour the depth shows as it is
    };
    const Case cases[] = {
        {1, 1, 2, RGB(255, 255, 255)},
        {4, 4, 16, RGB(0, 0, 255)},
        {8, 8, 256, RGB(255, 0, 0)},
        {24, 24, 0, RGB(12, 200, 99)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.depth << "-bit screen");
        plat::gdi::set_screen_mode({640, 480, c.depth});
        const HBITMAP strip = solid_bitmap(48, 15, RGB(0, 0, 0));
        {
            // The inner block ends the device context before the strip is written. GDI does not
            // select a bitmap into two contexts at once, and GetDIBits wants it selected in none.
            BitmapDC dc(strip);
            fill_area(dc.get(), 16, 0, 16, 15, c.second);
            SetPixel(dc.get(), 47, 14, c.second);
        }
        ASSERT_TRUE(write_button_file("C:\\DEPTH.TBS", 3, strip));
        const std::string file = read_file(drive_c("DEPTH.TBS"));
        const std::size_t table = static_cast<std::size_t>(c.table_entries) * 4;
        // At 1 bit the 48 columns need 6 bytes but take 8: (48 + 31) / 32 = 2 units of 4. With 40
        // bytes of header and 8 of table the DIB is then 40 + 8 + 120 = 168 bytes, and the file
        // 184.
        const std::size_t stride = ((48u * c.bits + 31) / 32) * 4;
        const std::size_t dib = 40 + table + stride * 15;
        ASSERT_EQ(file.size(), 16 + dib);
        EXPECT_EQ(read_at<WORD>(file, 0), 3);
        EXPECT_EQ(file.substr(2, 2), "BM");
        EXPECT_EQ(read_at<DWORD>(file, 4), 14 + dib) << "the file size counts from offset 2";
        EXPECT_EQ(read_at<DWORD>(file, 8), 0u) << "reserved";
        EXPECT_EQ(read_at<DWORD>(file, 12), 14 + 40 + table) << "the bits offset leaves out the count";
        const auto header = read_at<BITMAPINFOHEADER>(file, 16);
        EXPECT_EQ(header.biSize, 40u);
        EXPECT_EQ(header.biWidth, 48);
        EXPECT_EQ(header.biHeight, 15);
        EXPECT_EQ(header.biPlanes, 1);
        EXPECT_EQ(header.biBitCount, c.bits);
        EXPECT_EQ(header.biCompression, 0u);
        EXPECT_EQ(header.biSizeImage, stride * 15);
        EXPECT_EQ(header.biClrUsed, 0u);
        ButtonFileRead read = read_button_file("C:\\DEPTH.TBS");
        ASSERT_EQ(read.outcome, ReadOutcome::Read);
        EXPECT_EQ(read.buttons.count, 3);
        EXPECT_EQ(read.buttons.button_width, 16);
        EXPECT_EQ(read.buttons.button_height, 15);
        EXPECT_EQ(rows_of(read.buttons.strip), rows_of(strip));
        DeleteObject(read.buttons.strip);
        DeleteObject(strip);
    }
}

TEST_F(ButtonFileTest, AWriteThatFailsLeavesTheOldFileWhole) {
    const HBITMAP strip = solid_bitmap(32, 15, RGB(255, 0, 0));
    ASSERT_TRUE(write_button_file("C:\\KEEP.TBS", 2, strip));
    const std::string before = read_file(drive_c("KEEP.TBS"));
    const HBITMAP other = solid_bitmap(48, 15, RGB(0, 0, 255));
    for (const velm::testing::FailingWrite& step : velm::testing::failing_writes()) {
        step.fail_after(plat::faults(), 0);
        EXPECT_FALSE(write_button_file("C:\\KEEP.TBS", 3, other)) << step.name;
        // The faults are lifted before the file is read back, so that the check itself does not
        // run into them and the next step starts with its own fault alone.
        plat::faults() = plat::Faults{};
        EXPECT_EQ(read_file(drive_c("KEEP.TBS")), before) << step.name;
        std::vector<std::string> names;
        // A temporary file left by a broken-off write would show up here as a second name.
        for (const auto& entry : std::filesystem::directory_iterator(drive_c()))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"KEEP.TBS"}) << step.name << ": nothing is left beside it";
    }
    EXPECT_FALSE(write_button_file("C:\\NO\\SUCH\\DIR.TBS", 2, strip));
    DeleteObject(strip);
    DeleteObject(other);
}

}  // namespace
}  // namespace pixbar6::testing
