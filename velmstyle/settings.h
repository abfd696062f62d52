// The style list's settings: section "VELM Style" of velm.ini in the
// Windows directory, numbers as decimal text.
#pragma once

#include <optional>

#include "placement.h"
#include "win16/types.h"

namespace velmstyle {

// The refresh interval when "Timer" is not set.
constexpr UINT kDefaultInterval = 5000;

// "Context" and "All" into the library state; the "Timer" interval.
void read_choice();
UINT read_interval();
void write_choice();

// "Position"; none when it is empty.
std::optional<SavedPosition> read_position();
void write_position(const SavedPosition& position);

}  // namespace velmstyle
