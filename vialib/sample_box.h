// The message box of the sample function.
#pragma once

namespace vialib {

// A box with `text`, `caption` and an OK button, owned by no window.
void show_sample_box(const char* text, const char* caption);

}  // namespace vialib
