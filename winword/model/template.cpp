/*
 * Edits the AutoText entries of a template and converts the template to and from the content of a
 * document file. The entries stay sorted by name and unique without regard to case;
 * define_autotext and of_content both see to this. Changes through define_autotext and
 * remove_autotext set dirty_, while loading with of_content does not touch it.
 */
#include "model/template.h"

#include <algorithm>
#include <strings.h>

namespace winword {

namespace {

// The predicate keeps a reference to the name, so it must not outlive the string; the searches
// here use it up at once.
auto named(const std::string& name) {
    return [&name](const AutoTextEntry& entry) { return strcasecmp(entry.name.c_str(), name.c_str()) == 0; };
}

bool by_name(const AutoTextEntry& a, const AutoTextEntry& b) { return strcasecmp(a.name.c_str(), b.name.c_str()) < 0; }

}  // namespace

// The length is counted in bytes, and a name of spaces alone counts as empty.
AutoTextError check_autotext_name(const std::string& name) {
    if (name.empty() || name.find_first_not_of(' ') == std::string::npos) return AutoTextError::EmptyName;
    if (name.size() > kMaxAutoTextName) return AutoTextError::NameTooLong;
    return AutoTextError::None;
}

// The pointer leads into the sorted vector; after an entry is defined or removed it may be invalid
// or point at another entry.
const AutoTextEntry* Template::find_autotext(const std::string& name) const {
    auto it = std::ranges::find_if(autotext_, named(name));
    return it == autotext_.end() ? nullptr : &*it;
}

AutoTextError Template::define_autotext(const std::string& name, const std::string& text) {
    if (AutoTextError error = check_autotext_name(name); error != AutoTextError::None) return error;
    if (text.empty()) return AutoTextError::EmptyText;
    auto it = std::ranges::find_if(autotext_, named(name));
    // The name is replaced along with the text, so the entry takes the spelling of the latest
    // definition.
    if (it != autotext_.end()) *it = {name, text};
    else autotext_.push_back({name, text});
    // Sorting moves entries, so the iterator must not be used after this.
    std::ranges::sort(autotext_, by_name);
    dirty_ = true;
    return AutoTextError::None;
}

AutoTextError Template::remove_autotext(const std::string& name) {
    auto it = std::ranges::find_if(autotext_, named(name));
    if (it == autotext_.end()) return AutoTextError::Unknown;
    autotext_.erase(it);
    dirty_ = true;
    return AutoTextError::None;
}

formats::DocumentContent Template::content() const {
    formats::DocumentContent content;
    content.is_template = true;
    content.paragraphs = text_;
    // Content always gets at least one paragraph; of_content turns a single empty one back into no
    // text.
    if (content.paragraphs.empty()) content.paragraphs.emplace_back("");
    content.styles = styles_.defined();
    content.autotext = autotext_;
    content.macros = macros_.entries();
    return content;
}

Template Template::of_content(std::string path, const formats::DocumentContent& content) {
    Template result(std::move(path));
    // Without styles in the content, the sheet stays as the constructor left it.
    if (!content.styles.empty()) result.styles_ = StyleSheet::of_definitions(content.styles);
    // A template that holds only an empty paragraph has no text.
    if (!(content.paragraphs.size() == 1 && content.paragraphs[0].text.empty())) result.text_ = content.paragraphs;
    // Entries go in directly, not through define_autotext, so that dirty_ is not set and one sort
    // at the end is enough. Entries with a bad name or no text are dropped, and the first of a
    // repeated name is kept, whereas define_autotext lets the last one win.
    for (const AutoTextEntry& entry : content.autotext)
        if (check_autotext_name(entry.name) == AutoTextError::None && !entry.text.empty() &&
            !result.find_autotext(entry.name))
            result.autotext_.push_back(entry);
    std::ranges::sort(result.autotext_, by_name);
    result.macros_ = MacroStore(content.macros);
    return result;
}

}  // namespace winword
