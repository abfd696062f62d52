// What the text of a dialog's file name box asks for when the user presses
// the action button.
#pragma once

#include <string>
#include <string_view>

namespace selbox {

enum class NameRequest {
    RestoreFilter,  // nothing typed: the filter goes back into the box
    Pattern,        // a wildcard pattern to list (and keep as the filter)
    LeadingBlank,   // refused: a name that begins with a space
    Blank,          // refused: nothing but blanks and control characters
    FileName,       // a name to look for, without its trailing blanks
};

struct NameBoxText {
    NameRequest request = NameRequest::RestoreFilter;
    std::string text;  // the pattern or the name, as it is to be used
};

// A text ending in a backslash or a colon names a directory or drive: the
// filter is appended, so it asks for a listing of it.
NameBoxText read_name_box(std::string_view typed, std::string_view filter);

}  // namespace selbox
