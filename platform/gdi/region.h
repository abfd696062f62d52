// Regions as lists of rectangles that do not overlap: enough for clipping
// to what is visible of a window and to the clip calls of a device context.
#pragma once

#include <vector>

#include "win16/types.h"

namespace plat::gdi {

bool rect_empty(const RECT& rect);
RECT intersect(const RECT& a, const RECT& b);
RECT offset(const RECT& rect, int dx, int dy);
RECT normalized(int left, int top, int right, int bottom);

class Region {
public:
    Region() = default;
    explicit Region(const RECT& rect);
    explicit Region(std::vector<RECT> rects);  // may overlap; made disjoint

    const std::vector<RECT>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    RECT box() const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int type() const;
    bool contains(int x, int y) const;

    Region intersected(const Region& other) const;
    Region united(const Region& other) const;
    Region subtracted(const Region& other) const;
    Region xored(const Region& other) const;
    void offset_by(int dx, int dy);

private:
    std::vector<RECT> rects_;
};

}  // namespace plat::gdi
