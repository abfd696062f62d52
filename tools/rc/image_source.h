// The C++ source that carries a module image into the module file: the
// image bytes in their own section, the import slots, and one thunk per
// import that jumps through its slot.
#pragma once

#include <string>

#include "platform/module_image.h"

namespace rc {

std::string generate_image_source(const plat::ModuleImage& image);

}  // namespace rc
