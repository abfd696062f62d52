// Copies of texts kept in the library's memory. They stay, at the same
// address, until the library leaves memory: a macro may hold on to any of
// them for as long as the library is loaded.
#pragma once

namespace vialib {

// A new copy of `text` (not null).
char* keep_copy_of(const char* text);

}  // namespace vialib
