#include "plain_text.h"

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
    if (!line.empty() || content.paragraphs.empty()) content.paragraphs.push_back({line, kDefaultStyle});
    return content;
}

std::string build_plain_text(const DocumentContent& content) {
    std::string text;
    for (const Paragraph& paragraph : content.paragraphs) text += paragraph.text + "\r\n";
    return text;
}

}  // namespace winword::formats
