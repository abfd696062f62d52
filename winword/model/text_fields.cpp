/*
 * Turns a list of strings into one line of text and back. field_line() escapes the characters that
 * would otherwise end a field or a line, so in its output a raw tab is a separator and a raw line
 * break ends the line. To read a file, text_lines() cuts it into lines first and split_fields()
 * then cuts and unescapes each one.
 */
#include "model/text_fields.h"

namespace winword {

namespace {

constexpr char kSeparator = '\t';
constexpr char kEscape = '\\';

// The backslash itself has to be escaped: C:\temp is written as C:\\temp, since otherwise its \t
// would be read back as a tab.
void append_escaped(std::string& line, std::string_view field) {
    for (char c : field) {
        switch (c) {
        case kEscape: line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\r': line += "\\r"; break;
        case '\n': line += "\\n"; break;
        default: line += c;
        }
    }
}

char unescaped(char c) {
    switch (c) {
    case 't': return '\t';
    case 'r': return '\r';
    case 'n': return '\n';
    default: return c;
    }
}

}  // namespace

std::string field_line(std::initializer_list<std::string_view> fields) {
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) line += kSeparator;
        append_escaped(line, field);
        first = false;
    }
    return line + "\r\n";
}

// Starts with one empty field, so the result has at least one element even for an empty line, and
// callers may read the first without a check.
std::vector<std::string> split_fields(std::string_view line) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == kSeparator) {
            fields.emplace_back();
        } else if (c == kEscape && i + 1 < line.size()) {
            // The character after the backslash is consumed here, so the second backslash of a
            // pair does not start another escape. In a\qb both the backslash and the q are kept; a
            // lone backslash at the end of the line falls to the last branch and is kept too.
            const char next = line[++i];
            if (next == kEscape || next == 't' || next == 'r' || next == 'n') {
                fields.back() += unescaped(next);
            } else {
                fields.back() += c;
                fields.back() += next;
            }
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::string> split_plain_fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find(kSeparator); tab != std::string_view::npos; tab = line.find(kSeparator, start)) {
        fields.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

// The lines are views into the text passed in, which must outlive them. A final line break adds no
// empty line, but one in the middle counts: "a", a break, a break, "b" gives three lines.
std::vector<std::string_view> text_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace winword
