// The formatting a document carries: the character format of its text, the
// paragraph format of its paragraphs and the styles that hold both. Sizes
// are in half-points (characters) and twips (paragraphs), as the formats
// store them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace winword::formats {

inline constexpr const char* kDefaultFont = "Times New Roman";
inline constexpr int kDefaultHalfPoints = 20;

struct CharacterFormat {
    std::string font = kDefaultFont;
    int half_points = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const CharacterFormat&) const = default;
};

// Direct formatting: the fields the text sets over its style's format.
struct CharacterChange {
    std::optional<std::string> font;
    std::optional<int> half_points;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    bool operator==(const CharacterChange&) const = default;

    // Every field of a whole format.
    static CharacterChange of(const CharacterFormat& format) {
        return {format.font, format.half_points, format.bold, format.italic, format.underline};
    }
    bool empty() const { return !font && !half_points && !bold && !italic && !underline; }
    void apply_to(CharacterFormat& format) const {
        if (font) format.font = *font;
        if (half_points) format.half_points = *half_points;
        if (bold) format.bold = *bold;
        if (italic) format.italic = *italic;
        if (underline) format.underline = *underline;
    }
    // The fields of `other` that are set win.
    void merge(const CharacterChange& other) {
        if (other.font) font = other.font;
        if (other.half_points) half_points = other.half_points;
        if (other.bold) bold = other.bold;
        if (other.italic) italic = other.italic;
        if (other.underline) underline = other.underline;
    }
};

enum class Alignment : std::uint8_t { Left = 0, Centre = 1, Right = 2, Justify = 3 };

struct ParagraphFormat {
    int left_indent = 0;        // twips
    int right_indent = 0;       // twips
    int first_line_indent = 0;  // twips, from the left indent; negative hangs
    int space_before = 0;       // twips
    int space_after = 0;        // twips
    Alignment alignment = Alignment::Left;
    bool operator==(const ParagraphFormat&) const = default;
};

// The widest measure a paragraph takes (22 inches, the widest page), in
// twips; indents and spacing from outside are kept within it.
inline constexpr int kLargestMeasure = 31680;

// Direct paragraph formatting: the fields a paragraph sets over its
// style's format.
struct ParagraphChange {
    std::optional<int> left_indent;
    std::optional<int> right_indent;
    std::optional<int> first_line_indent;
    std::optional<int> space_before;
    std::optional<int> space_after;
    std::optional<Alignment> alignment;
    bool operator==(const ParagraphChange&) const = default;

    // The fields where `actual` differs from `base`.
    static ParagraphChange difference(const ParagraphFormat& actual, const ParagraphFormat& base) {
        ParagraphChange change;
        if (actual.left_indent != base.left_indent) change.left_indent = actual.left_indent;
        if (actual.right_indent != base.right_indent) change.right_indent = actual.right_indent;
        if (actual.first_line_indent != base.first_line_indent) change.first_line_indent = actual.first_line_indent;
        if (actual.space_before != base.space_before) change.space_before = actual.space_before;
        if (actual.space_after != base.space_after) change.space_after = actual.space_after;
        if (actual.alignment != base.alignment) change.alignment = actual.alignment;
        return change;
    }
    bool empty() const { return *this == ParagraphChange{}; }
    void apply_to(ParagraphFormat& format) const {
        if (left_indent) format.left_indent = *left_indent;
        if (right_indent) format.right_indent = *right_indent;
        if (first_line_indent) format.first_line_indent = *first_line_indent;
        if (space_before) format.space_before = *space_before;
        if (space_after) format.space_after = *space_after;
        if (alignment) format.alignment = *alignment;
    }
    // The fields of `other` that are set win.
    void merge(const ParagraphChange& other) {
        if (other.left_indent) left_indent = other.left_indent;
        if (other.right_indent) right_indent = other.right_indent;
        if (other.first_line_indent) first_line_indent = other.first_line_indent;
        if (other.space_before) space_before = other.space_before;
        if (other.space_after) space_after = other.space_after;
        if (other.alignment) alignment = other.alignment;
    }
    // Drops the fields that only repeat `base`.
    void drop_same_as(const ParagraphFormat& base) {
        ParagraphFormat actual = base;
        apply_to(actual);
        *this = difference(actual, base);
    }
    // Indents and spacing within what a page can hold: indents may reach
    // into the margins and a first line may hang, spacing is never
    // negative, and none is wider than kLargestMeasure.
    void keep_within_page() {
        const auto within = [](std::optional<int>& value, int lowest) {
            if (value) *value = std::clamp(*value, lowest, kLargestMeasure);
        };
        within(left_indent, -kLargestMeasure);
        within(right_indent, -kLargestMeasure);
        within(first_line_indent, -kLargestMeasure);
        within(space_before, 0);
        within(space_after, 0);
    }

};

enum class StyleKind : std::uint8_t { Paragraph, Character };

// A style as the files hold it, its formats resolved (no base style). Its
// character fields are those it sets over the default format: a paragraph
// style's usually all of them, a character style's only some.
struct StyleDefinition {
    std::string name;
    StyleKind kind = StyleKind::Paragraph;
    CharacterChange character;
    ParagraphFormat paragraph;
    std::string next;  // the style of the paragraph that follows; empty: the same
    bool operator==(const StyleDefinition&) const = default;

    CharacterFormat character_format() const {
        CharacterFormat format;
        character.apply_to(format);
        return format;
    }
};

inline constexpr int kTwipsPerPoint = 20;

}  // namespace winword::formats
