/*
 * Finds one string in a block by walking its length-prefixed entries from the start.
 */
#include "platform/resource_formats.h"

namespace plat::res {

std::optional<std::string_view> string_in_block(std::span<const BYTE> block, int index) {
    if (index < 0 || index >= kStringsPerBlock) return std::nullopt;
    std::size_t pos = 0;
    for (int i = 0;; ++i) {
        if (pos >= block.size()) return std::nullopt;
        std::size_t length = block[pos];
        // pos is below the block's size here, so the subtraction cannot wrap.
        if (block.size() - pos - 1 < length) return std::nullopt;
        if (i == index) return std::string_view(reinterpret_cast<const char*>(block.data() + pos + 1), length);
        pos += 1 + length;
    }
}

}  // namespace plat::res
