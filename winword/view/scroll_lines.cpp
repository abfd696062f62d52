#include "view/scroll_lines.h"

#include <algorithm>

namespace winword {

namespace {

int bottom_of(const LayoutLine& line) { return line.top + line.height; }

}  // namespace

std::size_t last_top_line(const std::vector<LayoutLine>& lines, int height) {
    if (lines.empty()) return 0;
    const int end = bottom_of(lines.back());
    std::size_t top = lines.size() - 1;
    while (top > 0 && end - lines[top - 1].top <= height) --top;
    return top;
}

std::size_t top_showing(const std::vector<LayoutLine>& lines, std::size_t top, std::size_t line, int height) {
    if (lines.empty()) return 0;
    line = std::min(line, lines.size() - 1);
    top = std::min(top, lines.size() - 1);
    if (line < top) return line;
    // Below the view: the top moves down until the line's bottom is in it
    // (a line taller than the view goes to its top).
    while (top < line && bottom_of(lines[line]) - lines[top].top > height) ++top;
    return top;
}

std::size_t top_line_at(const std::vector<LayoutLine>& lines, int y) {
    if (lines.empty()) return 0;
    const auto after = std::upper_bound(lines.begin(), lines.end(), y,
                                        [](int at, const LayoutLine& line) { return at < line.top; });
    const std::size_t below = static_cast<std::size_t>(after - lines.begin());
    if (below == 0) return 0;
    if (below == lines.size()) return lines.size() - 1;
    // The nearer of the line holding y and the one after it.
    return y - lines[below - 1].top <= lines[below].top - y ? below - 1 : below;
}

}  // namespace winword
