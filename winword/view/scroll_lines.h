// Which lines of a laid-out document a view shows: it shows whole lines
// from its top line down, as many as its height holds, and moves as
// little as it can to bring a line into sight.
#pragma once

#include <cstddef>
#include <vector>

#include "view/document_layout.h"

namespace winword {

// The top line from which the end of the document fills a view `height`
// high: no view goes further down.
std::size_t last_top_line(const std::vector<LayoutLine>& lines, int height);

// The top line nearest to `top` from which line `line` is in sight: `top`
// itself when it is already, else the top that puts `line` at the view's
// top edge (it is above) or bottom edge (it is below).
std::size_t top_showing(const std::vector<LayoutLine>& lines, std::size_t top, std::size_t line, int height);

// The top line whose own top is nearest to `y` (in the layout's units),
// within the lines there are.
std::size_t top_line_at(const std::vector<LayoutLine>& lines, int y);

}  // namespace winword
