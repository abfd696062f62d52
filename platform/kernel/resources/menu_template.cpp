/*
 * Decodes a binary menu template into a tree of MenuNode. After the header, each level is a run of
 * items, and a popup's children follow directly after its text, so recursion follows the order of
 * the bytes.
 */
#include "byte_reader.h"
#include "platform/resource_formats.h"

namespace plat::res {

namespace {

// Reads the items of one level up to and including the one marked MF_END.
bool read_level(ByteReader& r, std::vector<MenuNode>& level, int depth) {
    // Bounds the recursion, so deeply nested data cannot exhaust the stack.
    if (depth > kMaxMenuDepth) return false;
    for (;;) {
        MenuNode node;
        WORD flags = 0;
        if (!r.u16(flags)) return false;
        // The end mark is stripped from the node, but `flags` keeps it for the test below.
        node.flags = static_cast<WORD>(flags & ~kMfEnd);
        // Popups store no id; reading one would swallow the start of their text.
        if (!node.is_popup() && !r.u16(node.id)) return false;
        if (!r.text(node.text)) return false;
        if (node.is_popup() && !read_level(r, node.children, depth + 1)) return false;
        level.push_back(std::move(node));
        // Tested after the children, because a popup can itself be the last item of its level.
        if (flags & kMfEnd) return true;
    }
}

}  // namespace

std::optional<std::vector<MenuNode>> parse_menu_template(std::span<const BYTE> bytes, std::string* error) {
    using Menu = std::vector<MenuNode>;
    ByteReader r(bytes);
    WORD version = 0, header_size = 0;
    if (!r.u16(version) || !r.u16(header_size)) return refuse<Menu>(error, "menu header is truncated");
    if (version != 0) return refuse<Menu>(error, "unknown menu template version");
    std::span<const BYTE> skipped;
    if (!r.take(header_size, skipped)) return refuse<Menu>(error, "menu header is truncated");
    Menu menu;
    // read_level() needs at least one item and would report this case as truncated.
    if (r.at_end()) return menu;  // a menu without items
    if (!read_level(r, menu, 0)) return refuse<Menu>(error, "menu template is truncated or nested too deeply");
    return menu;
}

}  // namespace plat::res
