// Message maps and the command targets that own them.
#include "win16/afxwin.h"

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT id, UINT code) {
    // A class's own map is searched before its base's, so a derived entry hides the base's entry
    // for the same message. A null base getter ends the walk.
    for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry && entry->nMessage != 0; ++entry) {
            if (entry->nMessage != message) continue;
            // Only commands are matched by id and code; for other messages both arguments are
            // ignored.
            if (message == WM_COMMAND && (entry->nID != id || entry->nCode != code)) continue;
            return entry;
        }
    return nullptr;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY no_entries[] = {{0, 0, 0, nullptr}};
    // With no base getter and only the terminating entry, this map is where a failed lookup stops.
    static const AFX_MSGMAP root = {nullptr, no_entries};
    return &root;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, id, code);
    if (entry == nullptr) return FALSE;
    entry->pfnCall(this, id, 0);
    return TRUE;
}
