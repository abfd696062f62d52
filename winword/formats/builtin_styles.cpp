/*
 * Holds the table of built-in style names and works out the format each one starts with. A name or
 * an identifier is first turned into a table row by one of the two lookups, and builtin_definition
 * then builds the full style from that row's identifier alone. Character styles leave early with
 * only a character change, while paragraph styles pass through one chain of identifier ranges.
 * Distances are in twips and font sizes in half-points.
 */
#include "builtin_styles.h"

#include <algorithm>
#include <strings.h>

namespace winword::formats {

namespace {

constexpr int kPoint = kTwipsPerPoint;
constexpr int kHalfInch = 720;
constexpr int kListStep = 360;

// Each row stands at the index equal to its identifier, because builtin_style_of indexes the table
// directly. A row added out of order or left out would shift the styles after it.
constexpr BuiltinStyle kStyles[] = {
    {0, "Normal"},
    {1, "Heading 1"}, {2, "Heading 2"}, {3, "Heading 3"}, {4, "Heading 4"}, {5, "Heading 5"},
    {6, "Heading 6"}, {7, "Heading 7"}, {8, "Heading 8"}, {9, "Heading 9"},
    {10, "Index 1"}, {11, "Index 2"}, {12, "Index 3"}, {13, "Index 4"}, {14, "Index 5"},
    {15, "Index 6"}, {16, "Index 7"}, {17, "Index 8"}, {18, "Index 9"},
    {19, "TOC 1"}, {20, "TOC 2"}, {21, "TOC 3"}, {22, "TOC 4"}, {23, "TOC 5"},
    {24, "TOC 6"}, {25, "TOC 7"}, {26, "TOC 8"}, {27, "TOC 9"},
    {28, "Normal Indent"}, {29, "Footnote Text"}, {30, "Annotation Text"}, {31, "Header"}, {32, "Footer"},
    {33, "Index Heading"}, {34, "Caption"}, {35, "Table of Figures"}, {36, "Envelope Address"},
    {37, "Envelope Return"}, {38, "Footnote Reference"}, {39, "Annotation Reference"}, {40, "Line Number"},
    {41, "Page Number"}, {42, "Endnote Reference"}, {43, "Endnote Text"}, {44, "Table of Authorities"},
    {45, "Macro Text"}, {46, "TOA Heading"}, {47, "List"}, {48, "List Bullet"}, {49, "List Number"},
    {50, "List 2"}, {51, "List 3"}, {52, "List 4"}, {53, "List 5"},
    {54, "List Bullet 2"}, {55, "List Bullet 3"}, {56, "List Bullet 4"}, {57, "List Bullet 5"},
    {58, "List Number 2"}, {59, "List Number 3"}, {60, "List Number 4"}, {61, "List Number 5"},
    {62, "Title"}, {63, "Closing"}, {64, "Signature"}, {65, kDefaultParagraphFont}, {66, "Body Text"},
    {67, "Body Text Indent"}, {68, "List Continue"}, {69, "List Continue 2"}, {70, "List Continue 3"},
    {71, "List Continue 4"}, {72, "List Continue 5"}, {73, "Message Header"}, {74, "Subtitle"},
};

// Character styles: the references and the default font of paragraphs.
bool is_character_style(int identifier) {
    return identifier == 38 || identifier == 39 || identifier == 40 || identifier == 41 || identifier == 42 ||
           identifier == kDefaultParagraphFontIdentifier;
}

struct HeadingLook {
    const char* font;
    int half_points;
    bool bold;
    bool italic;
    int space_before;
};

// Indexed by identifier minus one, so the first row is Heading 1. A size of 28 half-points is 14
// points.
constexpr HeadingLook kHeadings[] = {
    {"Arial", 28, true, false, 12 * kPoint}, {"Arial", 24, true, true, 12 * kPoint},
    {"Arial", 24, true, false, 12 * kPoint}, {"Times New Roman", 24, true, false, 12 * kPoint},
    {"Arial", 22, false, false, 12 * kPoint}, {"Times New Roman", 22, false, true, 12 * kPoint},
    {"Arial", 20, false, false, 12 * kPoint}, {"Arial", 20, false, true, 12 * kPoint},
    {"Arial", 18, true, true, 12 * kPoint},
};

}  // namespace

std::span<const BuiltinStyle> builtin_styles() { return kStyles; }

std::optional<BuiltinStyle> find_builtin_style(std::string_view name) {
    // The lengths are compared first because strncasecmp stops after the given name's length:
    // without that test "Heading" would match "Heading 1". It also means the name needs no
    // terminating null.
    for (const BuiltinStyle& style : kStyles)
        if (name.size() == std::char_traits<char>::length(style.name) &&
            strncasecmp(style.name, name.data(), name.size()) == 0)
            return style;
    return std::nullopt;
}

std::optional<BuiltinStyle> builtin_style_of(int identifier) {
    // Identifiers outside the table, such as kUserStyleIdentifier, give an empty result.
    if (identifier < 0 || identifier >= static_cast<int>(std::size(kStyles))) return std::nullopt;
    return kStyles[identifier];
}

bool is_standard_style(const BuiltinStyle& style) {
    return style.identifier <= 3 || style.identifier == kDefaultParagraphFontIdentifier;
}

StyleDefinition builtin_definition(const BuiltinStyle& builtin) {
    StyleDefinition style;
    style.name = builtin.name;
    const int id = builtin.identifier;
    // Character styles return before any paragraph formatting is set. The references get 8 points
    // (16 half-points); the default paragraph font keeps an empty change and so alters nothing.
    if (is_character_style(id)) {
        style.kind = StyleKind::Character;
        if (id != kDefaultParagraphFontIdentifier) style.character.half_points = 16;
        return style;
    }
    CharacterFormat format;
    if (id >= 1 && id <= 9) {
        const HeadingLook& look = kHeadings[id - 1];
        format = {look.font, look.half_points, look.bold, look.italic, false};
        style.paragraph.space_before = look.space_before;
        style.paragraph.space_after = 3 * kPoint;
        style.next = "Normal";
    } else if (id >= 10 && id <= 27) {
        // The level counts from zero within each family. Index 3 (12) has level 2 and a left
        // indent of 480, with its first line hanging back by 240; TOC 3 (21) has level 2 and an
        // indent of 400 with no hanging line.
        const int level = id <= 18 ? id - 10 : id - 19;
        style.paragraph.left_indent = (id <= 18 ? 240 : 200) * level;
        if (id <= 18) style.paragraph.first_line_indent = -240;
        style.next = "Normal";
    } else if (id == 62 || id == 74) {  // Title, Subtitle
        format = {"Arial", id == 62 ? 32 : 24, id == 62, false, false};
        style.paragraph.alignment = Alignment::Centre;
        style.paragraph.space_before = id == 62 ? 12 * kPoint : 0;
        style.paragraph.space_after = 3 * kPoint;
    } else if (id == 31 || id == 32 || id == 29 || id == 30 || id == 43) {
        // Header, Footer and the notes' texts.
    } else if (id == 34) {
        format.bold = true;
        style.paragraph.space_before = 6 * kPoint;
        style.paragraph.space_after = 6 * kPoint;
    } else if (id == 45) {
        format.font = "Courier New";
    } else if (id == 28 || id == 67) {  // Normal Indent, Body Text Indent
        style.paragraph.left_indent = kHalfInch;
    } else if (id >= 68 && id <= 72) {  // List Continue 1 to 5
        // Identifier 68 gives one step of 360 and 72 gives five, 1800.
        style.paragraph.left_indent = kListStep * (id - 67);
    } else if (id >= 47 && id <= 61) {  // List, List Bullet, List Number and their levels 2 to 5
        // From 50 on, the identifiers run in groups of four that cover levels 2 to 5. List Bullet
        // 3 (55) gives (55 - 50) % 4 + 2 = 3 and an indent of 1080; List Number 5 (61) gives 11 %
        // 4 + 2 = 5.
        const int level = id <= 49 ? 1 : (id - 50) % 4 + 2;
        style.paragraph.left_indent = kListStep * level;
        // The first line hangs back by one step, so it starts where the text of the level above is
        // indented.
        style.paragraph.first_line_indent = -kListStep;
    } else if (id == 66) {
        style.paragraph.space_after = 6 * kPoint;
    }
    // Paragraph styles with no branch of their own also arrive here and take the default character
    // format.
    style.character = CharacterChange::of(format);
    return style;
}

}  // namespace winword::formats
