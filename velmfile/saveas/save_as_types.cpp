/*
 * Makes the filter text of the type list and works out what a type means for a file's name and
 * format. build_save_as_type_list takes the file type and converter of the current cubbyhole,
 * gathers every name and pattern pair, cuts them down where a file type applies, and writes the
 * result into the dialog state. The dialog hook uses the same extension rules when it renames a
 * file, so list and name agree on what a pattern's extension is.
 */
#include "saveas/save_as_types.h"

#include <algorithm>
#include <cstring>

#include "addin/load_text.h"
#include "addin/settings.h"
#include "addin/string_ids.h"
#include "win16/win16.h"

namespace velmfile {

namespace {

constexpr std::size_t kMostTypeListCharacters = 4096;
constexpr char kPatternStart[] = "*.";
constexpr std::size_t kMostExtensionCharacters = kExtensionRoom - 1;
constexpr char kBadTableKey[] = "Bad_gCubbyHoles_found";

// The search for the zero stops at the field's room, so a field filled to its last character is
// still read within bounds.
std::string text_of(const char* field, std::size_t room) { return std::string(field, strnlen(field, room)); }

// The clamp keeps the loops over the extensions inside the array whatever count the table holds; a
// negative count means none.
int extension_count(const FileFilter& type) { return std::clamp<int>(type.extension_count, 0, kMaxExtensions); }

bool lists_every_extension(const FileFilter& type) {
    for (int e = 0; e < extension_count(type); ++e)
        if (type.extensions[e][0] == '*') return true;
    return false;
}

bool has_extension(const FileFilter& type, const std::string& extension) {
    for (int e = 0; e < extension_count(type); ++e)
        if (lstrcmpi(text_of(type.extensions[e], kExtensionRoom).c_str(), extension.c_str()) == 0) return true;
    return false;
}

// The table is checked before the list is built from it; a bad address is
// put right from its second copy where that still holds, and noted.
bool cubbyholes_checked(FileManagerState& s) {
    // The address is compared as well as the result, because a table put right from its second
    // copy counts as usable and would otherwise go unnoted.
    const Cubbyhole* before = s.cubbyholes.records;
    const bool usable = cubbyholes_usable(s.cubbyholes);
    if (!usable || s.cubbyholes.records != before)
        WritePrivateProfileString(kMainSection, kBadTableKey, "Yes", s.settings_path);
    return usable;
}

}  // namespace

std::vector<SaveAsType> every_save_as_type(const ConverterTable& converters) {
    std::vector<SaveAsType> types;
    const std::string builtin = LoadText(kTextBuiltInTypeList);
    // "A|*.a|B|*.b" gives A with "*.a", then goes on at 6 for B. The last pattern needs no bar
    // after it, since its end is then the end of the text; a last name without a bar is dropped.
    std::size_t at = 0;
    while (at < builtin.size()) {
        const std::size_t name_end = builtin.find('|', at);
        if (name_end == std::string::npos) break;
        const std::size_t pattern_end = std::min(builtin.find('|', name_end + 1), builtin.size());
        types.push_back({builtin.substr(at, name_end - at), builtin.substr(name_end + 1, pattern_end - name_end - 1)});
        at = pattern_end + 1;
    }
    const int count = std::clamp<int>(converters.count, 0, kMaxConverters);
    for (int i = 0; i < count; ++i) {
        const SaveAsConverter& converter = converters.records[i];
        // A nameless pair would end the list.
        if (converter.name[0] == '\0') continue;
        types.push_back({text_of(converter.name, kNameRoom), kPatternStart + text_of(converter.extension, kExtensionRoom)});
    }
    return types;
}

std::vector<SaveAsType> types_for_file_type(const std::vector<SaveAsType>& every, const FileFilter& type,
                                            const std::string& converter) {
    const bool any_extension = lists_every_extension(type);
    std::vector<SaveAsType> kept;
    // Only the first pair with the converter's name counts. With a file type of "txt" and the
    // converter "Windows Write" on "*.wri", that pair is not kept by the loop and is put in front
    // afterwards.
    bool converter_found = false, converter_kept = false;
    std::string converter_extension;
    for (const SaveAsType& pair : every) {
        const std::string extension = pattern_extension(pair.pattern);
        const bool keep = any_extension || has_extension(type, extension);
        if (keep) kept.push_back(pair);
        if (!converter_found && lstrcmpi(pair.name.c_str(), converter.c_str()) == 0) {
            converter_found = true;
            converter_kept = keep;
            converter_extension = extension;
        }
    }
    if (!converter_kept && !converter.empty()) kept.insert(kept.begin(), {converter, kPatternStart + converter_extension});
    // With a converter named, `kept` has at least its pair by now, so falling back to every type
    // happens only without one.
    return kept.empty() ? every : kept;
}

void write_type_list(const std::vector<SaveAsType>& types, LPSTR text, int room) {
    if (!text || room < 1) return;
    // Whole pairs only, and room for the zero that ends the list.
    const std::size_t most = std::min(kMostTypeListCharacters, static_cast<std::size_t>(room - 1));
    std::string list;
    for (const SaveAsType& pair : types) {
        // An empty name or pattern would put two zeros together, which ends a filter list early.
        if (pair.name.empty() || pair.pattern.empty()) continue;
        // The zeros are added as characters, because a "\0" literal would add nothing. "Text Only"
        // with "*.txt" takes 9 + 1 + 5 + 1 = 16 characters.
        const std::string written = pair.name + '\0' + pair.pattern + '\0';
        if (list.size() + written.size() > most) break;
        list += written;
    }
    // A string copy would stop at the first zero inside the list. The size is at most room - 1, so
    // the closing zero fits too.
    std::memcpy(text, list.data(), list.size());
    text[list.size()] = '\0';
}

void build_save_as_type_list(FileManagerState& s) {
    DialogState& d = s.dialog;
    const FileFilter* type = nullptr;
    std::string converter;
    // The order of the tests matters: the table is checked, and perhaps noted as bad, only when a
    // cubbyhole is to restrict the list.
    if (d.current_cubbyhole >= 0 && !d.show_all_types && cubbyholes_checked(s)) {
        const int index = d.current_cubbyhole > kMaxCubbyholes ? 0 : d.current_cubbyhole;
        if (const Cubbyhole* c = cubbyhole_at(s.cubbyholes, index)) {
            type = file_type_at(s.file_types, c->file_type);
            converter = text_of(c->save_as_converter, kNameRoom);
        }
    }
    const std::vector<SaveAsType> every = every_save_as_type(s.converters);
    // A file type without extensions does not restrict the list; cutting down by it would leave
    // the converter's pair alone.
    write_type_list(type && extension_count(*type) > 0 ? types_for_file_type(every, *type, converter) : every,
                    d.type_list, kTypeListRoom);
}

std::string pattern_extension(const std::string& pattern) {
    // A pattern that does not begin with "*." has no extension. "*.doc;*.dot" gives "doc": it
    // starts at 2 and the ";" is at 5.
    if (pattern.rfind(kPatternStart, 0) != 0) return {};
    const std::size_t start = sizeof kPatternStart - 1;
    const std::size_t end = pattern.find(';');
    const std::string extension = pattern.substr(start, end == std::string::npos ? end : end - start);
    return extension.substr(0, kMostExtensionCharacters);
}

std::string with_extension(const std::string& name, const std::string& extension) {
    // One search for both characters tells which comes last: in "C:\A.B\NOTE" it is the backslash,
    // so the name stays. "NOTE.DOC" with "rtf" becomes "NOTE.rtf", and with an empty extension
    // "NOTE.", the dot kept.
    const std::size_t at = name.find_last_of(".\\");
    if (at == std::string::npos || at == 0 || name[at] != '.') return name;
    return name.substr(0, at + 1) + extension;
}

std::optional<short> builtin_format_of(const std::string& name) {
    // The position in the string table is itself the format number, so the strings must stay in
    // Word's order. For no match the hook asks Word through converter_format.
    for (int i = 0; i < kBuiltInSaveAsTypes; ++i)
        if (lstrcmpi(LoadText(kTextFirstSaveAsType + static_cast<UINT>(i)), name.c_str()) == 0) return static_cast<short>(i);
    return std::nullopt;
}

}  // namespace velmfile
