// A template: the styles new documents start with, their starting text,
// and the AutoText entries and macros of the documents attached to it.
#pragma once

#include <string>
#include <vector>

#include "formats/document_content.h"
#include "model/macro_store.h"
#include "model/style_sheet.h"

namespace winword {

using formats::AutoTextEntry;

// The longest AutoText name the program takes.
inline constexpr std::size_t kMaxAutoTextName = 31;

enum class AutoTextError { None, EmptyName, NameTooLong, EmptyText, Unknown };

class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    StyleSheet& styles() { return styles_; }
    const StyleSheet& styles() const { return styles_; }
    const std::vector<formats::Paragraph>& text() const { return text_; }

    // Entries sorted by name without regard to case.
    const std::vector<AutoTextEntry>& autotext() const { return autotext_; }
    const AutoTextEntry* find_autotext(const std::string& name) const;
    // Adds an entry or replaces the one of its name.
    AutoTextError define_autotext(const std::string& name, const std::string& text);
    AutoTextError remove_autotext(const std::string& name);

    MacroStore& macros() { return macros_; }
    const MacroStore& macros() const { return macros_; }

    bool dirty() const { return dirty_ || macros_.changed(); }
    void mark_saved() {
        dirty_ = false;
        macros_.mark_saved();
    }

    // As a file holds it, and from a file's content.
    formats::DocumentContent content() const;
    static Template of_content(std::string path, const formats::DocumentContent& content);

private:
    std::string path_;
    StyleSheet styles_ = StyleSheet::standard();
    std::vector<formats::Paragraph> text_;
    std::vector<AutoTextEntry> autotext_;
    MacroStore macros_;
    bool dirty_ = false;
};

AutoTextError check_autotext_name(const std::string& name);

}  // namespace winword
