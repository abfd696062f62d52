// Where the items of a docked toolbar sit: buttons a little larger than
// their pictures, narrow spaces between groups, boxes of their own width.
#pragma once

#include <vector>

#include "model/toolbars.h"
#include "win16/types.h"

namespace winword {

struct ToolbarMetrics {
    int button_width;
    int button_height;
    int height;  // of the whole toolbar
};
ToolbarMetrics toolbar_metrics(ImageSize image);

// One rectangle per item, in the toolbar's client coordinates; a space
// gets the gap it leaves.
std::vector<RECT> item_rects(const Toolbar& toolbar, ImageSize image);

// The position (from 1) of the item under a point; 0 when none is.
int item_at_point(const std::vector<RECT>& rects, POINT point);

}  // namespace winword
