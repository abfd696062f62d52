// Menus from templates: RT_MENU resources and templates in memory.
#include <span>

#include "menu.h"
#include "platform/resource_formats.h"
#include "win16/kernel.h"

using namespace plat;
using namespace plat::menus;

namespace {

// A template in memory carries no size; like a 16-bit segment it cannot
// be longer than this.
constexpr std::size_t kLongestTemplate = 0x10000;

UINT item_flags(const res::MenuNode& node) {
    // A separator takes nothing over from the template's other flag bits.
    if (node.is_separator()) return MF_SEPARATOR;
    return node.flags & kKeptItemFlags;
}

// Fills `menu` depth first. On failure the items added so far stay in it, and the caller destroys
// the menu together with them.
bool append_nodes(HMENU menu, const std::vector<res::MenuNode>& nodes) {
    for (const res::MenuNode& node : nodes) {
        if (node.is_popup()) {
            const HMENU popup = make_menu(true);
            if (!popup) return false;
            // The popup is filled before it is attached. Until AppendMenu succeeds no menu refers
            // to it, so it must be destroyed here; afterwards it goes with its parent.
            if (!append_nodes(popup, node.children) ||
                !AppendMenu(menu, item_flags(node), popup, node.text.c_str())) {
                DestroyMenu(popup);
                return false;
            }
            continue;
        }
        if (!AppendMenu(menu, item_flags(node), node.id, node.is_separator() ? nullptr : node.text.c_str()))
            return false;
    }
    return true;
}

HMENU build(std::span<const BYTE> bytes) {
    // The whole template is parsed before the first menu is made, so a malformed one leaves no
    // handles behind.
    std::optional<std::vector<res::MenuNode>> nodes = res::parse_menu_template(bytes);
    if (!nodes) return 0;
    const HMENU menu = make_menu(false);
    if (!menu) return 0;
    if (!append_nodes(menu, *nodes)) {
        // Also destroys the popups that were already attached.
        DestroyMenu(menu);
        return 0;
    }
    return menu;
}

}  // namespace

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const HRSRC found = FindResource(instance, name, RT_MENU);
    if (!found) return 0;
    const HGLOBAL loaded = LoadResource(instance, found);
    if (!loaded) return 0;
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    HMENU menu = 0;
    if (bytes) menu = build({bytes, SizeofResource(instance, found)});
    // The items hold copies of their texts, so the resource can go as soon as the menu is built.
    // This point is also reached when locking or building failed, so that the resource is released
    // then too.
    UnlockResource(loaded);
    FreeResource(loaded);
    return menu;
}

HMENU LoadMenuIndirect(const void* menu_template) {
    if (!menu_template) return 0;
    return build({static_cast<const BYTE*>(menu_template), kLongestTemplate});
}
