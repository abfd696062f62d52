/*
 * Splits text into default-style paragraphs at line ends, and joins paragraphs back into text.
 */
#include "plain_text.h"

#include "win16/kernel.h"

namespace winword::formats {

DocumentContent parse_plain_text(std::string_view text) {
    DocumentContent content;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            content.paragraphs.push_back({line, kDefaultStyle});
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    // Empty text still gives one empty paragraph, while "a" with a line end gives just one.
    if (!line.empty() || content.paragraphs.empty()) content.paragraphs.push_back({line, kDefaultStyle});
    return content;
}

std::string build_plain_text(const DocumentContent& content, const TextOptions& options) {
    std::string text;
    for (std::size_t i = 0; i < content.paragraphs.size(); ++i) {
        const std::string& paragraph = content.paragraphs[i].text;
        std::size_t at = 0;
        if (i < options.line_starts.size()) {
            for (std::size_t start : options.line_starts[i]) {
                // Starts at or before the last break, or at the paragraph's end, would make empty
                // lines. For "one two three" with starts 0, 4 and 8, the 0 is passed over and
                // three lines come out.
                if (start <= at || start >= paragraph.size()) continue;
                text += paragraph.substr(at, start - at);
                // The spaces a line ends with are the break, not text.
                while (!text.empty() && text.back() == ' ') text.pop_back();
                text += "\r\n";
                at = start;
            }
        }
        text += paragraph.substr(at) + "\r\n";
    }
    // Converted in place, as each character stays one byte.
    if (options.dos_characters && !text.empty()) AnsiToOemBuff(text.data(), text.data(), static_cast<UINT>(text.size()));
    return text;
}

}  // namespace winword::formats
