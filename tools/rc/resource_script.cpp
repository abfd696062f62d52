#include "resource_script.h"

namespace rc {

bool compile_resource_script(const std::filesystem::path& script, const std::vector<std::filesystem::path>&,
                             ScriptResult& result, std::string& error) {
    result.inputs.push_back(script);
    error = script.string() + ":1: resource scripts are not supported yet";
    return false;
}

}  // namespace rc
