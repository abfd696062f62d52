// The pictures the resource compiler reads (PNG files and text pixel art)
// and the bitmap, icon and cursor resources it makes of them: a picture it
// takes has all its pixels, and each resource is made or refused by name.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "picture.h"

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void check_made(const std::optional<std::vector<BYTE>>& bytes, const std::string& error) {
    if (!bytes && error.empty()) std::abort();
    if (bytes && bytes->empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rc::Picture picture;
    std::string error;
    const bool png = size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0;
    const bool loaded = png ? rc::load_png(std::vector<BYTE>(data, data + size), "FUZZ.PNG", picture, error)
                            : rc::load_pixel_art(std::string(reinterpret_cast<const char*>(data), size), "FUZZ.TXT",
                                                 picture, error);
    if (!loaded) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        std::abort();
    for (auto make : {rc::bitmap_bytes, rc::icon_bytes, rc::cursor_bytes}) {
        error.clear();
        check_made(make(picture, error), error);
    }
    return 0;
}
