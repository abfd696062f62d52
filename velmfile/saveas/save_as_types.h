// The Save As dialog's type list: the seven built-in types and the
// converters, each a name and a pattern ("Text Only", "*.txt"), cut down
// to what the current cubbyhole's file type lists; and what a type does
// to the file name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "addin/file_manager_state.h"

namespace velmfile {

struct SaveAsType {
    std::string name;
    std::string pattern;
};

// The built-in types in their order, then every converter ("name", "*.ext").
std::vector<SaveAsType> every_save_as_type(const ConverterTable& converters);

// The types whose pattern's extension is one of `type`'s (case ignored),
// or all of them when `type` has an extension beginning with "*". When the
// pair named `converter` is not among them, a pair of that name and "*."
// with its own extension (empty when it is no type at all) goes first.
// A restriction that would leave nothing leaves every type.
std::vector<SaveAsType> types_for_file_type(const std::vector<SaveAsType>& every, const FileFilter& type,
                                            const std::string& converter);

// The system dialog's filter text: each name and pattern ending in a
// zero, one zero more at the end, at most 4096 characters of pairs.
void write_type_list(const std::vector<SaveAsType>& types, LPSTR text, int room);

// Builds the dialog state's type list text for its current cubbyhole and
// show-all flag (a cubbyhole index above 31 counts as cubbyhole 0). A
// cubbyhole table whose address is found bad is noted in the settings
// file, and the list is then built as for no cubbyhole.
void build_save_as_type_list(FileManagerState& s);

// What follows "*." in a pattern, up to a ";" and at most 3 characters.
std::string pattern_extension(const std::string& pattern);
// `name` with everything after its last "." replaced by `extension`; a
// name whose last "." is its first character, or comes before its last
// backslash, or that has none, stays as it is.
std::string with_extension(const std::string& name, const std::string& extension);

// Word's format number of a built-in type's name (0 to 6); none for a
// converter's.
std::optional<short> builtin_format_of(const std::string& name);

}  // namespace velmfile
