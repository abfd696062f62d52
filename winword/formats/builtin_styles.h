// The word processor's built-in styles: their fixed identifiers (as the
// Word 6.0 style sheet numbers them), names and formats. A document holds
// a few of them from the start and takes the others when they are used.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "text_properties.h"

namespace winword::formats {

struct BuiltinStyle {
    int identifier;  // sti
    const char* name;
};

inline constexpr int kNormalIdentifier = 0;
inline constexpr int kDefaultParagraphFontIdentifier = 65;
inline constexpr int kUserStyleIdentifier = 4094;
inline constexpr const char* kDefaultParagraphFont = "Default Paragraph Font";

std::span<const BuiltinStyle> builtin_styles();
// By name without regard to case; empty for a name of no built-in style.
std::optional<BuiltinStyle> find_builtin_style(std::string_view name);
std::optional<BuiltinStyle> builtin_style_of(int identifier);
// The style as the program defines it before a user changes it.
StyleDefinition builtin_definition(const BuiltinStyle& style);
// Whether a document holds the style from the start.
bool is_standard_style(const BuiltinStyle& style);

}  // namespace winword::formats
