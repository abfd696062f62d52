/*
 * Does set arithmetic on areas kept as lists of half-open rectangles. Everything rests on the rule
 * that rectangles in one region are not empty and do not overlap, so a painter that walks the list
 * meets each pixel once. Union, difference and the constructor from a list keep that rule by
 * cutting away what is already covered before adding a piece, and symmetric difference is built
 * from those two.
 */
#include "region.h"

#include <algorithm>

#include "win16/gdi/objects.h"

namespace plat::gdi {

bool rect_empty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

RECT intersect(const RECT& a, const RECT& b) {
    // Where the two do not meet, a left edge passes a right one or a top passes a bottom. That
    // result is replaced by zeros, so callers get one form of empty rectangle.
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (rect_empty(r)) return RECT{0, 0, 0, 0};
    return r;
}

RECT offset(const RECT& rect, int dx, int dy) {
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

RECT normalized(int left, int top, int right, int bottom) {
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

namespace {

// The parts of `rect` outside `hole`: at most four bands.
void subtract_rect(const RECT& rect, const RECT& hole, std::vector<RECT>& out) {
    const RECT cut = intersect(rect, hole);
    if (rect_empty(cut)) {
        out.push_back(rect);
        return;
    }
    // The bands above and below take the full width and the side pieces only the rows of the cut,
    // so no two overlap. Taking {3,3,6,6} out of {0,0,10,10} leaves {0,0,10,3}, {0,6,10,10},
    // {0,3,3,6} and {6,3,10,6}.
    if (rect.top < cut.top) out.push_back(RECT{rect.left, rect.top, rect.right, cut.top});
    if (cut.bottom < rect.bottom) out.push_back(RECT{rect.left, cut.bottom, rect.right, rect.bottom});
    if (rect.left < cut.left) out.push_back(RECT{rect.left, cut.top, cut.left, cut.bottom});
    if (cut.right < rect.right) out.push_back(RECT{cut.right, cut.top, rect.right, cut.bottom});
}

std::vector<RECT> subtract_all(std::vector<RECT> pieces, const std::vector<RECT>& holes) {
    for (const RECT& hole : holes) {
        // What is left after one hole is the input for the next, so a piece may be split again and
        // again.
        std::vector<RECT> next;
        for (const RECT& piece : pieces) subtract_rect(piece, hole, next);
        pieces.swap(next);
    }
    return pieces;
}

}  // namespace

Region::Region(const RECT& rect) {
    if (!rect_empty(rect)) rects_.push_back(rect);
}

Region::Region(std::vector<RECT> rects) {
    for (const RECT& rect : rects) {
        if (rect_empty(rect)) continue;
        // Only the part not covered by earlier rectangles is added, so duplicates vanish.
        std::vector<RECT> fresh = subtract_all({rect}, rects_);
        rects_.insert(rects_.end(), fresh.begin(), fresh.end());
    }
}

RECT Region::box() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    RECT box = rects_.front();
    for (const RECT& r : rects_) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

int Region::type() const {
    if (rects_.empty()) return NULLREGION;
    return rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

Region Region::intersected(const Region& other) const {
    Region result;
    for (const RECT& a : rects_)
        for (const RECT& b : other.rects_) {
            // Cuts from different pairs cannot overlap, because neither list overlaps within
            // itself.
            const RECT cut = intersect(a, b);
            if (!rect_empty(cut)) result.rects_.push_back(cut);
        }
    return result;
}

Region Region::united(const Region& other) const {
    Region result = *this;
    std::vector<RECT> fresh = subtract_all(other.rects_, rects_);
    result.rects_.insert(result.rects_.end(), fresh.begin(), fresh.end());
    return result;
}

Region Region::subtracted(const Region& other) const {
    Region result;
    result.rects_ = subtract_all(rects_, other.rects_);
    return result;
}

// The two differences have no point in common, so the union loses nothing.
Region Region::xored(const Region& other) const { return subtracted(other).united(other.subtracted(*this)); }

void Region::offset_by(int dx, int dy) {
    for (RECT& r : rects_) r = offset(r, dx, dy);
}

}  // namespace plat::gdi
