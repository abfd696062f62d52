// Feeds arbitrary bytes to the compound-file loader behind StgOpenStorage.
// A file it accepts must claim no more stream bytes than it holds, give
// each stream at the size it claims (or refuse it), and save again when
// every stream could be read.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../platform/ole/compound_codec.h"

namespace {

// Reads every stream as a caller opening it would; false when one of them
// cannot be read.
bool read_streams(plat::ole::Element& element, std::uint64_t& claimed) {
    bool all_read = true;
    for (const auto& child : element.children) {
        if (child->storage) {
            all_read = read_streams(*child, claimed) && all_read;
            continue;
        }
        const std::uint64_t size = plat::ole::stream_size(*child);
        claimed += size;
        if (FAILED(plat::ole::load_stream(*child))) {
            all_read = false;
            continue;
        }
        if (child->bytes.size() != size) std::abort();
        plat::ole::unload_stream(*child);
    }
    return all_read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HRESULT error = S_OK;
    auto root = plat::ole::load_compound_file(std::vector<BYTE>(data, data + size), error);
    if (!root) {
        if (SUCCEEDED(error)) std::abort();
        return 0;
    }
    std::uint64_t claimed = 0;
    const bool all_read = read_streams(*root, claimed);
    if (claimed > size) std::abort();
    if (all_read && !plat::ole::save_compound_file(*root, error)) std::abort();
    return 0;
}
