/*
 * Moves formatting between file offsets and paragraphs, in both directions. Reading loads the
 * fonts first, then the styles that refer to them, then walks the paragraphs and finds the runs
 * that cover each one. Writing lays the paragraphs out from the text start, gathers one paragraph
 * run each and a chain of character runs, and pages them. One font table is shared by the styles
 * and the character runs and grows while they are built.
 */
#include "word_formatting.h"

#include <algorithm>

#include "formatted_pages.h"
#include "word_fonts.h"
#include "word_style_sheet.h"

namespace winword::formats {

namespace {

Bytes range_of(Bytes data, const FibFields::Range& range) { return data.subspan(range.at, range.length); }

// The run holding a file offset; runs are in order.
const FormattedRun* run_at(const std::vector<FormattedRun>& runs, std::uint32_t offset) {
    // Finds the first run that ends beyond the offset, so an end is exclusive: with runs 768-773
    // and 773-780, offset 773 falls in the second.
    auto it = std::upper_bound(runs.begin(), runs.end(), offset,
                               [](std::uint32_t value, const FormattedRun& run) { return value < run.end; });
    // The found run may begin after the offset, which then lies in a gap and has no run.
    return it != runs.end() && it->start <= offset ? &*it : nullptr;
}


}  // namespace

void read_word6_formatting(Bytes data, const FibFields& fib, DocumentContent& content) {
    if (fib.complex) return;
    const FontTable fonts = FontTable::parse(range_of(data, fib.fonts));
    const ParsedStyleSheet sheet = parse_style_sheet(range_of(data, fib.style_sheet), fonts);
    content.styles = sheet.defined();
    const std::vector<FormattedRun> paragraph_runs =
        read_formatted_runs(data, range_of(data, fib.paragraph_pages), PageKind::Paragraph);
    const std::vector<FormattedRun> character_runs =
        read_formatted_runs(data, range_of(data, fib.character_pages), PageKind::Character);
    std::uint32_t start = fib.text_start;
    for (Paragraph& paragraph : content.paragraphs) {
        // A paragraph's properties are looked up at its mark, the byte after its text. Text of 5
        // characters at 768 has its mark at 773, and the next paragraph starts at 774.
        const auto mark = static_cast<std::uint32_t>(start + paragraph.text.size());
        CharacterFormat style_format;
        // The first two bytes are the style's index and the modifiers follow, so a shorter run is
        // passed over.
        if (const FormattedRun* run = run_at(paragraph_runs, mark); run && run->properties.size() >= 2) {
            if (const StyleDefinition* style = sheet.at(*read_u16(run->properties, 0))) {
                paragraph.style = style->name;
                style_format = style->character_format();
            }
            apply_paragraph_sprms(run->properties.subspan(2), paragraph.direct_format);
        }
        std::vector<TextRun> runs;
        for (std::uint32_t offset = start; offset < mark;) {
            const FormattedRun* run = run_at(character_runs, offset);
            // An offset no run covers advances by one byte with no change; a found run ends past
            // the offset, so the loop moves on each time.
            const std::uint32_t end = run ? std::min(run->end, mark) : offset + 1;
            TextRun text_run{end - offset, {}};
            if (run) apply_character_sprms(run->properties, style_format, fonts, text_run.change);
            runs.push_back(std::move(text_run));
            offset = end;
        }
        paragraph.runs = normalise_runs(std::move(runs), paragraph.text.size());
        start = mark + 1;
    }
}

BuiltFormatting build_word6_formatting(const DocumentContent& content, std::uint32_t text_start,
                                       std::uint16_t first_page) {
    BuiltFormatting built;
    FontTable fonts;
    const BuiltStyleSheet sheet = build_style_sheet(styles_to_write(content), fonts);
    built.style_sheet = sheet.bytes;

    std::vector<RunToWrite> paragraph_runs;
    std::vector<RunToWrite> character_runs;
    std::uint32_t start = text_start;
    for (const Paragraph& paragraph : content.paragraphs) {
        // The end counts the paragraph mark, so consecutive paragraphs leave no gap.
        const auto end = static_cast<std::uint32_t>(start + paragraph.text.size() + 1);
        const std::uint16_t index = sheet.index_of(paragraph.style);
        Grpprl papx{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)};
        const Grpprl direct = paragraph_sprms(paragraph.direct_format);
        papx.insert(papx.end(), direct.begin(), direct.end());
        paragraph_runs.push_back({start, end, std::move(papx)});
        std::uint32_t at = start;
        for (const TextRun& run : paragraph.runs) {
            // Clipped to the text: runs longer than the paragraph must not reach over its mark.
            const auto run_end = static_cast<std::uint32_t>(std::min<std::size_t>(at + run.length, end - 1));
            if (run_end > at) character_runs.push_back({at, run_end, character_sprms(run.change, fonts)});
            at = run_end;
        }
        character_runs.push_back({at, end, {}});  // the rest and the mark
        start = end;
    }
    // Runs of one formatting are joined before they are paged.
    std::vector<RunToWrite> joined;
    for (RunToWrite& run : character_runs) {
        // Each run starts where the one before ended, also across paragraphs, so moving the end is
        // enough to join two.
        if (!joined.empty() && joined.back().properties == run.properties) joined.back().end = run.end;
        else joined.push_back(std::move(run));
    }
    WrittenPages characters = build_formatted_pages(joined, PageKind::Character, first_page);
    // Paragraph pages follow the character pages: with a first page of 5 and 2 character pages,
    // they start at page 7.
    WrittenPages paragraphs = build_formatted_pages(
        paragraph_runs, PageKind::Paragraph, static_cast<std::uint16_t>(first_page + characters.count));
    built.character_pages = std::move(characters.pages);
    built.character_table = std::move(characters.table);
    built.character_page_count = characters.count;
    built.paragraph_pages = std::move(paragraphs.pages);
    built.paragraph_table = std::move(paragraphs.table);
    built.paragraph_page_count = paragraphs.count;
    // Taken last, since the style sheet and the character runs may both have added fonts.
    built.fonts = fonts.build();
    return built;
}

}  // namespace winword::formats
