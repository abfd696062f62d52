#include "view/document_layout.h"

#include <algorithm>
#include <unordered_map>

namespace winword {

namespace {

int scaled(int twips, double units_per_twip) { return static_cast<int>(twips * units_per_twip + (twips >= 0 ? 0.5 : -0.5)); }

// Word's default tab stops stand every half inch from the left edge.
constexpr int kDefaultTabStopTwips = 720;

bool is_break(char c) { return c == kLineBreak || c == kPageBreak; }
// A character that shows as room or as the end of a line, not as a glyph.
bool is_blank(char c) { return c == '\t' || is_break(c); }

// The formats of one paragraph's characters, its mark's last.
class ParagraphText {
public:
    ParagraphText(const Document& document, std::size_t paragraph, std::size_t start, std::size_t end,
                  TextMeasurer& measurer)
        : text_(document.text()),
          start_(start),
          measurer_(measurer),
          tab_interval_(std::max(1, scaled(kDefaultTabStopTwips, measurer.units_per_twip()))) {
        const std::optional<StyleDefinition> style = document.styles().lookup(document.paragraph_style(paragraph));
        const CharacterFormat base = style ? style->character_format() : CharacterFormat{};
        for (std::size_t i = start; i < end; ++i) {
            CharacterFormat format = base;
            document.direct_format_at(i).apply_to(format);
            formats_.push_back(std::move(format));
        }
    }

    const CharacterFormat& format_at(std::size_t position) const { return formats_[position - start_]; }

    // The width of [from, to) when it starts `left` units from the left edge.
    int width(std::size_t from, std::size_t to, int left) const {
        return walk(from, to, left, [](const LayoutPiece&) {});
    }

    // The pieces of [from, to), starting `left` units from the left edge.
    std::vector<LayoutPiece> pieces(std::size_t from, std::size_t to, int left) const {
        std::vector<LayoutPiece> result;
        walk(from, to, left, [&](const LayoutPiece& piece) { result.push_back(piece); });
        return result;
    }

private:
    // Runs of one format, and each tab or break on its own, a tab reaching
    // the next stop; answers the width of them all.
    template <typename Visit>
    int walk(std::size_t from, std::size_t to, int left, Visit visit) const {
        int x = 0;
        for (std::size_t a = from; a < to;) {
            const bool blank = is_blank(text_[a]);
            std::size_t b = a + 1;
            while (!blank && b < to && !is_blank(text_[b]) && format_at(b) == format_at(a)) ++b;
            int w = 0;
            if (text_[a] == '\t')
                w = tab_interval_ - (left + x) % tab_interval_;
            else if (!blank)
                w = measurer_.width(format_at(a), std::string_view(text_).substr(a, b - a));
            visit(LayoutPiece{a, b, x, w, format_at(a), blank});
            x += w;
            a = b;
        }
        return x;
    }

    const std::string& text_;
    std::size_t start_;
    TextMeasurer& measurer_;
    int tab_interval_;
    std::vector<CharacterFormat> formats_;
};

// Spreads `spare` units over the gaps between the words of a line whose
// text ends at `visible`: each word after a gap starts a piece of its own,
// moved right by its share, so that the last word ends at the right edge.
void spread_over_gaps(LayoutLine& line, const ParagraphText& formats, const std::string& text, std::size_t visible,
                      int spare) {
    std::vector<std::size_t> word_starts;
    for (std::size_t p = line.start + 1; p < visible; ++p)
        if (text[p - 1] == ' ' && text[p] != ' ') word_starts.push_back(p);
    if (word_starts.empty() || spare <= 0) return;
    const auto gaps = static_cast<long>(word_starts.size());
    std::vector<LayoutPiece> spread;
    for (const LayoutPiece& piece : line.pieces) {
        if (piece.blank) {
            const long words_begun = std::upper_bound(word_starts.begin(), word_starts.end(), piece.start) - word_starts.begin();
            spread.push_back(piece);
            spread.back().x += static_cast<int>(spare * words_begun / gaps);
            continue;
        }
        for (std::size_t from = piece.start; from < piece.end;) {
            const auto next_word = std::upper_bound(word_starts.begin(), word_starts.end(), from);
            const std::size_t to = next_word != word_starts.end() ? std::min(*next_word, piece.end) : piece.end;
            const long words_begun = next_word - word_starts.begin();
            const int x = piece.x + formats.width(piece.start, from, 0) + static_cast<int>(spare * words_begun / gaps);
            spread.push_back({from, to, x, formats.width(from, to, 0), piece.format, false});
            from = to;
        }
    }
    line.pieces = std::move(spread);
}

}  // namespace

DocumentLayout::DocumentLayout(const Document& document, int width, TextMeasurer& measurer,
                               const DocumentLayout* previous)
    : document_(document),
      measurer_(measurer),
      width_(std::max(width, 1)),
      styles_revision_(document.styles_revision()) {
    // The previous layout's paragraphs by what they showed.
    std::unordered_map<std::uint64_t, const ParagraphPlace*> reusable;
    if (previous && previous->width_ == width_ && &previous->measurer_ == &measurer_ &&
        previous->styles_revision_ == styles_revision_)
        for (const ParagraphPlace& place : previous->paragraphs_) reusable.emplace(place.digest, &place);
    int top = 0;
    // Each paragraph from where the one before it ended.
    std::size_t start = 0;
    paragraphs_.reserve(document.paragraph_count());
    for (std::size_t paragraph = 0; paragraph < document.paragraph_count(); ++paragraph) {
        const std::size_t end = document.text().find(kParagraphMark, start) + 1;
        ParagraphPlace place{document.paragraph_digest(paragraph, start, end), start, lines_.size(), 0, top, 0, 0};
        if (auto found = reusable.find(place.digest); found != reusable.end()) {
            take_lines(*previous, *found->second, start, top);
            place.space_after = found->second->space_after;
            top += found->second->height;
        } else {
            lay_out_paragraph(paragraph, start, end, top);
            place.space_after = bottom_space_;
        }
        place.height = top - place.top;
        place.line_count = lines_.size() - place.first_line;
        bottom_space_ = place.space_after;
        paragraphs_.push_back(place);
        start = end;
    }
}

void DocumentLayout::take_lines(const DocumentLayout& previous, const ParagraphPlace& place, std::size_t start,
                                int top) {
    for (std::size_t i = place.first_line; i < place.first_line + place.line_count; ++i) {
        LayoutLine line = previous.lines_[i];
        const auto move = [&](std::size_t& position) { position = position - place.start + start; };
        move(line.start);
        move(line.end);
        move(line.next);
        for (LayoutPiece& piece : line.pieces) {
            move(piece.start);
            move(piece.end);
        }
        line.top = line.top - place.top + top;
        lines_.push_back(std::move(line));
    }
}

void DocumentLayout::lay_out_paragraph(std::size_t paragraph, std::size_t start, std::size_t end, int& top) {
    const std::string& text = document_.text();
    const std::size_t mark = end - 1;
    const ParagraphFormat format = document_.paragraph_format(paragraph);
    const double u = measurer_.units_per_twip();
    const ParagraphText formats(document_, paragraph, start, end, measurer_);
    top += scaled(format.space_before, u);
    std::size_t position = start;
    bool first = true;
    while (true) {
        const int indent = std::max(0, scaled(format.left_indent + (first ? format.first_line_indent : 0), u));
        const int room = std::max(width_ - indent - std::max(0, scaled(format.right_indent, u)), 1);
        // A line break or a page break ends its line.
        std::size_t limit = position;
        while (limit < mark && !is_break(text[limit])) ++limit;
        if (limit < mark) ++limit;
        // Take words while they fit; the spaces after a word stay on its
        // line, and a tab or a break ends a word as they do.
        const auto separates = [](char c) { return c == ' ' || is_blank(c); };
        std::size_t fits = position;
        for (std::size_t word = position; word < limit;) {
            std::size_t word_end = word;
            while (word_end < limit && !separates(text[word_end])) ++word_end;
            while (word_end < limit && separates(text[word_end])) ++word_end;
            std::size_t visible_end = word_end;
            while (visible_end > word && text[visible_end - 1] == ' ') --visible_end;
            if (formats.width(position, visible_end, indent) > room) break;
            fits = word = word_end;
        }
        if (fits == position && position < limit) {
            // One word wider than the line: broken at the last character that fits.
            fits = position + 1;
            while (fits < limit && formats.width(position, fits + 1, indent) <= room) ++fits;
        }
        // A break just before the paragraph mark leaves the mark a line of its own.
        const bool last = fits >= mark && !(fits > position && is_break(text[fits - 1]));
        LayoutLine line;
        line.start = position;
        line.end = last ? mark : fits;
        line.next = last ? mark + 1 : fits;
        line.pieces = formats.pieces(line.start, line.end, indent);
        FontMetrics tallest = measurer_.metrics(formats.format_at(line.pieces.empty() ? mark : line.start));
        for (const LayoutPiece& piece : line.pieces) {
            const FontMetrics m = measurer_.metrics(piece.format);
            tallest.ascent = std::max(tallest.ascent, m.ascent);
            tallest.descent = std::max(tallest.descent, m.descent);
        }
        line.baseline = tallest.ascent;
        line.height = tallest.ascent + tallest.descent;
        std::size_t visible = line.end;
        while (visible > line.start && text[visible - 1] == ' ') --visible;
        const int used = formats.width(line.start, visible, indent);
        switch (format.alignment) {
        case formats::Alignment::Centre: line.x = indent + std::max(0, (room - used) / 2); break;
        case formats::Alignment::Right: line.x = indent + std::max(0, room - used); break;
        case formats::Alignment::Justify:
            line.x = indent;
            // The last line of a paragraph keeps its spaces as they are.
            if (!last) spread_over_gaps(line, formats, text, visible, room - used);
            break;
        default: line.x = indent; break;
        }
        line.top = top;
        top += line.height;
        lines_.push_back(std::move(line));
        if (last) break;
        position = fits;
        first = false;
    }
    const int after = scaled(format.space_after, u);
    top += after;
    bottom_space_ = after;
}

std::size_t DocumentLayout::line_of(std::size_t position) const {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                        [](std::size_t p, const LayoutLine& line) { return p < line.next; });
    return after == lines_.end() ? lines_.size() - 1 : static_cast<std::size_t>(after - lines_.begin());
}

int DocumentLayout::x_in_line(const LayoutLine& line, std::size_t position) const {
    for (const LayoutPiece& piece : line.pieces) {
        if (position >= piece.end) continue;
        if (position <= piece.start) return line.x + piece.x;
        return line.x + piece.x +
               measurer_.width(piece.format, std::string_view(document_.text()).substr(piece.start, position - piece.start));
    }
    return line.x + (line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width);
}

std::pair<int, int> DocumentLayout::point_of(std::size_t position) const {
    const LayoutLine& line = lines_[line_of(position)];
    return {x_in_line(line, std::min(position, line.end)), line.top};
}

std::size_t DocumentLayout::position_at(int x, int y) const {
    // The last line that starts at or above y.
    const auto below = std::upper_bound(lines_.begin() + 1, lines_.end(), y,
                                        [](int at, const LayoutLine& line) { return at < line.top; });
    const LayoutLine& line = *(below - 1);
    // The character boundary nearest to x.
    for (std::size_t p = line.start; p < line.end; ++p) {
        const int left = x_in_line(line, p);
        const int right = x_in_line(line, p + 1);
        if (x < (left + right) / 2) return p;
    }
    // Past a line that a break ends, the point stands before the break,
    // on this line, as End puts it.
    if (line.end == line.next && line.end > line.start && is_break(document_.text()[line.end - 1])) return line.end - 1;
    return line.end;
}

}  // namespace winword
