#include "model/menu_store.h"

#include <map>
#include <vector>

#include "model/text_fields.h"
#include "model/whole_file.h"
#include "win16/kernel/files.h"

namespace winword {

namespace {

constexpr char kField = '\t';
constexpr long kLargestFile = 1 << 20;
// The first line of a file whose fields are escaped; files without it were
// written before, with texts as they stood.
constexpr std::string_view kEscapedFieldsLine = "; WINWORD.MNU 2";

// An item of a file of the earlier kind: its text may hold a tab (before
// its shortcut), so the command is the last field and the text all between.
std::vector<std::string> plain_item_fields(std::string_view line) {
    std::vector<std::string> fields = split_plain_fields(line);
    if (fields.size() <= 4) return fields;
    std::string text = fields[2];
    for (std::size_t i = 3; i + 1 < fields.size(); ++i) text += kField + fields[i];
    return {fields[0], fields[1], text, fields.back()};
}

bool parse_number(const std::string& text, int& value) {
    if (text.empty() || text.size() > 4) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::string serialize_customised_menus(const MenuSet& menus) {
    std::string text = std::string(kEscapedFieldsLine) + "\r\n";
    for (int type = 0; type <= 2; ++type)
        for (const Menu& menu : menus.menus(static_cast<MenuType>(type))) {
            if (!menu.customised) continue;
            const std::string type_field = std::to_string(type);
            const std::string number_field = std::to_string(menu.number);
            // A customised menu without items still needs one line to say so.
            if (menu.items.empty()) text += field_line({type_field, number_field});
            for (const MenuItem& item : menu.items)
                if (item.addin == 0)  // an add-in's items come back with it
                    text += field_line({type_field, number_field, item.text, item.command});
        }
    return text;
}

void apply_customised_menus(MenuSet& menus, const std::string& text) {
    std::map<std::pair<int, int>, std::vector<MenuItem>> read;
    const std::vector<std::string_view> lines = text_lines(text);
    const bool escaped = !lines.empty() && lines.front() == kEscapedFieldsLine;
    for (std::string_view line : lines) {
        const std::vector<std::string> fields = escaped ? split_fields(line) : plain_item_fields(line);
        int type = 0, number = 0;
        if (fields.size() < 2 || !parse_number(fields[0], type) || type > 2 || !parse_number(fields[1], number))
            continue;
        auto& items = read[{type, number}];
        if (fields.size() != 4 || fields[3].empty()) continue;
        items.push_back(MenuItem{fields[2], fields[3]});
    }
    for (auto& [key, items] : read) {
        Menu* menu = menus.find(static_cast<MenuType>(key.first), key.second);
        if (menu == nullptr) continue;
        menu->items = std::move(items);
        menu->customised = true;
    }
}

void load_menus(MenuSet& menus, const char* file) { apply_customised_menus(menus, read_whole_file(file, kLargestFile)); }

// Rewritten whole, as the settings files are, so that an interrupted save
// leaves the menus of the last one.
bool save_menus(const MenuSet& menus, const char* file) {
    const std::string text = serialize_customised_menus(menus);
    return plat::dos::replace_file(file, text.data(), static_cast<DWORD>(text.size())) == 0;
}

}  // namespace winword
