/*
 * Writes paragraph style names one per line and matches them back to paragraphs by position alone.
 */
#include "paragraph_styles.h"

namespace winword::formats {

namespace {

constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string build_style_lines(const DocumentContent& content) {
    std::string lines;
    for (const Paragraph& paragraph : content.paragraphs) {
        // A line end inside a name would add a line and shift the names of the paragraphs after
        // it.
        for (char c : paragraph.style)
            if (c != '\r' && c != '\n') lines.push_back(c);
        lines += kLineEnd;
    }
    return lines;
}

std::vector<std::string> parse_style_lines(Bytes lines) {
    std::vector<std::string> styles;
    std::string current;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const char c = static_cast<char>(lines[i]);
        // A CR or LF on its own stays part of the name, and a last name without CR LF is dropped.
        if (c == '\r' && i + 1 < lines.size() && lines[i + 1] == '\n') {
            styles.push_back(current.empty() ? kDefaultStyle : current);
            current.clear();
            ++i;
        } else {
            current.push_back(c);
        }
    }
    return styles;
}

void apply_style_lines(const std::vector<std::string>& styles, DocumentContent& content) {
    if (styles.size() != content.paragraphs.size()) return;
    for (std::size_t i = 0; i < styles.size(); ++i) content.paragraphs[i].style = styles[i];
}

}  // namespace winword::formats
