// Taking a path apart and putting names together, as the dialogs do with
// the paths macros give them and the names users type.
#pragma once

#include <string>
#include <string_view>

namespace selbox {

// "c:\docs\letter.doc" gives drive "c:", directory "\docs\", name "letter"
// and extension ".doc". The directory runs to the last backslash (or
// slash), so a path ending in one has neither name nor extension.
struct PathParts {
    std::string drive;
    std::string directory;
    std::string name;
    std::string extension;
};
PathParts split_path(std::string_view path);

// The directory, a backslash unless it ends in one already, and the name.
std::string join_path(std::string_view directory, std::string_view name);

// A directory as the dialogs hand it back: one longer than three
// characters gets a trailing backslash unless it has one; a drive's root
// ("c:\") and anything shorter stay as they are.
std::string with_trailing_backslash(std::string_view directory);

// The file filter for a macro's extension: ".DOC" gives "*.DOC".
std::string filter_for(std::string_view extension);

}  // namespace selbox
