#include "model/document_content.h"

namespace winword {

formats::DocumentContent content_of(const Document& document) {
    formats::DocumentContent content;
    for (std::size_t i = 0; i < document.paragraph_count(); ++i) {
        auto [start, end] = document.paragraph_range(i);
        content.paragraphs.push_back({document.text_between(start, end - 1), document.paragraph_style(i)});
    }
    const Summary& s = document.summary();
    content.summary = {s.title, s.subject, s.author, s.keywords, s.comments};
    return content;
}

void load_content(Document& document, const formats::DocumentContent& content) {
    std::string text;
    for (const formats::Paragraph& paragraph : content.paragraphs) text += paragraph.text + kParagraphMark;
    document.replace_all(text);
    for (std::size_t i = 0; i < content.paragraphs.size() && i < document.paragraph_count(); ++i)
        document.set_paragraph_style(i, content.paragraphs[i].style);
    const formats::Summary& s = content.summary;
    document.summary() = {s.title, s.subject, s.author, s.keywords, s.comments};
}

}  // namespace winword
