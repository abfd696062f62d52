// The font families installed on the host, as fontconfig lists them.
#pragma once

#include <string>
#include <vector>

namespace plat::gdi {

// Each installed family once, by its first family name, in byte order.
std::vector<std::string> installed_font_families();

}  // namespace plat::gdi
