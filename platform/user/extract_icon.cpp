// Icons read straight from a module file on disk, without loading it.
#include "platform/dos_paths.h"
#include "platform/icons.h"
#include "platform/module_image.h"
#include "platform/resource_formats.h"
#include "win16/shellapi.h"

namespace {

constexpr HICON kNoModule = 1;

}  // namespace

// Answers 1 when no module image can be read from the path, and 0 when the image holds too few
// icons.
HICON ExtractIcon(HINSTANCE, LPCSTR file, UINT index) {
    if (file == nullptr) return kNoModule;
    const std::optional<std::filesystem::path> host = plat::dos::host_path(file);
    if (!host) return kNoModule;
    const std::optional<plat::ModuleImage> image = plat::read_module_image_file(*host);
    if (!image) return kNoModule;
    UINT seen = 0;
    for (const plat::ResourceEntry& resource : image->resources) {
        if (!resource.type.is_number() || resource.type.number != plat::res::kTypeIcon) continue;
        // Only icon resources with a numeric type advance the count, so index 2 passes over two of
        // them and builds the third.
        if (seen++ == index) return plat::gdi::create_icon_from_resource(resource.data);
    }
    return 0;
}
