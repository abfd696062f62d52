/*
 * Builds the default menus of the three types and lets callers find and change them. Changes by
 * name go through find, which compares names with same_menu_name, and then edit the item list in
 * place. add_item and remove_item also set customised, the mark by which menu_store.cpp picks the
 * menus it writes. The pointers find returns lead into the set's own vectors, so they hold only
 * while that list of menus is not resized or replaced.
 */
#include "model/menus.h"

#include <algorithm>
#include <cctype>

namespace winword {

namespace {

// The form in which names are compared: "&File" and "FILE" both become "file". Every '&' goes, a
// doubled one too. The cast to unsigned char is needed because tolower is undefined for negative
// char values.
std::string plain_name(const std::string& name) {
    std::string plain;
    for (char c : name)
        if (c != '&') plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return plain;
}

// An item without text; MenuItem::is_separator knows it by its command alone.
MenuItem separator() { return {"", kSeparatorCommand}; }

// Starts with customised false, so a default menu stays out of the saved file until it is changed.
Menu menu(int number, std::string name, std::vector<MenuItem> items) {
    return Menu{number, std::move(name), std::move(items), false};
}

// The numbers are the keys under which menu_store.cpp saves and finds a menu again; renumbering
// would attach a user's saved items to another menu.
std::vector<Menu> document_menus() {
    return {
        menu(1, "&File", {{"&New...\tCtrl+N", "FileNew"}, {"&Open...\tCtrl+O", "FileOpen"},
                          {"&Close", "FileClose"}, separator(), {"&Save\tCtrl+S", "FileSave"},
                          {"Save &As...", "FileSaveAs"}, separator(), {"Summary &Info...", "FileSummaryInfo"},
                          separator(), {"&Print...\tCtrl+P", "FilePrint"}, separator(), {"E&xit", "FileExit"}}),
        menu(2, "&Edit", {{"&Undo\tCtrl+Z", "EditUndo"}, {"&Redo\tCtrl+Y", "EditRedo"}, separator(),
                          {"Cu&t\tCtrl+X", "EditCut"}, {"&Copy\tCtrl+C", "EditCopy"}, {"&Paste\tCtrl+V", "EditPaste"},
                          {"Cle&ar\tDel", "EditClear"}, {"Select A&ll\tCtrl+A", "EditSelectAll"}, separator(),
                          {"AutoTe&xt...", "EditAutoText"}, separator(),
                          {"&Find...\tCtrl+F", "EditFind"}, {"R&eplace...\tCtrl+H", "EditReplace"}}),
        menu(3, "&View", {{"&Normal", "ViewNormal"}, separator(), {"&Toolbars...", "ViewToolbars"},
                          {"&Ruler", "ViewRuler"}, {"&Status Bar", "ViewStatusBar"}, separator(),
                          {"Style &List", "ViewStyleList"}}),
        menu(4, "&Insert", {{"&Break...", "InsertBreak"}, {"Date and &Time...", "InsertDateTime"},
                            {"&Symbol...", "InsertSymbol"}, separator(), {"&File...", "InsertFile"}}),
        menu(5, "F&ormat", {{"&Font...", "FormatFont"}, {"&Paragraph...", "FormatParagraph"}, separator(),
                            {"&Style...", "FormatStyle"}}),
        menu(6, "&Tools", {{"&Spelling...\tF7", "ToolsSpelling"}, {"&Thesaurus...\tShift+F7", "ToolsThesaurus"},
                           {"&AutoCorrect...", "ToolsAutoCorrect"}, separator(), {"&Macro...", "ToolsMacro"},
                           {"&Customize...", "ToolsCustomize"}, {"&Options...", "ToolsOptions"}, separator(),
                           {"Templates and Add-&Ins...", "FileTemplates"}}),
        menu(7, "T&able", {{"&Insert Table...", "TableInsertTable"}}),
        menu(8, "&Window", {{"&New Window", "WindowNewWindow"}, {"&Arrange All", "WindowArrangeAll"}}),
        menu(9, "&Help", {{"&Contents\tF1", "HelpContents"}, {"&Index", "HelpIndex"}, separator(),
                          {"&About...", "HelpAbout"}}),
    };
}

// Numbers count afresh within each type: 2 is Help here but Edit among the document menus, so a
// number means nothing without its type.
std::vector<Menu> no_document_menus() {
    return {
        menu(1, "&File", {{"&New...\tCtrl+N", "FileNew"}, {"&Open...\tCtrl+O", "FileOpen"}, separator(),
                          {"E&xit", "FileExit"}}),
        menu(2, "&Help", {{"&Contents\tF1", "HelpContents"}, {"&Index", "HelpIndex"}, separator(),
                          {"&About...", "HelpAbout"}}),
    };
}

// Two item lists serve all these menus: the three clipboard commands alone, or those followed by a
// separator, Font and Paragraph.
std::vector<Menu> shortcut_menus() {
    const std::vector<MenuItem> editing{{"Cu&t", "EditCut"}, {"&Copy", "EditCopy"}, {"&Paste", "EditPaste"}};
    // A copy, so that the items added below leave the short list as it is.
    std::vector<MenuItem> text = editing;
    text.push_back(separator());
    text.push_back({"&Font...", "FormatFont"});
    text.push_back({"P&aragraph...", "FormatParagraph"});  // P is Paste's
    // Numbered as the shortcut menus of the full product; only some are
    // shown by this model (21 on a right click in text).
    const std::pair<int, const char*> named[] = {
        {1, "Toolbar"},      {2, "Drawing Object"}, {3, "Picture"},       {4, "Frame"},
        {5, "Header Footer"}, {6, "Footnotes"},      {7, "Annotations"},   {8, "Field Display"},
        {9, "Table Cells"},  {10, "Whole Table"},   {11, "Heading"},      {12, "Outline"},
        {13, "Linked Object"}, {14, "Equation"},    {15, "Field"},        {16, "Form Field"},
        {17, "Master Document"}, {18, "Table Text"}, {19, "Bullets"},     {20, "Numbering"},
        {21, "Text"},        {22, "Paragraph Text"}, {23, "Spelling"},    {24, "Selection"},
    };
    std::vector<Menu> menus;
    // Menus 1 to 8 get the short list and those from 9 on the long one: 4 has three items, 21 has
    // six. Each menu holds its own copy, so changing one leaves the others alone.
    for (const auto& [number, name] : named) menus.push_back(menu(number, name, number >= 9 ? text : editing));
    return menus;
}

}  // namespace

bool same_menu_name(const std::string& a, const std::string& b) { return plain_name(a) == plain_name(b); }

MenuSet MenuSet::defaults() {
    MenuSet set;
    // The index is the value of MenuType, which menus() casts back to an index; the order here
    // must follow the enum.
    set.menus_[0] = document_menus();
    set.menus_[1] = no_document_menus();
    set.menus_[2] = shortcut_menus();
    return set;
}

// Null when the type has no menu of that number. The number is matched, not used as a position in
// the list.
Menu* MenuSet::find(MenuType type, int number) {
    auto& list = menus(type);
    auto it = std::find_if(list.begin(), list.end(), [&](const Menu& m) { return m.number == number; });
    return it == list.end() ? nullptr : &*it;
}

// The first match wins if two menus have names that differ only in case or '&' marks.
Menu* MenuSet::find(MenuType type, const std::string& name) {
    auto& list = menus(type);
    auto it = std::find_if(list.begin(), list.end(), [&](const Menu& m) { return same_menu_name(m.name, name); });
    return it == list.end() ? nullptr : &*it;
}

bool MenuSet::add_item(MenuType type, const std::string& menu_name, MenuItem item, int position) {
    Menu* menu = find(type, menu_name);
    if (menu == nullptr) return false;
    const auto size = static_cast<int>(menu->items.size());
    // Positions count from 1 and name the item to insert before. With three items, 1 gives index 0
    // and 3 gives index 2, before the last item; 0, -1 and 4 all give 3, the end. In an empty menu
    // every position gives 0.
    const int index = position < 1 || position > size ? size : position - 1;
    menu->items.insert(menu->items.begin() + index, std::move(item));
    // Set for an add-in's item too; the menu is then saved as customised, but
    // serialize_customised_menus leaves that item out.
    menu->customised = true;
    return true;
}

// Goes through the menus of all three types. The number has to be nonzero: items that came with no
// add-in, the default ones included, carry 0 and would all match. customised is left as it stands.
bool MenuSet::remove_items_of_addin(unsigned short addin) {
    std::size_t removed = 0;
    for (auto& list : menus_)
        for (Menu& menu : list)
            removed += std::erase_if(menu.items, [addin](const MenuItem& item) { return item.addin == addin; });
    return removed > 0;
}

bool MenuSet::remove_item(MenuType type, const std::string& menu_name, const std::string& command) {
    Menu* menu = find(type, menu_name);
    if (menu == nullptr) return false;
    // Walks from the end because the last matching item is the one to go, which matters when a
    // command appears twice or for separators, which share one command.
    for (auto it = menu->items.rbegin(); it != menu->items.rend(); ++it) {
        // Commands are compared like menu names, so "filesave" finds "FileSave".
        if (same_menu_name(it->command, command)) {
            // base() of a reverse iterator points one place past its item, so the step to the next
            // one is needed to hit the item itself: for item 3, it.base() is at 4 and
            // next(it).base() at 3.
            menu->items.erase(std::next(it).base());
            menu->customised = true;
            // The erase has made the iterators invalid, so the loop must not go on.
            return true;
        }
    }
    return false;
}

}  // namespace winword
