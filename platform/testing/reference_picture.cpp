/*
 * Compares the screen with a stored PNG by saving it to a temporary PNG and reading both files
 * back through the same decoder into 0x00RRGGBB pixels. Sizes are checked first, then each pixel,
 * and the differences are reported as one failure with their count and first position. When the
 * update variable is set, the temporary picture replaces the reference and nothing is compared.
 */
#include "testing/reference_picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/screen.h"

namespace velm::testing {

namespace {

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
    // With no handlers given, libpng reports an error by jumping to the setjmp point below.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    // These stand before setjmp because a jump back must not skip the destructors of objects made
    // after it.
    Picture picture;
    std::vector<png_bytep> rows;
    std::vector<png_byte> bytes;
    // Errors in any libpng call from here on land in this branch, so a damaged file gives an empty
    // result.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // The transforms must be set before png_read_update_info, which makes the row size and channel
    // count below describe the converted pixels.
    png_set_strip_alpha(png);
    png_set_expand(png);
    png_set_strip_16(png);
    png_read_update_info(png, info);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    const std::size_t stride = png_get_rowbytes(png, info);
    // A grey picture still has one channel here and is refused, as the loop below reads three
    // bytes per pixel.
    if (png_get_channels(png, info) != 3) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    bytes.resize(stride * picture.height);
    // The row pointers point into bytes, so it has its full size before they are taken and must
    // not grow afterwards.
    for (int y = 0; y < picture.height; ++y) rows.push_back(bytes.data() + y * stride);
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Bytes 0x12, 0x34, 0x56 become 0x123456.
            const png_byte* p = rows[y] + x * 3;
            picture.pixels.push_back((p[0] << 16) | (p[1] << 8) | p[2]);
        }
    return picture;
}

}  // namespace

// A failed ASSERT returns from this function only; the calling test carries on.
void expect_screen_like_reference(const std::filesystem::path& reference_in_source) {
    const std::filesystem::path reference = std::filesystem::path(VELM_SOURCE_DIR_PATH) / reference_in_source;
    // The process id keeps test processes that run side by side from sharing a file.
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("velm-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(plat::gdi::save_screen_png(shot));
    // Being set is enough, whatever the value.
    if (std::getenv(kUpdateVariable)) {
        std::filesystem::create_directories(reference.parent_path());
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(shot);
        std::printf("wrote the reference picture %s\n", reference.c_str());
        return;
    }
    std::optional<Picture> expected = read_png(reference);
    std::optional<Picture> actual = read_png(shot);
    // Removed before the checks, since a failing one returns early.
    std::filesystem::remove(shot);
    ASSERT_TRUE(expected) << "no reference picture at " << reference << "; run scripts/update-reference-images";
    ASSERT_TRUE(actual);
    // Both sizes must agree before the loop, which uses one index, made from the actual width, for
    // both pictures.
    ASSERT_EQ(actual->width, expected->width);
    ASSERT_EQ(actual->height, expected->height);
    int differing = 0;
    int first_x = -1, first_y = -1;
    for (int y = 0; y < actual->height; ++y)
        for (int x = 0; x < actual->width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * actual->width + x;
            if (actual->pixels[i] == expected->pixels[i]) continue;
            // Only the first difference finds the count at 0, so the position kept is the leftmost
            // one in the topmost differing row.
            if (differing++ == 0) first_x = x, first_y = y;
        }
    EXPECT_EQ(differing, 0) << "pixels unlike " << reference << ", the first at " << first_x << ", " << first_y;
}

}  // namespace velm::testing
