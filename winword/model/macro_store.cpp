/*
 * Keeps macros in a vector sorted by lower-cased name and finds them by a linear search that
 * ignores case. Changes that alter an entry set the changed flag; loading entries or setting equal
 * values leaves it alone.
 */
#include "model/macro_store.h"

#include <algorithm>

#include "macro/lexer.h"

namespace winword {

namespace {

bool by_name(const MacroEntry& a, const MacroEntry& b) { return macro::lower(a.name) < macro::lower(b.name); }

}  // namespace

MacroStore::MacroStore(const std::vector<MacroEntry>& entries) {
    // The first of two equal names wins: "Foo" then "foo" keeps "Foo". The search needs no order,
    // so one sort at the end is enough.
    for (const MacroEntry& entry : entries)
        if (macro::is_valid_name(entry.name) && !find(entry.name)) entries_.push_back(entry);
    std::ranges::sort(entries_, by_name);
}

const MacroEntry* MacroStore::find(std::string_view name) const {
    auto it = std::ranges::find_if(entries_, [&](const MacroEntry& e) { return macro::same_name(e.name, name); });
    return it == entries_.end() ? nullptr : &*it;
}

// The pointer goes stale once an entry is added, removed or sorted.
MacroEntry* MacroStore::entry(std::string_view name) { return const_cast<MacroEntry*>(find(name)); }

bool MacroStore::set_text(const std::string& name, const std::string& text) {
    if (!macro::is_valid_name(name)) return false;
    // An existing macro keeps its description and the spelling of its name.
    if (MacroEntry* existing = entry(name)) {
        if (existing->text == text) return true;
        existing->text = text;
    } else {
        entries_.push_back({name, {}, text});
        std::ranges::sort(entries_, by_name);
    }
    changed_ = true;
    return true;
}

bool MacroStore::set_description(std::string_view name, const std::string& description) {
    MacroEntry* existing = entry(name);
    if (existing == nullptr) return false;
    if (existing->description != description) {
        existing->description = description;
        changed_ = true;
    }
    return true;
}

bool MacroStore::remove(std::string_view name) {
    auto it = std::ranges::find_if(entries_, [&](const MacroEntry& e) { return macro::same_name(e.name, name); });
    if (it == entries_.end()) return false;
    // Erasing keeps the rest in order, so no sort follows.
    entries_.erase(it);
    changed_ = true;
    return true;
}

}  // namespace winword
