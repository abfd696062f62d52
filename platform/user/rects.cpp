/*
 * Does arithmetic on rectangles and on lists of them used as regions. Right and bottom edges lie
 * outside a rectangle, so neighbours may share an edge without overlapping. Empty pieces are
 * dropped, and unite keeps a region free of overlaps by adding only what isn't covered yet.
 */
#include "rects.h"

#include <algorithm>

namespace plat::user {

RECT intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Rectangles that don't meet would give an inverted result; it is turned into the zero
    // rectangle.
    if (is_empty(r)) return {0, 0, 0, 0};
    return r;
}

RECT bounds(const RectList& rects) {
    RECT box{0, 0, 0, 0};
    bool first = true;
    for (const RECT& r : rects) {
        if (is_empty(r)) continue;
        // The box starts from the first non-empty rectangle, as starting from zeros would stretch
        // it to the origin.
        if (first) {
            box = r;
            first = false;
            continue;
        }
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
    }
    return box;
}

RectList subtract(const RECT& a, const RECT& b) {
    RECT cut = intersect(a, b);
    if (is_empty(cut)) return is_empty(a) ? RectList{} : RectList{a};
    RectList pieces;
    auto add = [&](RECT r) {
        if (!is_empty(r)) pieces.push_back(r);
    };
    // Full-width bands above and below, then the sides between them. Cutting {2, 3, 5, 6} from {0,
    // 0, 10, 10} leaves {0, 0, 10, 3}, {0, 6, 10, 10}, {0, 3, 2, 6} and {5, 3, 10, 6}.
    add({a.left, a.top, a.right, cut.top});
    add({a.left, cut.bottom, a.right, a.bottom});
    add({a.left, cut.top, cut.left, cut.bottom});
    add({cut.right, cut.top, a.right, cut.bottom});
    return pieces;
}

void subtract(RectList& region, const RECT& cut) {
    if (is_empty(cut)) return;
    RectList result;
    for (const RECT& r : region) {
        RectList pieces = subtract(r, cut);
        result.insert(result.end(), pieces.begin(), pieces.end());
    }
    region.swap(result);
}

void intersect(RectList& region, const RECT& clip) {
    RectList result;
    for (const RECT& r : region)
        if (RECT piece = intersect(r, clip); !is_empty(piece)) result.push_back(piece);
    region.swap(result);
}

RectList intersect(const RectList& region, const RectList& clip) {
    RectList result;
    for (const RECT& r : region)
        for (const RECT& c : clip)
            if (RECT piece = intersect(r, c); !is_empty(piece)) result.push_back(piece);
    return result;
}

void unite(RectList& region, const RECT& r) {
    if (is_empty(r)) return;
    RectList added{r};
    // Each existing rectangle is cut out of the new one, so a rectangle already covered adds
    // nothing.
    for (const RECT& existing : region) subtract(added, existing);
    region.insert(region.end(), added.begin(), added.end());
}

void offset(RectList& region, int dx, int dy) {
    for (RECT& r : region) r = offset(r, dx, dy);
}

}  // namespace plat::user
