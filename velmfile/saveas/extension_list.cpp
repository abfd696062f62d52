/*
 * Fills a combo box with the extensions of a file type and translates between its entries and the
 * type's extension indexes. Two fixed entries, default and none, come first. Extensions with a "*"
 * are left out, so an entry's position does not give its index, and both directions go by the text
 * instead.
 */
#include "saveas/extension_list.h"

#include <cstring>
#include <string>

#include "tables/cubbyholes.h"

namespace velmfile {

namespace {

constexpr std::size_t kLookedAtCharacters = 3;

std::string extension_at(const FileFilter& type, int index) {
    // The length is bounded by the field's room, so an extension that fills it without a closing
    // zero is still read correctly.
    return std::string(type.extensions[index], strnlen(type.extensions[index], kExtensionRoom));
}

bool listed(const std::string& extension) {
    return extension.substr(0, kLookedAtCharacters).find('*') == std::string::npos;
}

// Also ends the loops over a type's extensions; a null type has no valid index, which leaves just
// the two fixed entries.
bool valid_index(const FileFilter* type, int index) {
    return type && index >= 0 && index < type->extension_count && index < kMaxExtensions;
}

void add(HWND combo, const std::string& text) { SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())); }

std::string selected_text(HWND combo) {
    const LRESULT selected = SendMessage(combo, CB_GETCURSEL, 0, 0);
    const LRESULT length = selected < 0 ? -1 : SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0);
    if (length < 0) return {};
    // One character more than the length, for the zero that CB_GETLBTEXT writes; it is trimmed off
    // again below.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace

void fill_extension_list(HWND combo, const FileFilter* type) {
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    add(combo, kDefaultExtensionEntry);
    add(combo, kNoExtensionEntry);
    for (int e = 0; valid_index(type, e); ++e)
        if (listed(extension_at(*type, e))) add(combo, extension_at(*type, e));
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(kDefaultExtensionIndex), 0);
}

void select_save_as_extension(HWND combo, const FileFilter* type, short save_as_extension) {
    LRESULT entry = kDefaultExtensionIndex;
    if (save_as_extension == kNoExtension) {
        entry = kNoExtensionIndex;
    } else if (valid_index(type, save_as_extension)) {
        // Found by its text: extensions with a "*" have no entry of their own.
        const std::string extension = extension_at(*type, save_as_extension);
        // The search begins after the fixed entries but wraps round to them. A hit there, or
        // CB_ERR (-1) for no hit, is caught by the next test and becomes the default entry.
        entry = SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(kNoExtensionIndex),
                            reinterpret_cast<LPARAM>(extension.c_str()));
        if (entry <= kNoExtensionIndex) entry = kDefaultExtensionIndex;
    }
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
}

short chosen_save_as_extension(HWND combo, const FileFilter* type) {
    const LRESULT selected = SendMessage(combo, CB_GETCURSEL, 0, 0);
    if (selected == kNoExtensionIndex) return kNoExtension;
    // No selection is -1 and so counts as the default too.
    if (selected <= kDefaultExtensionIndex) return kDefaultExtension;
    const std::string text = selected_text(combo);
    // With the extensions DOC, * and DOT, the entry DOT stands at position 3 but has index 2,
    // which this search returns. Of equal extensions the first index wins.
    for (int e = 0; valid_index(type, e); ++e)
        if (text == extension_at(*type, e)) return static_cast<short>(e);
    return kDefaultExtension;
}

}  // namespace velmfile
