/*
 * Finds resources in a module image by name and type, and copies strings out of its string blocks.
 * A string id yields both the number of the block to look up and the place of the string within
 * it.
 */
#include <algorithm>
#include <cstring>

#include "platform/resource_formats.h"

namespace plat::res {

const ResourceEntry* find_resource(const ModuleImage& image, LPCSTR name, LPCSTR type) {
    auto wanted_name = resource_id_from(name);
    auto wanted_type = resource_id_from(type);
    if (!wanted_name || !wanted_type) return nullptr;
    // The image takes the type first, the reverse of this function's order.
    return image.find_resource(*wanted_type, *wanted_name);
}

int load_string(const ModuleImage& image, UINT id, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    // Leaves an empty string in the buffer for each failure below.
    buffer[0] = '\0';
    ResourceId type, block;
    type.number = kTypeString;
    block.number = string_block_of(id);
    const ResourceEntry* entry = image.find_resource(type, block);
    if (entry == nullptr) return 0;
    auto text = string_in_block(entry->data, string_index_of(id));
    if (!text) return 0;
    // Keeps one byte for the terminator: with size 5, "Options" is cut to "Opti" and 4 is
    // returned.
    const std::size_t count = std::min(text->size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text->data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

}  // namespace plat::res
