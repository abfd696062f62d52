// The property modifiers (sprms) of Word 6.0 documents: one-byte codes,
// each followed by an operand of a fixed size or a length byte. Lists of
// them (grpprls) carry a style's and the text's formatting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "byte_view.h"
#include "text_properties.h"

namespace winword::formats {

using Grpprl = std::vector<std::uint8_t>;

// The font numbers of a document (its font table's order).
class FontNumbers {
public:
    virtual ~FontNumbers() = default;
    virtual int number_of(const std::string& name) = 0;
    // Empty for a number the table does not hold.
    virtual std::string name_of(int number) const = 0;
};

// Walks a list in order; stops at a modifier whose size is not known or
// that runs past the end, so nothing past the list is read.
template <class Visit>
void walk_sprms(Bytes grpprl, Visit visit);

// The character modifiers of a list applied over `base`: `style` is the
// format of the paragraph's style, which the toggle values (0x80 the
// style's value, 0x81 its opposite) refer to.
void apply_character_sprms(Bytes grpprl, const CharacterFormat& style, const FontNumbers& fonts,
                           CharacterChange& change);
// The paragraph modifiers of a list, kept within what a page can hold.
void apply_paragraph_sprms(Bytes grpprl, ParagraphChange& change);

Grpprl character_sprms(const CharacterChange& change, FontNumbers& fonts);
Grpprl paragraph_sprms(const ParagraphChange& change);

// The size of a modifier's operand, from its code and what follows; empty
// for a code of unknown size.
std::optional<std::size_t> operand_size(Bytes grpprl, std::size_t at);

template <class Visit>
void walk_sprms(Bytes grpprl, Visit visit) {
    std::size_t at = 0;
    while (at < grpprl.size()) {
        const std::uint8_t code = grpprl[at];
        std::optional<std::size_t> size = operand_size(grpprl, at + 1);
        if (!size) return;
        // A variable operand begins with its length byte, which `size` counts.
        if (!fits(grpprl, at + 1, *size)) return;
        visit(code, grpprl.subspan(at + 1, *size));
        at += 1 + *size;
    }
}

}  // namespace winword::formats
