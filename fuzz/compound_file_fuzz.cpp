// Feeds arbitrary bytes to the compound-file loader behind StgOpenStorage.
// A file it accepts must give a tree whose streams fit in the input, and
// must save again.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "../platform/ole/compound_codec.h"

namespace {

std::size_t stream_bytes(const plat::ole::Element& element) {
    std::size_t total = element.bytes.size();
    for (const auto& child : element.children) total += stream_bytes(*child);
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HRESULT error = S_OK;
    auto root = plat::ole::load_compound_file(std::span<const BYTE>(data, size), error);
    if (!root) {
        if (SUCCEEDED(error)) std::abort();
        return 0;
    }
    if (stream_bytes(*root) > size) std::abort();
    if (!plat::ole::save_compound_file(*root, error)) std::abort();
    return 0;
}
