#include <algorithm>
#include <cstring>

#include "platform/dos_paths.h"
#include "platform/module_image.h"
#include "platform/resource_formats.h"
#include "win16/ver.h"

namespace {

// The version block of a module file on disk, checked; empty when the file
// cannot be read, is no module or has no sound version block.
std::optional<std::vector<BYTE>> version_block_of(LPCSTR file) {
    if (file == nullptr) return std::nullopt;
    auto host = plat::dos::host_path(file);
    if (!host) return std::nullopt;
    auto image = plat::read_module_image_file(*host);
    if (!image) return std::nullopt;
    for (auto& resource : image->resources) {
        if (!resource.type.is_number() || resource.type.number != plat::res::kTypeVersion) continue;
        auto size = plat::res::version_block_size(resource.data);
        if (!size) return std::nullopt;
        resource.data.resize(*size);
        return std::move(resource.data);
    }
    return std::nullopt;
}

}  // namespace

DWORD GetFileVersionInfoSize(LPCSTR file, DWORD FAR* handle) {
    if (handle) *handle = 0;
    auto block = version_block_of(file);
    return block ? static_cast<DWORD>(block->size()) : 0;
}

BOOL GetFileVersionInfo(LPCSTR file, DWORD, DWORD length, void FAR* data) {
    if (data == nullptr || length == 0) return FALSE;
    auto block = version_block_of(file);
    if (!block) return FALSE;
    const std::size_t copied = std::min<std::size_t>(length, block->size());
    std::memcpy(data, block->data(), copied);
    // A cut-off copy says how long it is, so that a look-up in it ends there.
    if (copied < block->size() && copied >= 2) {
        auto* bytes = static_cast<BYTE*>(data);
        bytes[0] = static_cast<BYTE>(copied);
        bytes[1] = static_cast<BYTE>(copied >> 8);
    }
    return TRUE;
}

BOOL VerQueryValue(const void FAR* block, LPCSTR sub_block, void FAR* FAR* value, UINT FAR* length) {
    if (value) *value = nullptr;
    if (length) *length = 0;
    if (block == nullptr || sub_block == nullptr || value == nullptr) return FALSE;
    const auto* bytes = static_cast<const BYTE*>(block);
    const std::size_t size = plat::res::read_u16(bytes);
    auto found = plat::res::find_version_value(std::span<const BYTE>(bytes, size), sub_block);
    if (!found) return FALSE;
    *value = const_cast<BYTE*>(found->data());
    if (length) *length = static_cast<UINT>(found->size());
    return TRUE;
}
