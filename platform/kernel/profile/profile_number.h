// How a settings value reads as a number.
#pragma once

#include <string_view>

#include "win16/types.h"

namespace plat::profile {

// Leading blanks skipped, then decimal digits up to the first other
// character; `fallback` for an empty value, 0 when no digit comes first
// (so a negative number reads as 0). Values above the largest UINT read
// as the largest UINT.
UINT read_profile_number(std::string_view value, UINT fallback);

}  // namespace plat::profile
