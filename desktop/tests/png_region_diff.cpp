// Compares two PNG pictures of the same size: prints how many pixels differ
// inside a rectangle and outside it. Exit status 0 on success, 2 on bad
// arguments or pictures that cannot be read.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Pixels row by row without padding, four bytes each in the order red, green, blue, alpha.
struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<png_byte> rgba;
};

std::optional<Picture> read_png(const char* file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file)) {
        std::fprintf(stderr, "cannot read %s: %s\n", file, image.message);
        return std::nullopt;
    }
    // Set before PNG_IMAGE_SIZE, which computes from it: a picture of 2 by 3 pixels needs 24
    // bytes. libpng converts other PNG formats to this one as it reads.
    image.format = PNG_FORMAT_RGBA;
    Picture picture{image.width, image.height, std::vector<png_byte>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "cannot decode %s: %s\n", file, image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// Takes a whole decimal number from zero up: "12" passes, while "", "12px" and "-1" do not.
bool read_coordinate(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    long box[4];
    if (argc != 7 || !read_coordinate(argv[3], box[0]) || !read_coordinate(argv[4], box[1]) ||
        !read_coordinate(argv[5], box[2]) || !read_coordinate(argv[6], box[3])) {
        std::fprintf(stderr, "usage: png_region_diff A.png B.png LEFT TOP RIGHT BOTTOM\n");
        return 2;
    }
    const std::optional<Picture> a = read_png(argv[1]);
    const std::optional<Picture> b = read_png(argv[2]);
    // Tested after both reads, so that each unreadable picture gets its own message.
    if (!a || !b) return 2;
    if (a->width != b->width || a->height != b->height) {
        std::fprintf(stderr, "the pictures differ in size\n");
        return 2;
    }
    long inside = 0, outside = 0;
    for (png_uint_32 y = 0; y < a->height; ++y) {
        for (png_uint_32 x = 0; x < a->width; ++x) {
            // In a picture 10 pixels wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The
            // cast comes first so that the product is not computed in 32 bits.
            const std::size_t at = (static_cast<std::size_t>(y) * a->width + x) * 4;
            // Alpha is not compared, so pixels that differ only in transparency count as equal.
            const bool differs = a->rgba[at] != b->rgba[at] || a->rgba[at + 1] != b->rgba[at + 1] ||
                                 a->rgba[at + 2] != b->rgba[at + 2];
            if (!differs) continue;
            // The right and bottom edges lie outside: the box 10 0 20 5 covers columns 10 to 19
            // and rows 0 to 4, 50 pixels.
            const bool in_box = x >= box[0] && x < box[2] && y >= box[1] && y < box[3];
            ++(in_box ? inside : outside);
        }
    }
    std::printf("%ld %ld\n", inside, outside);
    return 0;
}
