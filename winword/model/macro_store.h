// The macros of a template, by name (without regard to case), in name
// order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/document_content.h"

namespace winword {

using formats::MacroEntry;

// The text a new macro starts with.
inline constexpr const char* kNewMacroText = "Sub MAIN\r\n\r\nEnd Sub\r\n";
// The empty line of a new macro, where its first statement is typed.
inline constexpr int kNewMacroBodyLine = 2;

class MacroStore {
public:
    MacroStore() = default;
    // The entries a file holds; those without a valid name, or with the name
    // of one before them, are left out.
    explicit MacroStore(const std::vector<MacroEntry>& entries);

    const std::vector<MacroEntry>& entries() const { return entries_; }
    const MacroEntry* find(std::string_view name) const;
    // Creates the macro or gives it a new text; false for a name that is
    // not a valid macro name.
    bool set_text(const std::string& name, const std::string& text);
    bool set_description(std::string_view name, const std::string& description);
    bool remove(std::string_view name);

    bool changed() const { return changed_; }
    void mark_saved() { changed_ = false; }

private:
    MacroEntry* entry(std::string_view name);

    std::vector<MacroEntry> entries_;
    bool changed_ = false;
};

}  // namespace winword
