// MENU statements, compiled to the menu template layout.
#include <array>

#include "platform/resource_formats.h"
#include "script_statements.h"
#include "script_writer.h"

namespace rc {

namespace {

namespace res = plat::res;

struct Option {
    const char* keyword;
    WORD flag;
};
constexpr auto kOptions = std::to_array<Option>({
    {"GRAYED", res::kMfGrayed},
    {"INACTIVE", res::kMfDisabled},
    {"CHECKED", res::kMfChecked},
    {"MENUBREAK", res::kMfMenuBreak},
    {"MENUBARBREAK", res::kMfMenuBarBreak},
    {"HELP", res::kMfHelp},
});

struct Item {
    WORD flags = 0;
    WORD id = 0;
    std::string text;
    std::vector<Item> children;
};

WORD read_options(Parser& p) {
    WORD flags = 0;
    for (;;) {
        bool comma = p.accept_punct(',');
        const Option* found = nullptr;
        for (const auto& option : kOptions)
            if (p.peek().is_word(option.keyword)) found = &option;
        if (found == nullptr) {
            if (comma) p.fail(p.peek(), "unknown menu option " + p.peek().describe());
            return flags;
        }
        p.next();
        flags |= found->flag;
    }
}

std::vector<Item> read_items(Parser& p, int depth);

Item read_item(Parser& p, int depth) {
    const Token t = p.next();
    Item item;
    if (t.is_word("MENUITEM")) {
        if (p.accept_word("SEPARATOR")) return item;
        item.text = p.expect_string("MENUITEM");
        p.expect_comma("MENUITEM");
        item.id = p.word("MENUITEM");
        item.flags = read_options(p);
    } else if (t.is_word("POPUP")) {
        if (depth >= res::kMaxMenuDepth) p.fail(t, "popups nest too deeply");
        item.text = p.expect_string("POPUP");
        item.flags = static_cast<WORD>(read_options(p) | res::kMfPopup);
        const Token begin = p.peek();
        item.children = read_items(p, depth + 1);
        if (item.children.empty()) p.fail(begin, "POPUP \"" + item.text + "\" has no items");
    } else {
        p.fail(t, "expected MENUITEM or POPUP but found " + t.describe());
    }
    return item;
}

std::vector<Item> read_items(Parser& p, int depth) {
    std::vector<Item> items;
    p.expect_begin("MENU");
    while (!p.accept_end("MENU")) items.push_back(read_item(p, depth));
    return items;
}

void write_items(ByteWriter& w, const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const bool last = i + 1 == items.size();
        w.u16(static_cast<WORD>(item.flags | (last ? res::kMfEnd : 0)));
        if (!(item.flags & res::kMfPopup)) w.u16(item.id);
        w.text(item.text);
        write_items(w, item.children);
    }
}

}  // namespace

std::vector<BYTE> compile_menu(Parser& p) {
    p.skip_load_options();
    std::vector<Item> items = read_items(p, 0);
    ByteWriter w;
    w.u16(0);  // version
    w.u16(0);  // header size
    write_items(w, items);
    return std::move(w.bytes);
}

}  // namespace rc
