// Feeds arbitrary values of a menu definitions file to the menu add-in's
// readers: each line is read as an item's definition (its code applied to
// an item in the state the first byte gives) and as a submenu entry. The
// target stops the run when a reading points outside its value or a code
// picks a picture that does not exist.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "definitions.h"
#include "win16/user/menus.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

bool inside(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void read_value(std::string_view value, UINT flags) {
    const torvin::Definition definition = torvin::read_definition(value);
    check(inside(definition.name, value));
    const torvin::ItemChanges changes = torvin::plan_changes(definition.code, flags);
    check(changes.picture >= torvin::kPictureUnchanged && changes.picture <= 5);
    check(!(changes.grey && changes.enable) && !(changes.check && changes.uncheck));
    const torvin::SubmenuEntry entry = torvin::read_entry(value);
    check(inside(entry.text, value));
    check(entry.kind == torvin::EntryKind::Command || entry.kind == torvin::EntryKind::End ||
          entry.id == torvin::kMarkerId);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const UINT flags = size > 0 ? static_cast<UINT>(data[0] & (MF_GRAYED | MF_CHECKED)) : 0;
    std::size_t start = size > 0 ? 1 : 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        read_value(input.substr(start, end - start), flags);
        start = end + 1;
    }
    return 0;
}
