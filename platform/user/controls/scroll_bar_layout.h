// The parts of a scroll bar (arrows, shaft, thumb) and their drawing, and
// the tracking of a press on it: line and page codes repeated while the
// button is held, the thumb dragged. Shared by the SCROLLBAR control and
// the scroll bars of windows.
#pragma once

#include <functional>
#include <optional>

#include "control_support.h"

namespace plat::controls {

struct ScrollRange {
    int min = 0;
    int max = 100;
    int pos = 0;
    UINT disabled_arrows = ESB_ENABLE_BOTH;
};

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollLayout {
    bool vertical = true;
    RECT bar{};
    RECT up{};    // the up or left arrow
    RECT down{};  // the down or right arrow
    RECT shaft{};
    RECT thumb{};
    bool has_thumb = false;
};

// `thumb_pos` draws the thumb somewhere other than at range.pos (while dragged).
ScrollLayout layout_scroll_bar(const RECT& bar, bool vertical, const ScrollRange& range,
                               std::optional<int> thumb_pos = std::nullopt);
ScrollPart part_at(const ScrollLayout& layout, POINT p);
// The position a thumb whose leading edge stands at `edge` shows.
int pos_for_thumb_edge(const ScrollLayout& layout, const ScrollRange& range, int edge);

void paint_scroll_bar(HDC dc, const ScrollLayout& layout, const ScrollRange& range, HBRUSH shaft_brush,
                      ScrollPart pressed, bool enabled);

// A press on a scroll bar, from button down to button up.
class ScrollTracker {
public:
    // Sends WM_HSCROLL or WM_VSCROLL for one code and position.
    using Send = std::function<void(WPARAM code, int pos)>;
    // Starts or stops the repeat timer.
    using Timer = std::function<void(UINT delay_ms)>;
    using StopTimer = std::function<void()>;

    static constexpr UINT kFirstRepeatMs = 400;
    static constexpr UINT kRepeatMs = 100;

    bool active() const { return part_ != ScrollPart::None; }
    ScrollPart pressed_part() const { return pressed_now_ ? part_ : ScrollPart::None; }
    std::optional<int> thumb_pos() const {
        return part_ == ScrollPart::Thumb ? std::optional<int>(thumb_pos_) : std::nullopt;
    }

    void press(const ScrollLayout& layout, const ScrollRange& range, POINT p, const Send& send, const Timer& timer);
    void move(const ScrollLayout& layout, const ScrollRange& range, POINT p, const Send& send);
    void repeat(const ScrollLayout& layout, const Send& send, const Timer& timer);
    void release(const Send& send, const StopTimer& stop);

private:
    bool still_over(const ScrollLayout& layout) const;

    ScrollPart part_ = ScrollPart::None;
    bool pressed_now_ = false;
    POINT last_{0, 0};
    int grab_offset_ = 0;
    int thumb_pos_ = 0;
};

WPARAM code_of(ScrollPart part);

}  // namespace plat::controls
