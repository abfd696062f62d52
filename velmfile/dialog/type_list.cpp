/*
 * Turns the table of file types into the double-zero-ended filter text and keeps list positions
 * and table positions in step. Types without extensions get no entry, so the two differ as soon as
 * one is skipped.
 */
#include "dialog/type_list.h"

#include <algorithm>
#include <string>

#include "win16/win16.h"

namespace velmfile {

namespace {

constexpr std::size_t kMostTypeListCharacters = 4096;

std::string without_bars(LPCSTR text) {
    std::string out(text);
    for (char& c : out)
        if (c == '|') c = ' ';
    return out;
}

}  // namespace

void build_type_list(const FileTypeTable& types, LPSTR text, int room) {
    if (!text || room < 2) return;
    std::string list;
    for (int i = 0; i < types.count; ++i) {
        const FileFilter& type = types.records[i];
        if (type.extension_count <= 0) continue;
        std::string pair = without_bars(type.name) + "|";
        // Extensions doc and dot become "*.doc;*.dot".
        for (int e = 0; e < type.extension_count; ++e) pair += (e ? ";*." : "*.") + without_bars(type.extensions[e]);
        pair += "|";
        if (list.size() + pair.size() > kMostTypeListCharacters) break;
        list += pair;
    }
    // Two characters are kept back for the zeros that close the last string and the whole list.
    const std::size_t length = std::min<std::size_t>(list.size(), static_cast<std::size_t>(room - 2));
    for (std::size_t i = 0; i < length; ++i) text[i] = list[i] == '|' ? '\0' : list[i];
    text[length] = '\0';
    text[length + 1] = '\0';
}

// With extension counts 2, 0 and 1, type 2 is entry 1 and type 1 gives -1.
int type_list_entry_of(const FileTypeTable& types, int type) {
    if (type < 0 || type >= types.count || types.records[type].extension_count <= 0) return -1;
    int entry = 0;
    for (int i = 0; i < type; ++i)
        if (types.records[i].extension_count > 0) ++entry;
    return entry;
}

void refill_type_list(HWND combo, LPCSTR text) {
    const LRESULT previous = SendMessage(combo, CB_GETCURSEL, 0, 0);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    std::size_t at = 0;
    while (text[at] != '\0') {
        const std::size_t name_length = std::char_traits<char>::length(text + at);
        const std::size_t pattern_at = at + name_length + 1;
        const std::size_t pattern_length = std::char_traits<char>::length(text + pattern_at);
        // A name without a pattern ends the list, as text cut short by the room can leave one.
        if (pattern_length == 0) break;
        const LRESULT entry = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text + at));
        // For "Text" followed by "*.txt" the pattern starts at 5, and the next name at 5 + 5 + 1 =
        // 11.
        if (entry >= 0) SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(entry), static_cast<LPARAM>(pattern_at));
        at = pattern_at + pattern_length + 1;
    }
    const LRESULT count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    // The old position is forced into the new range: entry 6 of a list now 4 long becomes 3, and
    // no selection (-1) becomes 0.
    if (count > 0) SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(std::clamp<LRESULT>(previous, 0, count - 1)), 0);
}

}  // namespace velmfile
