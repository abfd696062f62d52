#include "submenus.h"

#include "definitions.h"
#include "library_state.h"
#include "settings_entry.h"
#include "win16/win16.h"

namespace torvin {

namespace {

// More automatic entries in one submenu than the range holds get this
// identifier, which runs nothing, rather than one that an entry above them
// has.
constexpr WORD kNoActionId = 0xFFFE;
constexpr int kAutomaticIds = kLastActionId - kFirstAutomaticId + 1;

void append_entry(HMENU menu, const SubmenuEntry& entry, LPSTR text, int& automatic) {
    switch (entry.kind) {
    case EntryKind::End: return;
    case EntryKind::Separator: AppendMenu(menu, MF_SEPARATOR, kMarkerId, nullptr); return;
    case EntryKind::ColumnBreakWithLine: AppendMenu(menu, MF_STRING | MF_MENUBARBREAK, kMarkerId, ""); return;
    case EntryKind::ColumnBreak: AppendMenu(menu, MF_STRING | MF_MENUBREAK, kMarkerId, ""); return;
    case EntryKind::Command: break;
    }
    text[entry.text.size()] = '\0';  // the text ends at the comma
    UINT id = entry.id;
    if (entry.automatic_id) id = automatic++ < kAutomaticIds ? take_automatic_id() : kNoActionId;
    AppendMenu(menu, MF_STRING, id, text);
}

}  // namespace

WORD take_automatic_id() {
    WORD& next = state().next_automatic_id;
    const WORD id = next;
    next = id >= kLastActionId ? kFirstAutomaticId : static_cast<WORD>(id + 1);
    return id;
}

HMENU build_submenu(LPCSTR section) {
    const HMENU menu = CreatePopupMenu();
    if (menu == 0) return 0;
    char* text = state().texts->entry;
    char key[kNumberRoom];
    int automatic = 0;
    for (DWORD number = 1;; ++number) {
        format_unsigned(number, key);
        GetPrivateProfileString(section, key, "", text, kTextRoom, state().paths->definitions);
        const SubmenuEntry entry = read_entry(text);
        if (entry.kind == EntryKind::End) break;
        append_entry(menu, entry, text, automatic);
    }
    return menu;
}

}  // namespace torvin
