// Block transfers between surfaces: source pixels are brought to the
// destination's format, scaled when the rectangles differ, and combined with
// the pattern and the destination by a ternary raster operation.
#pragma once

#include <unordered_map>
#include <vector>

#include "painter.h"

namespace plat::gdi {

// Turns rows of source pixel values into destination pixel values. Between
// monochrome and colour it follows the device context rules: monochrome 0
// gives the destination's text colour and 1 its background colour; a colour
// pixel equal to the source's background colour gives 1, any other 0.
class PixelConverter {
public:
    // `source_dc` may be null (a picture that has no context).
    PixelConverter(const Surface& source, DeviceContext* source_dc, DeviceContext& destination);
    void convert(const Pixel* in, Pixel* out, int count) const;
    bool identity() const { return mode_ == Mode::Same; }

private:
    enum class Mode { Same, Table, ToMono, FromTrueColor };
    Mode mode_ = Mode::Same;
    std::vector<Pixel> table_;
    Pixel source_background_ = 0;
    int destination_depth_ = 8;
    mutable std::unordered_map<Pixel, Pixel> cache_;
};

struct Transfer {
    RECT destination;  // target coordinates, normalized
    bool mirror_x = false;
    bool mirror_y = false;
    const Surface* source = nullptr;  // null when the operation has no source
    RECT source_rect{};               // source coordinates, normalized
    const PixelConverter* converter = nullptr;
    Rop3 rop = kRopSrcCopy;
    const Pattern* pattern = nullptr;
    int stretch_mode = BLACKONWHITE;
};

void run_transfer(DeviceContext& dc, const Transfer& transfer);

// The rectangle of a corner pixel and signed extents: a negative extent
// runs back from the corner, which stays included.
RECT extent_rect(POINT corner, int width, int height);

}  // namespace plat::gdi
