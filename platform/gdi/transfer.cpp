/*
 * Copies a rectangle of one surface onto a context's target, converting pixel formats and applying
 * a raster operation on the way. run_transfer screens the request and picks a path: a plain fill
 * when no source is involved, a row by row copy when the sizes match, or a scaled copy. Both
 * copying paths work through the context's clip rectangles, pass each row through the converter if
 * there is one, and hand it to rop3_row with a matching pattern row. The converter takes its
 * colours from the contexts when it is built, so it has to be built after they are set.
 */
#include "transfer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace plat::gdi {

PixelConverter::PixelConverter(const Surface& source, DeviceContext* source_dc, DeviceContext& destination) {
    destination_depth_ = target_depth(destination);
    const int from = source.depth;
    const int to = destination_depth_;
    // Equal depths are tested first, so a monochrome to monochrome copy keeps its bits and ignores
    // the text and background colours.
    if (from == to) {
        mode_ = Mode::Same;
    } else if (from == 1) {
        mode_ = Mode::Table;
        table_ = {solid_pixel(destination, destination.state().text_color),
                  solid_pixel(destination, destination.state().bk_color)};
    } else if (to == 1) {
        mode_ = Mode::ToMono;
        const COLORREF background = source_dc != nullptr ? source_dc->state().bk_color : 0xFFFFFF;
        // The background is held as a pixel value in the source's format, because convert compares
        // it with unconverted source pixels.
        source_background_ = source_dc != nullptr ? solid_pixel(*source_dc, background)
                                                  : nearest_solid(rgb32_from_colorref(background), from);
    } else if (from <= 8) {
        mode_ = Mode::Table;
        table_.resize(std::size_t{1} << from);
        for (std::size_t i = 0; i < table_.size(); ++i)
            table_[i] = nearest_device(rgb_of_pixel(static_cast<Pixel>(i), from), to);
    } else {
        mode_ = Mode::FromTrueColor;
    }
}

void PixelConverter::convert(const Pixel* in, Pixel* out, int count) const {
    switch (mode_) {
    case Mode::Same: std::copy(in, in + count, out); return;
    case Mode::Table: {
        // The table has a power of two entries, so size - 1 works as a mask that keeps the index
        // in range: 16 entries give 15.
        const std::size_t mask = table_.size() - 1;
        for (int i = 0; i < count; ++i) out[i] = table_[in[i] & mask];
        return;
    }
    case Mode::ToMono:
        for (int i = 0; i < count; ++i) out[i] = in[i] == source_background_ ? 1 : 0;
        return;
    case Mode::FromTrueColor:
        for (int i = 0; i < count; ++i) {
            // The nearest colour is looked up once for each distinct pixel value and remembered.
            // This changes the cache although convert is const, so one converter must not be used
            // by two threads at once.
            auto [it, fresh] = cache_.try_emplace(in[i], 0);
            if (fresh) it->second = nearest_device(in[i], destination_depth_);
            out[i] = it->second;
        }
        return;
    }
}

namespace {

// The source span [first, last) that destination step k of `steps` covers.
struct Span {
    int first;
    int last;
};

// Cuts the source length into `steps` consecutive spans. Shrinking 5 pixels to 3 steps gives
// [0,1), [1,3) and [3,5); mirroring hands out the same spans in reverse. `steps` must not be
// negative.
std::vector<Span> spans(int source_start, int source_length, int steps, bool mirror) {
    std::vector<Span> out(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        const long long k = mirror ? steps - 1 - i : i;
        const int first = source_start + static_cast<int>(k * source_length / steps);
        int last = source_start + static_cast<int>((k + 1) * source_length / steps);
        // When enlarging, a span can come out empty and is widened to one pixel: 2 pixels over 5
        // steps read pixels 0, 0, 0, 1, 1.
        if (last <= first) last = first + 1;
        out[static_cast<std::size_t>(i)] = Span{first, last};
    }
    return out;
}

// OR keeps the bits set in either pixel, AND only those set in both. COLORONCOLOR does not get
// here, as run_scaled merges nothing in that mode.
Pixel combine(Pixel a, Pixel b, int mode) { return mode == WHITEONBLACK ? (a | b) : (a & b); }

void run_unscaled(DeviceContext& dc, const Transfer& t, Surface& target, const Surface& source) {
    const Pixel mask = target.value_mask();
    // Adding dx and dy to a target position gives its source position: with the destination at 10
    // and the source at 4, dx is -6 and target column 12 reads column 6.
    const int dx = t.source_rect.left - t.destination.left;
    const int dy = t.source_rect.top - t.destination.top;
    // Only the part whose source lies on the source surface is drawn.
    const RECT readable = offset(RECT{0, 0, source.width, source.height}, -dx, -dy);
    const RECT area = intersect(t.destination, readable);
    std::vector<Pixel> converted, pattern_row;
    bool drew = false;
    for (const RECT& clip : dc.clip()) {
        const RECT r = intersect(area, clip);
        if (rect_empty(r)) continue;
        drew = true;
        const int count = r.right - r.left;
        converted.resize(static_cast<std::size_t>(count));
        pattern_row.resize(static_cast<std::size_t>(count));
        if (t.pattern != nullptr && t.pattern->solid) std::fill(pattern_row.begin(), pattern_row.end(), t.pattern->cells[0]);
        const bool copy_down = &source == &target && dy < 0;  // scrolling down: start at the bottom
        for (int step = 0; step < r.bottom - r.top; ++step) {
            // Going from the bottom up reads each source row before the copy overwrites it, when
            // the source lies higher on the same surface.
            const int y = copy_down ? r.bottom - 1 - step : r.top + step;
            const Pixel* in = source.row(y + dy) + r.left + dx;
            Pixel* out = target.row(y) + r.left;
            if (t.pattern != nullptr && !t.pattern->solid)
                for (int i = 0; i < count; ++i) pattern_row[static_cast<std::size_t>(i)] = t.pattern->at(r.left + i, y);
            // Rows of another surface in the same format are read in place.
            const Pixel* source_row = in;
            if (t.converter != nullptr && !t.converter->identity()) {
                t.converter->convert(in, converted.data(), count);
                source_row = converted.data();
            } else if (&source == &target) {
                // Within one surface the source and destination can share a row, so the source
                // pixels are set aside before any are written.
                std::copy(in, in + count, converted.begin());
                source_row = converted.data();
            }
            rop3_row(t.rop, out, source_row, pattern_row.data(), count, mask);
        }
    }
    if (drew) dc.touched();
}

void run_scaled(DeviceContext& dc, const Transfer& t, Surface& target, const Surface& source) {
    const Pixel mask = target.value_mask();
    const RECT& d = t.destination;
    const RECT& s = t.source_rect;
    // Spans are worked out for the whole destination, not the clipped part, so a partial repaint
    // picks the same source pixels as a full one.
    const std::vector<Span> columns = spans(s.left, s.right - s.left, d.right - d.left, t.mirror_x);
    const std::vector<Span> rows = spans(s.top, s.bottom - s.top, d.bottom - d.top, t.mirror_y);
    const bool merge = t.stretch_mode != COLORONCOLOR;
    auto read = [&](int x, int y) {
        // A position off the source repeats the nearest edge pixel, where run_unscaled leaves the
        // target untouched. The clamp needs a source of at least one pixel each way, which
        // run_transfer has checked.
        return source.row(std::clamp(y, 0, source.height - 1))[std::clamp(x, 0, source.width - 1)];
    };
    std::vector<Pixel> raw, converted, pattern_row;
    bool drew = false;
    for (const RECT& clip : dc.clip()) {
        const RECT r = intersect(d, clip);
        if (rect_empty(r)) continue;
        drew = true;
        const int count = r.right - r.left;
        raw.resize(static_cast<std::size_t>(count));
        converted.resize(static_cast<std::size_t>(count));
        pattern_row.resize(static_cast<std::size_t>(count));
        for (int y = r.top; y < r.bottom; ++y) {
            const Span row_span = rows[static_cast<std::size_t>(y - d.top)];
            for (int i = 0; i < count; ++i) {
                const Span column = columns[static_cast<std::size_t>(r.left + i - d.left)];
                Pixel value = read(column.first, row_span.first);
                if (merge)
                    for (int sy = row_span.first; sy < row_span.last; ++sy)
                        for (int sx = column.first; sx < column.last; ++sx)
                            value = combine(value, read(sx, sy), t.stretch_mode);
                raw[static_cast<std::size_t>(i)] = value;
                if (t.pattern != nullptr) pattern_row[static_cast<std::size_t>(i)] = t.pattern->at(r.left + i, y);
            }
            if (t.converter != nullptr) t.converter->convert(raw.data(), converted.data(), count);
            else converted = raw;
            rop3_row(t.rop, target.row(y) + r.left, converted.data(), pattern_row.data(), count, mask);
        }
    }
    if (drew) dc.touched();
}

}  // namespace

RECT extent_rect(POINT corner, int width, int height) {
    width = clamp_coordinate(width);
    height = clamp_coordinate(height);
    // A corner at 10 with width -4 covers columns 7 to 10: left is 10 - 4 + 1 = 7 and right, which
    // is excluded, is 11.
    const int left = width < 0 ? corner.x + width + 1 : corner.x;
    const int top = height < 0 ? corner.y + height + 1 : corner.y;
    return RECT{left, top, left + std::abs(width), top + std::abs(height)};
}

void run_transfer(DeviceContext& dc, const Transfer& t) {
    Surface* target = dc.target();
    if (target == nullptr || rect_empty(t.destination)) return;
    if (t.source == nullptr || !rop_uses_source(t.rop)) {
        fill(dc, t.destination, t.rop, t.pattern);
        return;
    }
    // Both copying paths would otherwise run an operation that needs a pattern on a row of zeros.
    if (t.pattern == nullptr && rop_uses_pattern(t.rop)) return;
    if (t.source->width <= 0 || t.source->height <= 0 || rect_empty(t.source_rect)) return;
    const bool same_size = t.destination.right - t.destination.left == t.source_rect.right - t.source_rect.left &&
                           t.destination.bottom - t.destination.top == t.source_rect.bottom - t.source_rect.top;
    // Mirroring needs the reversed spans, so a mirrored copy takes the scaled path even at equal
    // size.
    if (same_size && !t.mirror_x && !t.mirror_y) {
        run_unscaled(dc, t, *target, *t.source);
        return;
    }
    // A scaled copy within one surface reads from a snapshot of the source.
    std::optional<Surface> snapshot;
    // Rows written early could be read again later when enlarging or mirroring, hence the copy of
    // the whole surface.
    if (t.source == target) snapshot = *target;
    run_scaled(dc, t, *target, snapshot ? *snapshot : *t.source);
}

}  // namespace plat::gdi
