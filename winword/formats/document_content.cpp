/*
 * Brings document content into the regular shape that comparing and writing rely on: runs without
 * redundancy, and a style list that covers each paragraph's style name.
 */
#include "document_content.h"

#include <algorithm>
#include <strings.h>

#include "builtin_styles.h"

namespace winword::formats {

std::vector<TextRun> normalise_runs(std::vector<TextRun> runs, std::size_t text_length) {
    std::vector<TextRun> joined;
    std::size_t covered = 0;
    for (TextRun& run : runs) {
        // The covered length never passes text_length, so the subtraction cannot wrap. Runs of 3
        // and 4 over a text of 5 become 3 and 2, and later runs shrink to zero and are skipped.
        const std::size_t length = std::min(run.length, text_length - covered);
        if (length == 0) continue;
        covered += length;
        if (!joined.empty() && joined.back().change == run.change) {
            joined.back().length += length;
        } else {
            run.length = length;
            joined.push_back(std::move(run));
        }
    }
    while (!joined.empty() && joined.back().change.empty()) joined.pop_back();
    return joined;
}

std::vector<StyleDefinition> styles_to_write(const DocumentContent& content) {
    std::vector<StyleDefinition> styles;
    auto find_in = [](const std::vector<StyleDefinition>& list, const std::string& name) {
        return std::ranges::find_if(list, [&](const StyleDefinition& s) { return strcasecmp(s.name.c_str(), name.c_str()) == 0; });
    };
    // Adds a name once, compared without regard to case. The document's own definition wins over
    // the built-in one, so a user's changes to a style are kept.
    auto add = [&](const std::string& name) {
        if (find_in(styles, name) != styles.end()) return;
        if (auto it = find_in(content.styles, name); it != content.styles.end()) {
            styles.push_back(*it);
            return;
        }
        std::optional<BuiltinStyle> builtin = find_builtin_style(name);
        StyleDefinition style = builtin ? builtin_definition(*builtin) : StyleDefinition{};
        // The spelling asked for replaces the table's, and it names the plain style made for an
        // unknown name.
        style.name = name;
        styles.push_back(std::move(style));
    };
    add(kDefaultStyle);
    for (const StyleDefinition& style : content.styles) add(style.name);
    for (const Paragraph& paragraph : content.paragraphs) add(paragraph.style);
    return styles;
}

}  // namespace winword::formats
