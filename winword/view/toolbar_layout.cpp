/*
 * Places a toolbar's items in one row from left to right, in sizes derived from the picture size,
 * and finds the item under a point by searching those rectangles.
 */
#include "view/toolbar_layout.h"

namespace winword {

namespace {

constexpr int kButtonMargin = 7;  // the frame and the room to press the picture in
constexpr int kBorder = 3;        // above, below and left of the items
constexpr int kSpaceWidth = 8;
constexpr int kBoxGap = 4;        // after a box, before the next item
constexpr int kUnknownBoxWidth = 100;

int box_width(std::string_view command, ImageSize image) {
    const BoxKind* box = box_kind(command);
    if (box == nullptr) return kUnknownBoxWidth;
    return image == kLargeButtonImage ? box->large_width : box->small_width;
}

}  // namespace

// A picture 20 wide and 18 high gives a button of 27 by 25 and a toolbar 31 high.
ToolbarMetrics toolbar_metrics(ImageSize image) {
    const int width = image.width + kButtonMargin;
    const int height = image.height + kButtonMargin;
    return {width, height, height + 2 * kBorder};
}

std::vector<RECT> item_rects(const Toolbar& toolbar, ImageSize image) {
    const ToolbarMetrics metrics = toolbar_metrics(image);
    std::vector<RECT> rects;
    rects.reserve(toolbar.items.size());
    int x = kBorder;
    for (const ToolbarItem& item : toolbar.items) {
        int width = metrics.button_width;
        if (item.kind == ItemKind::Space) width = kSpaceWidth;
        if (item.kind == ItemKind::Box) width = box_width(item.command, image);
        rects.push_back(RECT{x, kBorder, x + width, kBorder + metrics.button_height});
        // The gap stays outside the box's rectangle: a box 100 wide at 3 ends at 103 and the next
        // item starts at 107.
        x += width + (item.kind == ItemKind::Box ? kBoxGap : 0);
    }
    return rects;
}

int item_at_point(const std::vector<RECT>& rects, POINT point) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const RECT& r = rects[i];
        // Right and bottom edges are excluded, so neighbours sharing an edge never both match.
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            return static_cast<int>(i + 1);
    }
    return 0;
}

}  // namespace winword
