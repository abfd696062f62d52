// Fuzzes the parsers of resource data read from module files: the module
// image itself, then every parser of compiled resources over each resource
// and over the raw input.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/module_image.h"
#include "platform/resource_formats.h"

namespace {

namespace res = plat::res;

void parse_everything(std::span<const BYTE> bytes) {
    for (int i = 0; i < res::kStringsPerBlock; ++i) (void)res::string_in_block(bytes, i);
    (void)res::parse_dialog_template(bytes);
    (void)res::parse_menu_template(bytes);
    for (const char* path : {"\\", "\\StringFileInfo\\040904E4\\FileVersion", "\\VarFileInfo\\Translation", "a\\\\b"})
        (void)res::find_version_value(bytes, path);
    if (auto root = res::find_version_value(bytes, "\\")) (void)res::parse_fixed_file_info(*root);
    (void)res::version_block_size(bytes);
    if (auto dib = res::parse_dib(bytes)) (void)dib->pixel(dib->width - 1, 0);
    if (auto icon = res::parse_icon(bytes)) (void)icon->transparent(0, icon->image.height - 1);
    if (auto cursor = res::parse_cursor(bytes)) (void)cursor->image.pixel(0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const BYTE> bytes(data, size);
    parse_everything(bytes);
    if (auto image = plat::parse_module_image(bytes)) {
        for (const auto& resource : image->resources) parse_everything(resource.data);
    }
    return 0;
}
