#include "name_box.h"

#include <cstring>

#include "text_search.h"
#include "trimming.h"

namespace selbox {

namespace {

bool names_a_directory(std::string_view text) { return text.back() == '\\' || text.back() == ':'; }

bool holds_wildcard(const std::string& text) {
    return find_character(text.c_str(), '*') != nullptr || find_character(text.c_str(), '?') != nullptr;
}

}  // namespace

NameBoxText read_name_box(std::string_view typed, std::string_view filter) {
    if (typed.empty()) return {NameRequest::RestoreFilter, std::string(filter)};
    std::string text(typed);
    if (names_a_directory(text)) text += filter;
    if (holds_wildcard(text)) return {NameRequest::Pattern, text};
    if (text.front() == ' ') return {NameRequest::LeadingBlank, text};
    // The copy that is tested for blanks loses its trailing blanks; that
    // copy is the name looked for.
    std::string name = text;
    if (is_blank(name.data())) return {NameRequest::Blank, text};
    name.resize(std::strlen(name.c_str()));
    return {NameRequest::FileName, name};
}

}  // namespace selbox
