/*
 * Keeps a list of style definitions in which names are unique without regard to case. Built-in
 * styles outside the list are reached on demand: use adds one to the list, lookup only returns a
 * copy. The factories and define check names before they add a style from outside. Pointers from
 * find and use lead into the vector, so a later use, define or remove can make them invalid.
 */
#include "model/style_sheet.h"

#include <algorithm>
#include <strings.h>

namespace winword {

namespace {

bool same_name(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// Names equal but for case fall back to a plain comparison, which gives the sort a definite order
// for them.
bool before(const std::string& a, const std::string& b) {
    const int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
}

}  // namespace

// A name of spaces alone counts as empty. Length is counted in bytes: 253 pass, 254 do not.
StyleError check_style_name(const std::string& name) {
    if (name.empty() || name.find_first_not_of(' ') == std::string::npos) return StyleError::EmptyName;
    if (name.size() > kMaxStyleName) return StyleError::NameTooLong;
    return StyleError::None;
}

StyleSheet StyleSheet::standard() {
    StyleSheet sheet;
    for (const BuiltinStyle& style : builtin_styles())
        if (is_standard_style(style)) sheet.styles_.push_back(builtin_definition(style));
    return sheet;
}

// Styles with a bad name are dropped without an error, and of two names equal but for case the
// first is kept. The standard styles come last, so a file's own version of one takes precedence.
StyleSheet StyleSheet::of_definitions(std::vector<StyleDefinition> styles) {
    StyleSheet sheet;
    for (StyleDefinition& style : styles)
        if (check_style_name(style.name) == StyleError::None && !sheet.find(style.name))
            sheet.styles_.push_back(std::move(style));
    // The standard styles are in every sheet, as in a new document.
    for (const BuiltinStyle& style : builtin_styles())
        if (is_standard_style(style) && !sheet.find(style.name)) sheet.styles_.push_back(builtin_definition(style));
    return sheet;
}

const StyleDefinition* StyleSheet::find(const std::string& name) const {
    auto it = std::ranges::find_if(styles_, [&](const StyleDefinition& s) { return same_name(s.name, name); });
    return it == styles_.end() ? nullptr : &*it;
}

// Adding a built-in style changes the sheet and may move the vector, so pointers taken earlier
// must be fetched again.
const StyleDefinition* StyleSheet::use(const std::string& name) {
    if (const StyleDefinition* style = find(name)) return style;
    std::optional<BuiltinStyle> builtin = find_builtin_style(name);
    if (!builtin) return nullptr;
    styles_.push_back(builtin_definition(*builtin));
    return &styles_.back();
}

// Returns a copy, which later changes to the sheet do not touch.
std::optional<StyleDefinition> StyleSheet::lookup(const std::string& name) const {
    if (const StyleDefinition* style = find(name)) return *style;
    if (std::optional<BuiltinStyle> builtin = find_builtin_style(name)) return builtin_definition(*builtin);
    return std::nullopt;
}

StyleError StyleSheet::define(StyleDefinition style) {
    if (StyleError error = check_style_name(style.name); error != StyleError::None) return error;
    // A built-in style keeps the spelling of its name.
    if (std::optional<BuiltinStyle> builtin = find_builtin_style(style.name)) style.name = builtin->name;
    auto it = std::ranges::find_if(styles_, [&](const StyleDefinition& s) { return same_name(s.name, style.name); });
    // The whole definition is replaced and keeps its place in the list. For a style that is not
    // built in, the spelling of the name changes too: defining "body" over "Body" leaves "body".
    if (it != styles_.end()) *it = std::move(style);
    else styles_.push_back(std::move(style));
    return StyleError::None;
}

// A built-in style that is not a standard one can be removed; use or lookup of its name then gives
// the built-in definition again.
StyleError StyleSheet::remove(const std::string& name) {
    auto it = std::ranges::find_if(styles_, [&](const StyleDefinition& s) { return same_name(s.name, name); });
    if (it == styles_.end()) return StyleError::Unknown;
    if (std::optional<BuiltinStyle> builtin = find_builtin_style(name); builtin && is_standard_style(*builtin))
        return StyleError::BuiltIn;
    styles_.erase(it);
    return StyleError::None;
}

std::vector<std::string> StyleSheet::names(bool all_builtin) const {
    std::vector<std::string> names;
    for (const StyleDefinition& style : styles_) names.push_back(style.name);
    if (all_builtin)
        for (const BuiltinStyle& builtin : builtin_styles())
            if (!find(builtin.name)) names.push_back(builtin.name);
    std::ranges::sort(names, before);
    return names;
}

}  // namespace winword
