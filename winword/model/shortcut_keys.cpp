/*
 * Holds a fixed table from key and modifiers to command name. shortcut_command searches it for one
 * key press, and shortcut_keys hands out the whole table. The command names are spelled as in the
 * default menus where a menu has the command.
 */
#include "model/shortcut_keys.h"

#include <algorithm>

#include "win16/win16.h"

namespace winword {

namespace {

// Names for the true flags, so that each row of the table shows which modifiers it needs.
constexpr bool kCtrl = true;
constexpr bool kShift = true;
constexpr bool kAlt = true;

// Letters stand for themselves because their virtual key codes equal the capital letters. A
// command may have several rows, as EditUndo has, but each combination of key and modifiers should
// have one: the search stops at the first match.
constexpr ShortcutKey kKeys[] = {
    {'N', kCtrl, false, false, "FileNew"},
    {'O', kCtrl, false, false, "FileOpen"},
    {'S', kCtrl, false, false, "FileSave"},
    {'P', kCtrl, false, false, "FilePrint"},
    {'Z', kCtrl, false, false, "EditUndo"},
    {VK_BACK, false, false, kAlt, "EditUndo"},
    {'Y', kCtrl, false, false, "EditRedo"},
    {'X', kCtrl, false, false, "EditCut"},
    {VK_DELETE, false, kShift, false, "EditCut"},
    {'C', kCtrl, false, false, "EditCopy"},
    {VK_INSERT, kCtrl, false, false, "EditCopy"},
    {'V', kCtrl, false, false, "EditPaste"},
    {VK_INSERT, false, kShift, false, "EditPaste"},
    {VK_DELETE, false, false, false, "EditClear"},
    {'A', kCtrl, false, false, "EditSelectAll"},
    {'F', kCtrl, false, false, "EditFind"},
    {'H', kCtrl, false, false, "EditReplace"},
    {'L', kCtrl, false, false, "LeftPara"},
    {'E', kCtrl, false, false, "CenterPara"},
    {'R', kCtrl, false, false, "RightPara"},
    {'J', kCtrl, false, false, "JustifyPara"},
    {'Q', kCtrl, false, false, "ResetPara"},
    {VK_F7, false, false, false, "ToolsSpelling"},
    {VK_F7, false, kShift, false, "ToolsThesaurus"},
    {VK_F1, false, false, false, "HelpContents"},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ShortcutKey> shortcut_keys() { return kKeys; }

const char* shortcut_command(BYTE key, bool control, bool shift, bool alt) {
    auto it = std::ranges::find_if(kKeys, [&](const ShortcutKey& k) {
        // All three modifiers must agree, the released ones too: Delete alone is EditClear and
        // Shift+Delete is EditCut, while Ctrl+Shift+S finds nothing.
        return k.key == key && k.control == control && k.shift == shift && k.alt == alt;
    });
    return it == std::end(kKeys) ? nullptr : it->command;
}

}  // namespace winword
