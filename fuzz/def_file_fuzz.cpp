// Module-definition files as the resource compiler reads them: a file it
// takes gives an image that reads back whole; one it refuses is named.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "def_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::ModuleImage image;
    std::string error;
    if (!rc::parse_def_text(std::string(reinterpret_cast<const char*>(data), size), "FUZZ.DEF", image, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::vector<BYTE> bytes = plat::serialize_module_image(image);
    const std::optional<plat::ModuleImage> back = plat::parse_module_image(bytes);
    if (!back || back->name != image.name || back->exports.size() != image.exports.size() ||
        back->imports.size() != image.imports.size() || plat::serialize_module_image(*back) != bytes)
        std::abort();
    return 0;
}
