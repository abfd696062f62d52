// Feeds arbitrary bytes to the readers of templates and styles: a Word 6.0
// style sheet with a font table, the formatted pages of a document's text,
// the AutoText entries of a template, and a whole Word 6.0 stream read with
// its formatting as a template.
#include <cstdint>
#include <cstdlib>

#include "formats/autotext_stream.h"
#include "formats/formatted_pages.h"
#include "formats/word_binary.h"
#include "formats/word_fonts.h"
#include "formats/word_style_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace winword::formats;
    const Bytes bytes(data, size);
    // The first half as the font table, the whole as the style sheet.
    const FontTable fonts = FontTable::parse(bytes.first(size / 2));
    const ParsedStyleSheet sheet = parse_style_sheet(bytes, fonts);
    for (const StyleDefinition& style : sheet.defined())
        if (style.name.empty() || style.name.size() > 255) std::abort();
    for (PageKind kind : {PageKind::Character, PageKind::Paragraph})
        for (const FormattedRun& run : read_formatted_runs(bytes, bytes.first(std::min<std::size_t>(size, 64)), kind))
            if (run.end < run.start || run.properties.data() + run.properties.size() > data + size) std::abort();
    if (auto entries = parse_autotext(bytes)) {
        std::size_t text = 0;
        for (const AutoTextEntry& entry : *entries) text += entry.name.size() + entry.text.size();
        if (text > size) std::abort();
    }
    ReadResult result = parse_word_binary(bytes, FibKind::Word6);
    if (result.ok()) {
        for (const Paragraph& paragraph : result.content.paragraphs) {
            std::size_t covered = 0;
            for (const TextRun& run : paragraph.runs) covered += run.length;
            if (covered > paragraph.text.size()) std::abort();
        }
    }
    return 0;
}
