// Drawing with the selected pen: its colour, style, width and the context's
// binary raster operation.
#pragma once

#include "painter.h"

namespace plat::gdi {

class PenDrawer {
public:
    explicit PenDrawer(DeviceContext& dc);

    bool visible() const { return style_ != PS_NULL; }
    int width() const { return width_; }
    // A line in target coordinates, the end point left out.
    void line(POINT from, POINT to);

private:
    void dot(int x, int y, bool on);

    DeviceContext& dc_;
    UINT style_ = PS_SOLID;
    int width_ = 1;
    Pixel color_ = 0;
    Pixel background_ = 0;
    bool fill_gaps_ = false;
    Rop3 rop_ = kRopPatCopy;
    int step_ = 0;  // position in the dash pattern, carried from line to line
};

}  // namespace plat::gdi
