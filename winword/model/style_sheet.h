// The styles of a document or a template: the ones it defines (a few
// built-in ones from the start, the built-in ones it used, the user's own)
// and, on demand, every built-in style.
#pragma once

#include <string>
#include <vector>

#include "formats/builtin_styles.h"

namespace winword {

using formats::BuiltinStyle;
using formats::CharacterFormat;
using formats::StyleDefinition;
using formats::builtin_definition;
using formats::builtin_style_of;
using formats::builtin_styles;
using formats::find_builtin_style;
using formats::is_standard_style;
using formats::kDefaultParagraphFont;
using formats::kNormalIdentifier;
using formats::ParagraphFormat;
using formats::StyleKind;

// The longest style name the program takes.
inline constexpr std::size_t kMaxStyleName = 253;

enum class StyleError { None, EmptyName, NameTooLong, Exists, Unknown, BuiltIn };

class StyleSheet {
public:
    // Normal, Heading 1 to 3 and Default Paragraph Font.
    static StyleSheet standard();
    // The styles a file held, with any standard one it lacked.
    static StyleSheet of_definitions(std::vector<StyleDefinition> styles);

    const std::vector<StyleDefinition>& defined() const { return styles_; }
    // A defined style by name (case ignored); null when it is not defined.
    const StyleDefinition* find(const std::string& name) const;
    // A defined style, else a built-in one now defined; null for a name
    // that is neither.
    const StyleDefinition* use(const std::string& name);
    // The definition a name stands for without defining it: the defined
    // one, else the built-in one; null for neither.
    std::optional<StyleDefinition> lookup(const std::string& name) const;

    // Adds a style or changes the one of its name.
    StyleError define(StyleDefinition style);
    // Removes a style the user made or changed; the built-in Normal, the
    // headings' and Default Paragraph Font stay.
    StyleError remove(const std::string& name);

    // Names sorted without regard to case: the defined styles, with
    // `all_builtin` also every built-in one.
    std::vector<std::string> names(bool all_builtin) const;

    bool operator==(const StyleSheet&) const = default;

private:
    std::vector<StyleDefinition> styles_;
};

// Whether `name` is a name a style may take.
StyleError check_style_name(const std::string& name);

}  // namespace winword
