// The style sheet of a Word 6.0 document (STSH): a header, then one style
// description per style index (empty ones hold only a zero size). Each
// names its style, its built-in identifier, the style it is based on and
// the next one, and carries a paragraph and a character property list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text_properties.h"
#include "word_sprms.h"

namespace winword::formats {

// Indexes every Word 6.0 style sheet gives the same styles.
inline constexpr std::size_t kFixedStyleIndexes = 15;
inline constexpr std::uint16_t kNoStyle = 0x0FFF;

struct ParsedStyleSheet {
    // By style index; empty where the sheet holds no style.
    std::vector<std::optional<StyleDefinition>> styles;
    const StyleDefinition* at(std::size_t index) const {
        return index < styles.size() && styles[index] ? &*styles[index] : nullptr;
    }
    std::vector<StyleDefinition> defined() const;
};

// Styles that lie about their sizes end the sheet there; what was read
// before stays.
ParsedStyleSheet parse_style_sheet(Bytes sheet, const FontNumbers& fonts);

struct BuiltStyleSheet {
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> names;  // by style index, empty where none
    std::uint16_t index_of(const std::string& name) const;
};

// Normal is always index 0; the headings and Default Paragraph Font keep
// their fixed indexes; the other styles follow from index 15.
BuiltStyleSheet build_style_sheet(const std::vector<StyleDefinition>& styles, FontNumbers& fonts);

}  // namespace winword::formats
