// WINWORD.MNU as the stand-in reads it at start: whatever the file holds,
// the menus it gives save to a text that reads back to the same menus, and
// that text saves again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/menu_store.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void check_same_menus(const winword::MenuSet& a, const winword::MenuSet& b) {
    for (int type = 0; type <= 2; ++type) {
        const auto& first = a.menus(static_cast<winword::MenuType>(type));
        const auto& second = b.menus(static_cast<winword::MenuType>(type));
        check(first.size() == second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            check(first[i].customised == second[i].customised);
            check(first[i].items.size() == second[i].items.size());
            for (std::size_t j = 0; j < first[i].items.size(); ++j) {
                check(first[i].items[j].text == second[i].items[j].text);
                check(first[i].items[j].command == second[i].items[j].command);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const winword::MenuSet kDefaults = winword::MenuSet::defaults();
    winword::MenuSet read = kDefaults;
    winword::apply_customised_menus(read, std::string(reinterpret_cast<const char*>(data), size));
    const std::string saved = winword::serialize_customised_menus(read);
    winword::MenuSet reread = kDefaults;
    winword::apply_customised_menus(reread, saved);
    check_same_menus(read, reread);
    check(winword::serialize_customised_menus(reread) == saved);
    return 0;
}
