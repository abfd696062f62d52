// Resource scripts (.rc): STRINGTABLE, DIALOG, MENU, BITMAP, ICON, CURSOR,
// VERSIONINFO and custom numeric types, compiled to resource entries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/module_image.h"

namespace rc {

struct ScriptResult {
    std::vector<plat::ResourceEntry> resources;
    // Every file the script read (itself, included headers, pictures), for the build's dependency file.
    std::vector<std::filesystem::path> inputs;
};

// `include_dirs` are searched for files the script names (after the script's
// own folder). On an error returns false with "file:line: message" in `error`.
bool compile_resource_script(const std::filesystem::path& script, const std::vector<std::filesystem::path>& include_dirs,
                             ScriptResult& result, std::string& error);

}  // namespace rc
