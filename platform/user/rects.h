// Rectangle arithmetic for update regions and visible areas. A region is
// a list of rectangles that do not overlap.
#pragma once

#include <vector>

#include "win16/types.h"

namespace plat::user {

using RectList = std::vector<RECT>;

inline bool is_empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
inline RECT offset(RECT r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
inline int width(const RECT& r) { return r.right - r.left; }
inline int height(const RECT& r) { return r.bottom - r.top; }
inline bool same_rect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
RECT intersect(const RECT& a, const RECT& b);
RECT bounds(const RectList& rects);

// `a` less `b`, as up to four rectangles.
RectList subtract(const RECT& a, const RECT& b);
void subtract(RectList& region, const RECT& cut);
void intersect(RectList& region, const RECT& clip);
RectList intersect(const RectList& region, const RectList& clip);
// Adds the part of `r` that the region does not cover yet.
void unite(RectList& region, const RECT& r);
void offset(RectList& region, int dx, int dy);

}  // namespace plat::user
