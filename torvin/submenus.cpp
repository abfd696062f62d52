#include "submenus.h"

#include "definitions.h"
#include "library_state.h"
#include "settings_entry.h"
#include "win16/win16.h"

namespace torvin {

namespace {

constexpr WORD kLastAutomaticId = 0xFFFE;

void append_entry(HMENU menu, const SubmenuEntry& entry, LPSTR text) {
    switch (entry.kind) {
    case EntryKind::End: return;
    case EntryKind::Separator: AppendMenu(menu, MF_SEPARATOR, kMarkerId, nullptr); return;
    case EntryKind::ColumnBreakWithLine: AppendMenu(menu, MF_STRING | MF_MENUBARBREAK, kMarkerId, ""); return;
    case EntryKind::ColumnBreak: AppendMenu(menu, MF_STRING | MF_MENUBREAK, kMarkerId, ""); return;
    case EntryKind::Command: break;
    }
    text[entry.text.size()] = '\0';  // the text ends at the comma
    AppendMenu(menu, MF_STRING, entry.automatic_id ? take_automatic_id() : entry.id, text);
}

}  // namespace

WORD take_automatic_id() {
    WORD& next = state().next_automatic_id;
    const WORD id = next;
    if (next < kLastAutomaticId) ++next;
    return id;
}

HMENU build_submenu(LPCSTR section) {
    const HMENU menu = CreatePopupMenu();
    if (menu == 0) return 0;
    char* text = state().texts->entry;
    char key[kNumberRoom];
    for (DWORD number = 1;; ++number) {
        format_unsigned(number, key);
        GetPrivateProfileString(section, key, "", text, kTextRoom, state().paths->definitions);
        const SubmenuEntry entry = read_entry(text);
        if (entry.kind == EntryKind::End) break;
        append_entry(menu, entry, text);
    }
    return menu;
}

}  // namespace torvin
