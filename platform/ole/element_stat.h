// The STATSTG record of an element.
#pragma once

#include "element_tree.h"

namespace plat::ole {

// Fills `stat` for `element` opened with `mode`; the name comes from the
// task allocator unless `flags` holds STATFLAG_NONAME.
HRESULT fill_stat(const Element& element, std::string_view name, DWORD mode, DWORD flags, STATSTG* stat);

// A copy of `text` in a block of the task allocator; null when it has no room.
LPSTR task_string(std::string_view text);

}  // namespace plat::ole
