/*
 * Walks the tree of nodes in a version resource, where a node holds a key, a value and child
 * nodes. node_within checks one node against the end of its surroundings, child_named steps
 * through siblings with it, and find_version_value repeats that for each part of a path. Keys and
 * values point into the caller's block, which must outlive them.
 */
#include <strings.h>

#include "byte_reader.h"
#include "platform/resource_formats.h"

namespace plat::res {

namespace {

// The node at `offset`, which must end by `limit`.
std::optional<VersionNode> node_within(std::span<const BYTE> block, std::size_t offset, std::size_t limit) {
    // The order matters: offset is compared with limit before the subtraction, which would
    // otherwise wrap.
    if (limit > block.size() || offset > limit || limit - offset < kVersionNodeHeaderSize) return std::nullopt;
    const BYTE* p = block.data() + offset;
    std::size_t length = read_u16(p);
    std::size_t value_length = read_u16(p + 2);
    if (length < kVersionNodeHeaderSize || length > limit - offset) return std::nullopt;
    const std::size_t end = offset + length;
    std::size_t key_end = offset + kVersionNodeHeaderSize;
    while (key_end < end && block[key_end] != 0) ++key_end;
    // The key's closing zero must lie inside the node.
    if (key_end == end) return std::nullopt;
    VersionNode node;
    node.length = length;
    node.key = std::string_view(reinterpret_cast<const char*>(p + kVersionNodeHeaderSize),
                                key_end - offset - kVersionNodeHeaderSize);
    // Padding is counted from the start of the block, not of the node: a closing zero at 13 puts
    // the value at 16.
    std::size_t value_start = align4(key_end + 1);
    // A node without a value may end right after its key, with no padding; its value is then
    // empty.
    if (value_start > end) value_start = end;
    if (value_length > end - value_start) return std::nullopt;
    node.value = block.subspan(value_start, value_length);
    std::size_t children_start = std::min(align4(value_start + value_length), end);
    node.children = block.subspan(children_start, end - children_start);
    return node;
}

bool same_key(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<VersionNode> child_named(std::span<const BYTE> block, const VersionNode& parent, std::string_view key) {
    // Recovers the offset within the whole block, which the alignment depends on. The parent must
    // therefore come from this same block.
    std::size_t pos = static_cast<std::size_t>(parent.children.data() - block.data());
    const std::size_t end = pos + parent.children.size();
    while (pos < end) {
        auto child = node_within(block, pos, end);
        if (!child) return std::nullopt;
        if (same_key(child->key, key)) return child;
        // A node's length leaves out the padding before its next sibling. It is at least a header
        // long, so the walk always moves forward.
        pos = align4(pos + child->length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<VersionNode> version_node_at(std::span<const BYTE> block, std::size_t offset) {
    return node_within(block, offset, block.size());
}

std::optional<std::span<const BYTE>> find_version_value(std::span<const BYTE> block, std::string_view path) {
    auto node = version_node_at(block, 0);
    if (!node) return std::nullopt;
    while (!path.empty()) {
        // Leading and repeated backslashes are skipped; a path with nothing else gives the root's
        // value.
        std::size_t start = path.find_first_not_of('\\');
        if (start == std::string_view::npos) break;
        path.remove_prefix(start);
        // On the last part find gives npos, which this turns into the remaining length.
        std::size_t stop = std::min(path.find('\\'), path.size());
        node = child_named(block, *node, path.substr(0, stop));
        if (!node) return std::nullopt;
        path.remove_prefix(stop);
    }
    return node->value;
}

std::optional<std::size_t> version_block_size(std::span<const BYTE> bytes) {
    auto root = version_node_at(bytes, 0);
    if (!root || root->key != kVersionRootKey || !parse_fixed_file_info(root->value)) return std::nullopt;
    // The root's own length is returned, so bytes that follow it are not counted.
    return root->length;
}

std::optional<FixedFileInfo> parse_fixed_file_info(std::span<const BYTE> value) {
    if (value.size() < kFixedFileInfoSize) return std::nullopt;
    ByteReader r(value);
    FixedFileInfo info;
    DWORD* fields[] = {&info.signature,          &info.struct_version,     &info.file_version_ms,
                       &info.file_version_ls,    &info.product_version_ms, &info.product_version_ls,
                       &info.file_flags_mask,    &info.file_flags,         &info.file_os,
                       &info.file_type,          &info.file_subtype,       &info.file_date_ms,
                       &info.file_date_ls};
    // Fills the fields one after the other, so the array must keep their stored order.
    for (DWORD* field : fields) r.u32(*field);
    if (info.signature != kFixedFileInfoSignature) return std::nullopt;
    return info;
}

}  // namespace plat::res
