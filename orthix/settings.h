// The speller's settings file beside the library, section "The Orthix".
#pragma once

namespace orthix {

// The settings path from the module's own path, and the separator read from it.
void read_settings();
void write_separator_setting();
void delete_separator_setting();

}  // namespace orthix
