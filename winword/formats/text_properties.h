// The formatting a document carries: the character format of its text, the
// paragraph format of its paragraphs and the styles that hold both. Sizes
// are in half-points (characters) and twips (paragraphs), as the formats
// store them.
#pragma once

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
