#include "program/view_place.h"

#include <algorithm>

#include "view/scroll_lines.h"

namespace winword {

namespace {

// Scroll positions are 16-bit: a document of more lines scrolls to its
// last top line only by the keys.
constexpr std::size_t kLargestScrollPosition = 32767;

}  // namespace

ViewPlace::ViewPlace(HWND window) : window_(window) {}

ViewPlace::~ViewPlace() = default;

int ViewPlace::height() const {
    RECT area;
    GetClientRect(window_, &area);
    return std::max(static_cast<int>(area.bottom - area.top) - 2 * kMargin, 1);
}

const DocumentLayout& ViewPlace::layout(const Document& document) {
    RECT area;
    GetClientRect(window_, &area);
    const int width = std::max(static_cast<int>(area.right - area.left) - 2 * kMargin, 1);
    if (&document != shown_) {
        shown_ = &document;
        top_ = 0;
    }
    if (!layout_ || revision_ != document.revision() || width_ != width) {
        layout_ = std::make_unique<DocumentLayout>(document, width, measurer_, layout_.get());
        revision_ = document.revision();
        width_ = width;
        top_ = std::min(top_, last_top_line(layout_->lines(), height()));
    }
    return *layout_;
}

// The layout's y that the top of the text area shows.
int ViewPlace::origin(const Document& document) {
    const std::vector<LayoutLine>& lines = layout(document).lines();
    return lines.empty() ? 0 : lines[std::min(top_, lines.size() - 1)].top;
}

std::pair<int, int> ViewPlace::to_layout(const Document& document, POINT client) {
    return {client.x - kMargin, client.y - kMargin + origin(document)};
}

POINT ViewPlace::to_window(const Document& document, std::pair<int, int> point) {
    return POINT{point.first + kMargin, point.second + kMargin - origin(document)};
}

bool ViewPlace::scroll_to(const Document& document, std::size_t top) {
    top = std::min(top, last_top_line(layout(document).lines(), height()));
    if (top == top_) return false;
    top_ = top;
    InvalidateRect(window_, nullptr, TRUE);
    update_scroll_bar(document);
    return true;
}

void ViewPlace::show(const Document& document, std::size_t position) {
    const DocumentLayout& shown = layout(document);
    scroll_to(document, top_showing(shown.lines(), top_, shown.line_of(position), height()));
}

// The bar stays while nothing is beyond the window, greyed, so that the
// text's width (and where its lines wrap) does not change with it.
void ViewPlace::update_scroll_bar(const Document& document) {
    const std::size_t last = std::min(last_top_line(layout(document).lines(), height()), kLargestScrollPosition);
    SetScrollRange(window_, SB_VERT, 0, std::max<int>(static_cast<int>(last), 1), FALSE);
    SetScrollPos(window_, SB_VERT, static_cast<int>(std::min(top_, last)), TRUE);
    EnableScrollBar(window_, SB_VERT, last == 0 ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
}

}  // namespace winword
