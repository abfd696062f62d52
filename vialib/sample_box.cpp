// The window system's message boxes are not part of the platform yet; this
// is the one place that will call MessageBox(0, text, caption, MB_OK) once
// win16/user.h declares it. Until then the box is not shown.
#include "sample_box.h"

namespace vialib {

void show_sample_box(const char* text, const char* caption) {}

}  // namespace vialib
