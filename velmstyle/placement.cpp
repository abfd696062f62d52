/*
 * Turns the saved position text into numbers, and those into a place on the screen. parse_position
 * reads from left to right with one index that read_number moves on. place settles the size before
 * the corner, since the pull back onto the screen needs the final width and height.
 */
#include "placement.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace velmstyle {

namespace {

constexpr long kSmallest = std::numeric_limits<short>::min();
constexpr long kLargest = std::numeric_limits<short>::max();

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// One signed decimal number at `at`, held to the 16-bit range; none when
// the text there is no number.
std::optional<int> read_number(std::string_view text, std::size_t& at) {
    while (at < text.size() && is_blank(text[at])) ++at;
    std::size_t i = at;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i >= text.size() || !is_digit(text[i])) return std::nullopt;
    long value = 0;
    // Stopping at 32768 keeps a long run of digits from overflowing and still leaves room for
    // -32768. "40000" stops at 32768, and the clamp below makes it 32767.
    for (; i < text.size() && is_digit(text[i]); ++i) value = std::min(value * 10 + (text[i] - '0'), kLargest + 1);
    at = i;
    return static_cast<int>(std::clamp(negative ? -value : value, kSmallest, kLargest));
}

// The start of a window of `length` along an edge of the screen.
int pull_onto_screen(int start, int length, int screen) {
    if (start < 0) start = 0;
    // A window longer than the screen gets a negative start here, which the last line turns into
    // 0. Start 630, length 200 and screen 640 give 440.
    if (start + length > screen) start = screen - length;
    return std::max(start, 0);
}

}  // namespace

SavedPosition parse_position(std::string_view text) {
    std::array<int, 4> numbers{};
    std::size_t at = 0;
    for (int& number : numbers) {
        const std::optional<int> read = read_number(text, at);
        if (!read) break;
        number = *read;
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Placement place(const SavedPosition& saved, const PlacementLimits& limits) {
    Placement placement;
    placement.sized = saved.width != 0;
    if (placement.sized) {
        // std::clamp needs a low bound no higher than the high one, so a small screen lowers the
        // smallest size too.
        placement.width = std::clamp(saved.width, std::min(limits.smallest.cx, limits.screen.cx), limits.screen.cx);
        placement.height = std::clamp(saved.height, std::min(limits.smallest.cy, limits.screen.cy), limits.screen.cy);
    }
    const int width = placement.sized ? placement.width : limits.window.cx;
    const int height = placement.sized ? placement.height : limits.window.cy;
    placement.x = pull_onto_screen(limits.word.left + saved.left, width, limits.screen.cx);
    placement.y = pull_onto_screen(limits.word.top + saved.top, height, limits.screen.cy);
    return placement;
}

}  // namespace velmstyle
