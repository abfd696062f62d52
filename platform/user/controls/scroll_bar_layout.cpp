/*
 * Turns a bar's rectangle and range into arrow, shaft and thumb rectangles, and uses that one
 * layout for both drawing and hit testing. A tracker follows a press: it remembers the part hit,
 * then turns pointer moves and timer ticks into scroll codes. It owns no window or timer and acts
 * through the callbacks it is given. Calls run from press through any moves and repeats to
 * release, and the caller passes in a layout for each step but the last.
 */
#include "scroll_bar_layout.h"

#include <algorithm>

namespace plat::controls {

namespace {

constexpr int kArrowInset = 4;

// These three reduce both directions to one axis, so the thumb arithmetic is written once.
int leading(const RECT& r, bool vertical) { return vertical ? r.top : r.left; }
int trailing(const RECT& r, bool vertical) { return vertical ? r.bottom : r.right; }
int along(POINT p, bool vertical) { return vertical ? p.y : p.x; }

// The triangle is built around the box centre, with `dir` turning its tip towards the start or
// end. For a 16 by 16 box at the origin, size is 6 and half is 4, so an unpressed down arrow has
// its tip at (8, 12) and its base from (4, 6) to (12, 6).
void paint_arrow(HDC dc, const RECT& box, bool vertical, bool towards_end, bool enabled, bool pressed) {
    fill(dc, box, COLOR_BTNFACE);
    frame(dc, box, COLOR_WINDOWFRAME);
    const RECT face = inset(box, 1, 1);
    if (pressed) sunken_edge(dc, face);
    else raised_edge(dc, face, 1);
    // A pressed arrow moves one pixel right and down, along with the sunken edge.
    const int shift = pressed ? 1 : 0;
    const int cx = (box.left + box.right) / 2 + shift, cy = (box.top + box.bottom) / 2 + shift;
    const int size = std::max(2, std::min(width(box), height(box)) / 2 - kArrowInset / 2);
    const int half = size / 2 + 1;
    POINT tip, a, b;
    if (vertical) {
        const int dir = towards_end ? 1 : -1;
        tip = {cx, cy + dir * half};
        a = {cx - half, cy - dir * (half / 2)};
        b = {cx + half, cy - dir * (half / 2)};
    } else {
        const int dir = towards_end ? 1 : -1;
        tip = {cx + dir * half, cy};
        a = {cx - dir * (half / 2), cy - half};
        b = {cx - dir * (half / 2), cy + half};
    }
    const int color = enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW;
    // Declared before `selected_pen`, so it is destroyed after it and outlives its selection into
    // the DC.
    OwnedObject pen(CreatePen(PS_SOLID, 1, GetSysColor(color)));
    SelectedObject selected_pen(dc, pen.get());
    SelectedObject selected_brush(dc, system_brush(color));
    const POINT triangle[3] = {tip, a, b};
    Polygon(dc, triangle, 3);
}

}  // namespace

ScrollLayout layout_scroll_bar(const RECT& bar, bool vertical, const ScrollRange& range, std::optional<int> thumb_pos) {
    ScrollLayout l;
    l.vertical = vertical;
    l.bar = bar;
    const int length = vertical ? height(bar) : width(bar);
    int arrow = vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL);
    // Arrows share a bar too short for both.
    arrow = std::min(arrow, length / 2);
    // At length 20 with 16-pixel arrows, each arrow shrinks to 10 and the shaft between them is
    // empty.
    if (vertical) {
        l.up = {bar.left, bar.top, bar.right, bar.top + arrow};
        l.down = {bar.left, bar.bottom - arrow, bar.right, bar.bottom};
        l.shaft = {bar.left, l.up.bottom, bar.right, l.down.top};
    } else {
        l.up = {bar.left, bar.top, bar.left + arrow, bar.bottom};
        l.down = {bar.right - arrow, bar.top, bar.right, bar.bottom};
        l.shaft = {l.up.right, bar.top, l.down.left, bar.bottom};
    }
    const int thumb = vertical ? GetSystemMetrics(SM_CYVTHUMB) : GetSystemMetrics(SM_CXHTHUMB);
    const int shaft = vertical ? height(l.shaft) : width(l.shaft);
    // There must be something to scroll and room for the whole thumb. The test for max above min
    // also keeps the division below from being by zero.
    l.has_thumb = range.max > range.min && shaft >= thumb && range.disabled_arrows != ESB_DISABLE_BOTH;
    if (!l.has_thumb) return l;
    const int pos = std::clamp(thumb_pos.value_or(range.pos), range.min, range.max);
    const long travel = shaft - thumb;
    // The thumb's leading edge covers the shaft length less the thumb. With a shaft of 100
    // starting at 16, a thumb of 16 and range 0 to 100, position 50 gives 84 * 50 / 100 = 42, so
    // the thumb starts at 58.
    const int start = leading(l.shaft, vertical) +
                      static_cast<int>(travel * (pos - range.min) / (static_cast<long>(range.max) - range.min));
    if (vertical) l.thumb = {bar.left, start, bar.right, start + thumb};
    else l.thumb = {start, bar.top, start + thumb, bar.bottom};
    return l;
}

ScrollPart part_at(const ScrollLayout& l, POINT p) {
    if (!contains(l.bar, p)) return ScrollPart::None;
    if (contains(l.up, p)) return ScrollPart::LineUp;
    if (contains(l.down, p)) return ScrollPart::LineDown;
    // Without a thumb the shaft has no page sides, so a press there does nothing.
    if (!l.has_thumb) return ScrollPart::None;
    if (contains(l.thumb, p)) return ScrollPart::Thumb;
    return along(p, l.vertical) < leading(l.thumb, l.vertical) ? ScrollPart::PageUp : ScrollPart::PageDown;
}

// Reverses the thumb placement in layout_scroll_bar. With a travel of 84 and range 0 to 100, an
// edge 42 pixels into the shaft gives (4200 + 42) / 84, which is 50 in whole numbers.
int pos_for_thumb_edge(const ScrollLayout& l, const ScrollRange& range, int edge) {
    const int thumb = trailing(l.thumb, l.vertical) - leading(l.thumb, l.vertical);
    const int travel = trailing(l.shaft, l.vertical) - leading(l.shaft, l.vertical) - thumb;
    if (travel <= 0) return range.min;
    // Dragging past either end of the shaft holds the position at that end of the range.
    const int offset = std::clamp(edge - leading(l.shaft, l.vertical), 0, travel);
    const long span = static_cast<long>(range.max) - range.min;
    // Rounded to the nearest position.
    return range.min + static_cast<int>((offset * span + travel / 2) / travel);
}

void paint_scroll_bar(HDC dc, const ScrollLayout& l, const ScrollRange& range, HBRUSH shaft_brush, ScrollPart pressed,
                      bool enabled) {
    if (width(l.bar) <= 0 || height(l.bar) <= 0) return;
    FillRect(dc, &l.shaft, shaft_brush);
    frame(dc, l.bar, COLOR_WINDOWFRAME);
    // An arrow looks disabled if the control is, if its own flag is set, or if there is nothing to
    // scroll.
    const bool up_enabled = enabled && !(range.disabled_arrows & ESB_DISABLE_LTUP) && range.max > range.min;
    const bool down_enabled = enabled && !(range.disabled_arrows & ESB_DISABLE_RTDN) && range.max > range.min;
    paint_arrow(dc, l.up, l.vertical, false, up_enabled, pressed == ScrollPart::LineUp);
    paint_arrow(dc, l.down, l.vertical, true, down_enabled, pressed == ScrollPart::LineDown);
    // Inverts the shaft between the thumb and the arrow on the pressed side. The thumb is drawn
    // afterwards.
    if (pressed == ScrollPart::PageUp || pressed == ScrollPart::PageDown) {
        RECT page = l.shaft;
        if (pressed == ScrollPart::PageUp) (l.vertical ? page.bottom : page.right) = leading(l.thumb, l.vertical);
        else (l.vertical ? page.top : page.left) = trailing(l.thumb, l.vertical);
        InvertRect(dc, &page);
    }
    // A disabled bar shows no thumb even when the layout has one.
    if (!l.has_thumb || !enabled) return;
    fill(dc, l.thumb, COLOR_BTNFACE);
    frame(dc, l.thumb, COLOR_WINDOWFRAME);
    raised_edge(dc, inset(l.thumb, 1, 1), 1);
}

WPARAM code_of(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::PageUp: return SB_PAGEUP;
    case ScrollPart::PageDown: return SB_PAGEDOWN;
    // The thumb has no fixed code here; `move` and `release` send its codes themselves, with a
    // position.
    default: return SB_ENDSCROLL;
    }
}

void ScrollTracker::press(const ScrollLayout& layout, const ScrollRange& range, POINT p, const Send& send,
                          const Timer& timer) {
    part_ = part_at(layout, p);
    last_ = p;
    pressed_now_ = true;
    if (part_ == ScrollPart::None) return;
    if (part_ == ScrollPart::Thumb) {
        // Remembers how far into the thumb it was gripped, so the first move doesn't make its edge
        // jump to the pointer.
        grab_offset_ = along(p, layout.vertical) - leading(layout.thumb, layout.vertical);
        thumb_pos_ = range.pos;
        return;
    }
    // The first step is sent at once and the timer only brings further ones. A thumb press returns
    // earlier and starts no timer.
    send(code_of(part_), 0);
    timer(kFirstRepeatMs);
}

// An arrow repeats while the pointer stays on it; a page press while the
// pointer stays on its side of the thumb.
bool ScrollTracker::still_over(const ScrollLayout& layout) const { return part_at(layout, last_) == part_; }

void ScrollTracker::move(const ScrollLayout& layout, const ScrollRange& range, POINT p, const Send& send) {
    last_ = p;
    if (part_ == ScrollPart::Thumb) {
        const int pos = pos_for_thumb_edge(layout, range, along(p, layout.vertical) - grab_offset_);
        // Several pixels may map to one position, so the parent is told only when the position
        // changes.
        if (pos != thumb_pos_) {
            thumb_pos_ = pos;
            send(SB_THUMBTRACK, pos);
        }
        return;
    }
    // Leaving the part lifts its pressed look but keeps `part_`, so the press resumes when the
    // pointer comes back.
    if (part_ != ScrollPart::None) pressed_now_ = still_over(layout);
}

void ScrollTracker::repeat(const ScrollLayout& layout, const Send& send, const Timer& timer) {
    if (part_ == ScrollPart::None || part_ == ScrollPart::Thumb) return;
    // Tested against the new layout with the last pointer position, since the thumb can move under
    // a still pointer. Paging stops once the thumb reaches it.
    pressed_now_ = still_over(layout);
    if (pressed_now_) send(code_of(part_), 0);
    // Set again even while the pointer is away; otherwise repeating couldn't resume on its return.
    timer(kRepeatMs);
}

void ScrollTracker::release(const Send& send, const StopTimer& stop) {
    const ScrollPart part = part_;
    // Cleared before anything is sent, so a handler that calls back during the send finds no press
    // active. The thumb is then laid out at range.pos again, and goes back there unless the parent
    // has set a new position.
    part_ = ScrollPart::None;
    pressed_now_ = false;
    if (part == ScrollPart::None) return;
    // The final position goes out before SB_ENDSCROLL. Only the other parts have a timer to stop.
    if (part == ScrollPart::Thumb) send(SB_THUMBPOSITION, thumb_pos_);
    else stop();
    send(SB_ENDSCROLL, 0);
}

}  // namespace plat::controls
