// The screen surface and the device contexts the window system opens on it.
#include "platform/screen.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "device_context.h"
#include "gdi_state.h"
#include "win16/gdi/metrics.h"

namespace plat::gdi {

namespace {

// Limits each side, so a screen has at most 8192 * 8192 = 67,108,864 pixels and the count fits an
// int.
constexpr int kMaxScreenSide = 8192;

// Lets unique_ptr close the file on each way out of the function that holds it. A null pointer is
// not passed to the deleter, so a failed fopen is harmless here.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void set_screen_mode(const ScreenMode& mode) {
    GdiState& s = state();
    // A mode that cannot be used is dropped before anything changes, leaving the old screen and
    // palette in place.
    if (mode.width <= 0 || mode.height <= 0 || mode.width > kMaxScreenSide || mode.height > kMaxScreenSide ||
        !valid_depth(mode.depth))
        return;
    reset_system_palette();
    const Pixel desktop = nearest_solid(rgb32_from_colorref(s.sys_colors[COLOR_BACKGROUND]), mode.depth);
    s.screen = Surface(mode.width, mode.height, mode.depth, desktop);
    ++s.screen_epoch;
    touch_screen();
}

ScreenMode screen_mode() {
    const Surface& screen = state().screen;
    return ScreenMode{screen.width, screen.height, screen.depth};
}

std::vector<std::uint32_t> screen_rgb() {
    const Surface& screen = state().screen;
    std::vector<std::uint32_t> out(screen.pixels.size());
    // At 24 bits the pixel values are the colours themselves, and lower depths hold indices into
    // the device's colour table.
    if (screen.depth == 24) {
        out = screen.pixels;
        return out;
    }
    const auto colors = device_colors(screen.depth);
    // The mask keeps the index inside the table, which holds only while the table's size is a
    // power of two: 256 colours give the mask 0xFF.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = colors[screen.pixels[i] & (colors.size() - 1)];
    return out;
}

std::uint32_t screen_pixel_rgb(int x, int y) {
    const Surface& screen = state().screen;
    // A point off the screen reads as 0, the same value as black.
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return 0;
    const std::uint32_t pixel = screen.pixels[static_cast<std::size_t>(y) * screen.width + x];
    if (screen.depth == 24) return pixel;
    const auto colors = device_colors(screen.depth);
    return colors[pixel & (colors.size() - 1)];
}

bool save_screen_png(const std::filesystem::path& file) {
    const ScreenMode mode = screen_mode();
    const std::vector<std::uint32_t> pixels = screen_rgb();
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // The row buffer is made before setjmp, so a jump back from an error in libpng does not skip
    // its construction or destruction.
    std::vector<png_byte> row(static_cast<std::size_t>(mode.width) * 3);
    // libpng reports errors by jumping back here, where setjmp then answers nonzero. Any failure
    // in the calls below therefore ends in this branch, which frees the structures.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(mode.width), static_cast<png_uint_32>(mode.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < mode.height; ++y) {
        const std::uint32_t* source = pixels.data() + static_cast<std::size_t>(y) * mode.width;
        for (int x = 0; x < mode.width; ++x) {
            row[x * 3] = static_cast<png_byte>(source[x] >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(source[x] >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(source[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Data may still sit in the stream's buffer, so a full disk can show up only at this flush.
    // Its result decides whether the save succeeded.
    return std::fflush(out.get()) == 0;
}

std::uint64_t screen_generation() { return state().generation; }

HDC open_screen_dc(HWND window, POINT origin, std::vector<RECT> visible) {
    return create_dc(DcKind::Window, window, origin, std::move(visible));
}

void set_screen_dc_area(HDC handle, POINT origin, std::vector<RECT> visible) {
    DeviceContext* dc = find_dc(handle);
    // Contexts of other kinds are left alone, so a handle from elsewhere cannot have its area
    // replaced here.
    if (dc == nullptr || dc->kind() != DcKind::Window) return;
    dc->set_area(origin, std::move(visible));
}

bool close_screen_dc(HDC handle) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || dc->kind() != DcKind::Window) return false;
    release_state(dc->state());
    // Saved states are released as well as the current one. All of them are reached through dc, so
    // this has to come before the handle is removed.
    for (const DcState& saved : dc->saved()) release_state(saved);
    return handles().remove(handle, ObjectKind::DeviceContext);
}

HWND window_of_dc(HDC handle) {
    DeviceContext* dc = find_dc(handle);
    return dc != nullptr ? dc->window() : 0;
}

}  // namespace plat::gdi
