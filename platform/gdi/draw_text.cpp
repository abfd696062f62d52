// DrawText: lines, word breaks, tabs, alignment and '&' mnemonics in a rectangle.
#include <algorithm>
#include <string>
#include <vector>

#include "text_painter.h"

using namespace plat;
using namespace plat::gdi;

namespace {

constexpr int kDefaultTabColumns = 8;

// One line of output: its characters and the position of the character
// to underline (a mnemonic), if any.
struct Line {
    std::string text;
    int underline = -1;
};

// Holds what measuring and drawing share during one DrawText call. It refers to the context and
// font without owning them, and tab_width must be at least 1 because positions are divided by it.
struct Layout {
    DeviceContext& dc;
    SizedFont& font;
    UINT format;
    int tab_width;

    // Width of a line, tabs expanded to the next stop.
    int width(std::string_view text) const {
        int x = 0;
        for (char c : text) {
            if (c == '\t' && (format & DT_EXPANDTABS)) {
                // Moves on to the next multiple of tab_width: with a width of 40, x 50 goes to 80,
                // and x 80, already on a stop, goes to 120.
                x = (x / tab_width + 1) * tab_width;
                continue;
            }
            x += font.glyph(static_cast<BYTE>(c)).advance + dc.state().char_extra;
        }
        return x;
    }
};

// Takes out '&' prefixes: "&&" is one '&', "&x" underlines x.
Line strip_prefixes(std::string_view text, bool prefixes) {
    Line line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (prefixes && text[i] == '&') {
            // A lone '&' at the very end has nothing to mark and is dropped.
            if (i + 1 >= text.size()) break;
            ++i;
            // Only the first mnemonic is kept, as an index into the stripped text: "Save && E&xit"
            // becomes "Save & Exit" with underline 8, the x.
            if (text[i] != '&' && line.underline < 0) line.underline = static_cast<int>(line.text.size());
        }
        line.text.push_back(text[i]);
    }
    return line;
}

std::vector<std::string_view> split_paragraphs(std::string_view text, bool single_line) {
    std::vector<std::string_view> out;
    if (single_line) {
        out.push_back(text);
        return out;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        out.push_back(text.substr(start, i - start));
        // Takes "\r\n" as one break. Two breaks in a row give an empty paragraph between them, and
        // a break at the end gives an empty last one.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

// Breaks a paragraph at spaces so that each line fits `limit` where it can;
// a word longer than the line stays whole.
void wrap(const Layout& layout, const Line& paragraph, int limit, std::vector<Line>& out) {
    const std::string& text = paragraph.text;
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        // npos means that no word has been taken for this line yet. The width test lets the first
        // word through in that case, so every pass uses up text and the loop ends.
        std::size_t last_fit = std::string::npos;
        while (end <= text.size()) {
            const std::size_t next_space = text.find(' ', end);
            const std::size_t word_end = next_space == std::string::npos ? text.size() : next_space;
            // Measures from the start of the line each time, since the width of a tab depends on
            // where it falls. If "aa bb cc" has room for five characters, the ends tried are 2, 5
            // and 8, and the line is "aa bb".
            if (layout.width(std::string_view(text).substr(start, word_end - start)) > limit && last_fit != std::string::npos) break;
            last_fit = word_end;
            if (word_end == text.size()) break;
            end = word_end + 1;
        }
        Line line;
        line.text = text.substr(start, last_fit - start);
        // The mnemonic goes to the one line that contains it, with its index counted from that
        // line's start.
        if (paragraph.underline >= static_cast<int>(start) && paragraph.underline < static_cast<int>(last_fit))
            line.underline = paragraph.underline - static_cast<int>(start);
        out.push_back(std::move(line));
        if (last_fit >= text.size()) return;
        // Spaces at the break belong to neither line; if nothing but spaces is left, no empty line
        // is added.
        start = last_fit;
        while (start < text.size() && text[start] == ' ') ++start;
        if (start >= text.size()) return;
    }
}

// Draws a line with tab stops, piece by piece between the tabs.
void draw_line(const Layout& layout, const Line& line, POINT corner, const RECT* clip) {
    DeviceContext& dc = layout.dc;
    const bool opaque = dc.state().bk_mode == OPAQUE;
    int x = 0;
    std::size_t start = 0;
    const std::string& text = line.text;
    // Runs one step past the last character so that the piece after the final tab is drawn too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool tab = i < text.size() && text[i] == '\t' && (layout.format & DT_EXPANDTABS);
        if (i < text.size() && !tab) continue;
        TextRun run;
        run.origin = POINT{corner.x + x, corner.y};
        run.text = std::string_view(text).substr(start, i - start);
        run.clip = clip;
        run.fill_background = opaque;
        x += draw_text_run(dc, layout.font, run);
        // Must round as Layout::width does, or the text would drift from the alignment and
        // underline positions computed there.
        if (tab) x = (x / layout.tab_width + 1) * layout.tab_width;
        start = i + 1;
    }
    if (line.underline >= 0) {
        const std::string_view before = std::string_view(text).substr(0, static_cast<std::size_t>(line.underline));
        const int left = corner.x + layout.width(before);
        const int right = left + layout.font.glyph(static_cast<BYTE>(text[static_cast<std::size_t>(line.underline)])).advance;
        const int y = corner.y + layout.font.metrics.ascent + 1;
        const Pattern ink = solid_pattern(solid_pixel(dc, dc.state().text_color));
        RECT bar{left, y, right, y + 1};
        // The bar is cut by hand because fill, unlike a text run, is given no clip rectangle.
        if (clip != nullptr) bar = intersect(bar, *clip);
        fill(dc, bar, kRopPatCopy, &ink);
    }
}

}  // namespace

// Splits the text into paragraphs, strips prefixes, wraps if asked, and then either measures or
// draws the resulting lines. A negative count means the text ends at its NUL.
int DrawText(HDC handle, LPCSTR text, int count, RECT* rect, UINT format) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || text == nullptr || rect == nullptr) return 0;
    SizedFont* font = font_of(*dc);
    if (font == nullptr) return 0;
    const std::string_view all = count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
    const int tab_columns = (format & DT_TABSTOP) ? std::max(1, (format >> 8) & 0xFF) : kDefaultTabColumns;
    const Layout layout{*dc, *font, format, std::max(1, tab_columns * font->metrics.average_width)};
    const bool single = (format & DT_SINGLELINE) != 0;
    const bool prefixes = (format & DT_NOPREFIX) == 0;

    std::vector<Line> lines;
    const int limit = rect->right - rect->left;
    for (std::string_view paragraph : split_paragraphs(all, single)) {
        Line stripped = strip_prefixes(paragraph, prefixes);
        if (single) std::erase_if(stripped.text, [](char c) { return c == '\r' || c == '\n'; });
        if ((format & DT_WORDBREAK) && !single) wrap(layout, stripped, limit, lines);
        else lines.push_back(std::move(stripped));
    }

    int line_height = font->metrics.ascent + font->metrics.descent;
    if (format & DT_EXTERNALLEADING) line_height += font->metrics.external_leading;
    const int total = line_height * static_cast<int>(lines.size());
    // Measures without drawing: only right and bottom are changed, and the old width has already
    // served as the wrapping limit.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, layout.width(line.text));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    int top = rect->top;
    if (single && (format & DT_VCENTER)) top = rect->top + (rect->bottom - rect->top - line_height) / 2;
    else if (single && (format & DT_BOTTOM)) top = rect->bottom - line_height;
    const RECT box = dc->to_target(*rect);
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : &box;
    int y = top;
    for (const Line& line : lines) {
        const int width = layout.width(line.text);
        int x = rect->left;
        // For a line wider than the rectangle the difference is negative, so the text sticks out
        // on both sides.
        if (format & DT_CENTER) x = rect->left + (limit - width) / 2;
        else if (format & DT_RIGHT) x = rect->right - width;
        draw_line(layout, line, dc->to_target(x, y), clip);
        y += line_height;
    }
    // Measured from the rectangle's top, so the offset of a centred line is included: a start at
    // 22 and a height of 16 in a rectangle at 10 return 28.
    return y - rect->top;
}
