// Every shortcut a menu item shows is a key that runs the item's command.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/menus.h"
#include "model/shortcut_keys.h"
#include "win16/win16.h"

namespace {

using namespace winword;

struct Key {
    BYTE key = 0;
    bool control = false, shift = false, alt = false;
};

// "Ctrl+N", "Shift+F7", "Del" as a key; empty for a text no key has.
std::optional<Key> key_of_text(std::string text) {
    Key key;
    // Each prefix is tried once, in this order, so "Ctrl+Shift+F7" comes down to "F7", while
    // "Shift+Ctrl+X" would keep its "Ctrl+" and end as no key.
    for (const auto& [prefix, flag] : {std::pair{"Ctrl+", &Key::control}, {"Shift+", &Key::shift}, {"Alt+", &Key::alt}}) {
        if (text.rfind(prefix, 0) == 0) {
            key.*flag = true;
            text.erase(0, std::string(prefix).size());
        }
    }
    // The virtual-key code of a digit or a capital letter is its character code, so the character
    // is used as it stands. A lower-case letter is not converted.
    if (text.size() == 1 && std::isalnum(static_cast<unsigned char>(text[0]))) key.key = static_cast<BYTE>(text[0]);
    else if (text == "Del") key.key = VK_DELETE;
    else if (text == "Ins") key.key = VK_INSERT;
    else if (text.size() >= 2 && text[0] == 'F') key.key = static_cast<BYTE>(VK_F1 + std::stoi(text.substr(1)) - 1);
    else return std::nullopt;
    return key;
}

TEST(ShortcutKeys, EveryShortcutTheMenusShowRunsItsItemsCommand) {
    const MenuSet menus = MenuSet::defaults();
    int shown = 0;
    for (MenuType type : {MenuType::WithDocument, MenuType::NoDocument, MenuType::Shortcut})
        for (const Menu& menu : menus.menus(type))
            for (const MenuItem& item : menu.items) {
                // The tab divides an item's label from its shortcut; an item without one shows no
                // shortcut and has nothing to check.
                const std::size_t tab = item.text.find('\t');
                if (tab == std::string::npos) continue;
                ++shown;
                const std::optional<Key> key = key_of_text(item.text.substr(tab + 1));
                ASSERT_TRUE(key) << item.text;
                const char* command = shortcut_command(key->key, key->control, key->shift, key->alt);
                ASSERT_NE(command, nullptr) << item.text << " has no key";
                EXPECT_STREQ(command, item.command.c_str()) << item.text;
            }
    // Without this the test would pass even if no menu item had a shortcut.
    EXPECT_GT(shown, 0);
}

TEST(ShortcutKeys, EachKeyRunsOneCommand) {
    // Looking each entry up by its own key finds a duplicate, because the lookup then answers with
    // the other entry's command.
    for (const ShortcutKey& key : shortcut_keys())
        EXPECT_STREQ(shortcut_command(key.key, key.control, key.shift, key.alt), key.command)
            << key.command << " shares its key with an earlier command";
    EXPECT_EQ(shortcut_command('N', false, false, false), nullptr) << "a letter alone is typed";
}

}  // namespace
