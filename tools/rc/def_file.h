// Module-definition files: the module's name, kind, description, exports
// and imports.
#pragma once

#include <filesystem>
#include <string>

#include "platform/module_image.h"

namespace rc {

// Fills the module part of `image`. On an error returns false with
// "file:line: message" in `error`.
bool parse_def_file(const std::filesystem::path& file, plat::ModuleImage& image, std::string& error);
bool parse_def_text(const std::string& text, const std::string& file_name, plat::ModuleImage& image,
                    std::string& error);

}  // namespace rc
