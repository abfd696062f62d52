// The module image that the loader and the resource functions read from a
// module file's image section: whatever the bytes, an image that is taken
// saves to bytes that read back to the same image.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/module_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<plat::ModuleImage> image = plat::parse_module_image(std::span<const BYTE>(data, size), &error);
    if (!image) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::vector<BYTE> bytes = plat::serialize_module_image(*image);
    const std::optional<plat::ModuleImage> again = plat::parse_module_image(bytes);
    if (!again || plat::serialize_module_image(*again) != bytes) std::abort();
    for (const plat::ResourceEntry& resource : image->resources)
        if (image->find_resource(resource.type, resource.name) == nullptr) std::abort();
    return 0;
}
