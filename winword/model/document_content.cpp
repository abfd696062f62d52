/*
 * Copies a document into the file formats' content and fills a document from such content. The
 * content holds each paragraph's text without its mark, and character formatting as run lengths,
 * not positions. Loading puts the whole text in first, because styles and formatting are then set
 * on paragraphs and positions that must already exist.
 */
#include "model/document_content.h"

namespace winword {

formats::DocumentContent content_of(const Document& document) {
    formats::DocumentContent content;
    for (std::size_t i = 0; i < document.paragraph_count(); ++i) {
        auto [start, end] = document.paragraph_range(i);
        formats::Paragraph paragraph{document.text_between(start, end - 1), document.paragraph_style(i), {}};
        // Stops before the mark, whose own character formatting is not carried over: "ab" with its
        // mark, at [0, 3), gives two runs of length 1.
        for (std::size_t position = start; position + 1 < end; ++position)
            paragraph.runs.push_back({1, document.direct_format_at(position)});
        paragraph.runs = formats::normalise_runs(std::move(paragraph.runs), paragraph.text.size());
        paragraph.direct_format = document.direct_paragraph_format(i);
        content.paragraphs.push_back(std::move(paragraph));
    }
    content.styles = document.styles().defined();
    const Summary& s = document.summary();
    content.summary = {s.title, s.subject, s.author, s.keywords, s.comments};
    content.template_path = document.template_path();
    return content;
}

void load_content(Document& document, const formats::DocumentContent& content) {
    std::string text;
    for (const formats::Paragraph& paragraph : content.paragraphs) text += paragraph.text + kParagraphMark;
    document.replace_all(text);
    // Comes before the loop, which looks up each paragraph's style name in this sheet.
    if (!content.styles.empty()) document.styles() = StyleSheet::of_definitions(content.styles);
    std::size_t start = 0;
    for (std::size_t i = 0; i < content.paragraphs.size() && i < document.paragraph_count(); ++i) {
        const formats::Paragraph& paragraph = content.paragraphs[i];
        // A style the file names but does not define is taken as built in
        // when it is one, else as Normal.
        const StyleDefinition* style = document.styles().use(paragraph.style);
        document.set_paragraph_style(i, style ? style->name : kDefaultStyle);
        document.set_direct_paragraph_format(i, paragraph.direct_format);
        std::size_t position = start;
        for (const formats::TextRun& run : paragraph.runs) {
            // A run reaching past the text is cut before the mark: over five characters, runs of 3
            // and 4 cover [0, 3) and [3, 5).
            const std::size_t end = std::min(position + run.length, start + paragraph.text.size());
            document.set_direct_format(position, end, run.change);
            position = end;
        }
        start += paragraph.text.size() + 1;
    }
    const formats::Summary& s = content.summary;
    document.summary() = {s.title, s.subject, s.author, s.keywords, s.comments};
    document.set_template_path(content.template_path);
    // Last, so that filling the document does not leave it counted as unsaved.
    document.mark_saved();
}

}  // namespace winword
