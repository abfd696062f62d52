// Lines of tab-separated fields, as the program's own files keep them.
// Inside a field a backslash, a tab and the two line-break characters are
// written as \\, \t, \r and \n, so that any text survives a save and a
// load exactly.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace winword {

// One line: the fields escaped, a tab between them, ended by CR LF.
std::string field_line(std::initializer_list<std::string_view> fields);
// The fields of a line (without its line break), each unescaped; a
// backslash before any other character stands for itself.
std::vector<std::string> split_fields(std::string_view line);
// The fields of a line of a file written before fields were escaped.
std::vector<std::string> split_plain_fields(std::string_view line);

// The lines of a text, without their line breaks (CR LF or LF).
std::vector<std::string_view> text_lines(std::string_view text);

}  // namespace winword
