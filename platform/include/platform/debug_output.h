// What programs wrote to the diagnostic output (OutputDebugString), in
// order, so that tests can check it.
#pragma once

#include <string>
#include <vector>

namespace plat {

std::vector<std::string> debug_output();
void clear_debug_output();

}  // namespace plat
