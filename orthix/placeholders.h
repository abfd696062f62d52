// Rewriting the placeholder items of an open popup menu with the
// suggestions, and writing the placeholder texts back when it closes.
#pragma once

#include "win16/types.h"

namespace orthix {

// Whether the popup holds the first placeholder (searched from its last item).
bool holds_first_placeholder(HMENU popup);
void show_suggestions(HMENU popup);
void restore_placeholders(HMENU popup);

}  // namespace orthix
