#include "model/menu_store.h"

#include <map>
#include <sstream>
#include <vector>

#include "win16/kernel/files.h"

namespace winword {

namespace {

constexpr char kField = '\t';
constexpr long kLargestFile = 1 << 20;

std::vector<std::string> split_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find(kField); tab != std::string::npos; tab = line.find(kField, start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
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
    std::string text;
    for (int type = 0; type <= 2; ++type)
        for (const Menu& menu : menus.menus(static_cast<MenuType>(type))) {
            if (!menu.customised) continue;
            // A customised menu without items still needs one line to say so.
            if (menu.items.empty()) text += std::to_string(type) + kField + std::to_string(menu.number) + "\r\n";
            for (const MenuItem& item : menu.items)
                if (item.addin == 0)  // an add-in's items come back with it
                    text += std::to_string(type) + kField + std::to_string(menu.number) + kField + item.text + kField +
                            item.command + "\r\n";
        }
    return text;
}

void apply_customised_menus(MenuSet& menus, const std::string& text) {
    std::map<std::pair<int, int>, std::vector<MenuItem>> read;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> fields = split_fields(line);
        int type = 0, number = 0;
        if (fields.size() < 2 || !parse_number(fields[0], type) || type > 2 || !parse_number(fields[1], number))
            continue;
        auto& items = read[{type, number}];
        // The text may hold a tab before its shortcut; the command is the last field.
        if (fields.size() < 4 || fields.back().empty()) continue;
        std::string text = fields[2];
        for (std::size_t i = 3; i + 1 < fields.size(); ++i) text += kField + fields[i];
        items.push_back(MenuItem{text, fields.back()});
    }
    for (auto& [key, items] : read) {
        Menu* menu = menus.find(static_cast<MenuType>(key.first), key.second);
        if (menu == nullptr) continue;
        menu->items = std::move(items);
        menu->customised = true;
    }
}

void load_menus(MenuSet& menus, const char* file) {
    HFILE handle = _lopen(file, READ);
    if (handle == HFILE_ERROR) return;
    const LONG size = _llseek(handle, 0, 2);
    std::string text;
    if (size > 0 && size <= kLargestFile && _llseek(handle, 0, 0) == 0) {
        text.resize(static_cast<std::size_t>(size));
        const LONG got = _hread(handle, text.data(), size);
        text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    }
    _lclose(handle);
    apply_customised_menus(menus, text);
}

// Rewritten whole, as the settings files are, so that an interrupted save
// leaves the menus of the last one.
bool save_menus(const MenuSet& menus, const char* file) {
    const std::string text = serialize_customised_menus(menus);
    return plat::dos::replace_file(file, text.data(), static_cast<DWORD>(text.size())) == 0;
}

}  // namespace winword
