// The look of a dialog holding every kind of control, compared pixel for
// pixel with a reference picture of our own. When the look changes on
// purpose, run scripts/update-reference-images to write the picture again.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "dialogs_test_support.h"
#include "platform/screen.h"

namespace velm::user_tests {
namespace {

constexpr const char* kReference = "platform/user/tests/ref/dialog_every_control.png";
constexpr const char* kUpdateVariable = "VELM_UPDATE_REFERENCE_IMAGES";

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads an 8-bit RGB or RGBA PNG; empty when the file is missing or of another kind.
std::optional<Picture> read_png(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    Picture picture;
    std::vector<png_bytep> rows;
    std::vector<png_byte> bytes;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    png_set_strip_alpha(png);
    png_set_expand(png);
    png_set_strip_16(png);
    png_read_update_info(png, info);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    const std::size_t stride = png_get_rowbytes(png, info);
    if (png_get_channels(png, info) != 3) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    bytes.resize(stride * picture.height);
    for (int y = 0; y < picture.height; ++y) rows.push_back(bytes.data() + y * stride);
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const png_byte* p = rows[y] + x * 3;
            picture.pixels.push_back((p[0] << 16) | (p[1] << 8) | p[2]);
        }
    return picture;
}

class DialogScreenshotTest : public DialogTest {};

TEST_F(DialogScreenshotTest, EveryControlLooksAsInTheReference) {
    HWND dialog = CreateDialog(module_, "ALLCONTROLS", 0, recording_proc);
    ASSERT_NE(dialog, 0);
    SendDlgItemMessage(dialog, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("First"));
    SendDlgItemMessage(dialog, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Second"));
    SendDlgItemMessage(dialog, IDC_LIST, LB_SETCURSEL, 1, 0);
    SendDlgItemMessage(dialog, IDC_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Item"));
    SendDlgItemMessage(dialog, IDC_COMBO, CB_SETCURSEL, 0, 0);
    SetDlgItemText(dialog, IDC_NAME, "Text");
    CheckRadioButton(dialog, IDC_SMALL, IDC_LARGE, IDC_MEDIUM);
    CheckDlgButton(dialog, IDC_BOLD, 1);
    SetScrollRange(GetDlgItem(dialog, IDC_SCROLL), SB_CTL, 0, 10, FALSE);
    SetScrollPos(GetDlgItem(dialog, IDC_SCROLL), SB_CTL, 3, TRUE);
    pump();

    const std::filesystem::path shot = root() / "every_control.png";
    ASSERT_TRUE(plat::gdi::save_screen_png(shot));
    const std::filesystem::path reference = std::filesystem::path(VELM_SOURCE_DIR) / kReference;
    if (std::getenv(kUpdateVariable)) {
        std::filesystem::create_directories(reference.parent_path());
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote the reference picture " << reference;
    }
    auto expected = read_png(reference);
    ASSERT_TRUE(expected) << "no reference picture at " << reference << "; run scripts/update-reference-images";
    auto actual = read_png(shot);
    ASSERT_TRUE(actual);
    ASSERT_EQ(actual->width, expected->width);
    ASSERT_EQ(actual->height, expected->height);
    int differing = 0;
    int first_x = -1, first_y = -1;
    for (int y = 0; y < actual->height; ++y)
        for (int x = 0; x < actual->width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * actual->width + x;
            if (actual->pixels[i] == expected->pixels[i]) continue;
            if (differing++ == 0) first_x = x, first_y = y;
        }
    EXPECT_EQ(differing, 0) << "first difference at " << first_x << ", " << first_y;
    DestroyWindow(dialog);
}

}  // namespace
}  // namespace velm::user_tests
