// Reading one of the program's own small files whole.
#pragma once

#include <string>

namespace winword {

// The bytes of a DOS file; empty when it is missing, unreadable or larger
// than `largest` bytes.
std::string read_whole_file(const char* path, long largest);

}  // namespace winword
