// The clipboard: which window has it open, who owns it, and the data of
// each format, which belongs to the clipboard once set.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "dialogs/per_boot.h"
#include "win16/win16.h"

namespace {

struct Entry {
    UINT format = 0;
    HANDLE data = 0;  // 0: promised, rendered on request
};

struct Clipboard {
    bool open = false;
    HWND open_window = 0;
    HTASK open_task = 0;
    HWND owner = 0;
    std::vector<Entry> entries;  // in the order set
    std::map<UINT, std::string> format_names;
    UINT rendering = 0;  // the format being rendered now
};

Clipboard& clipboard() { return plat::user::per_boot<Clipboard>(); }

bool is_gdi_format(UINT format) {
    return format == CF_BITMAP || format == CF_DSPBITMAP || format == CF_PALETTE ||
           (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
}

// Private formats stay the owner's to free.
bool is_private_format(UINT format) { return format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST; }

void free_data(UINT format, HANDLE data) {
    if (!data || is_private_format(format)) return;
    if (is_gdi_format(format)) DeleteObject(data);
    else GlobalFree(data);
}

// A block handed to the clipboard moves into a shared block, so that it
// outlives the task that made it; the caller's handle is freed.
HANDLE take_over(UINT format, HANDLE data) {
    if (!data || is_gdi_format(format) || is_private_format(format)) return data;
    const DWORD size = GlobalSize(data);
    const void* from = size ? GlobalLock(data) : nullptr;
    if (!from) return data;
    HGLOBAL kept = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    void* to = kept ? GlobalLock(kept) : nullptr;
    if (!to) {
        if (kept) GlobalFree(kept);
        GlobalUnlock(data);
        return data;
    }
    std::memcpy(to, from, size);
    GlobalUnlock(kept);
    GlobalUnlock(data);
    GlobalFree(data);
    return kept;
}

Entry* find_entry(UINT format) {
    for (Entry& e : clipboard().entries)
        if (e.format == format) return &e;
    return nullptr;
}

bool opened_by_caller() {
    const Clipboard& c = clipboard();
    return c.open && c.open_task == GetCurrentTask();
}

HWND live_owner() {
    Clipboard& c = clipboard();
    if (c.owner && !IsWindow(c.owner)) c.owner = 0;
    return c.owner;
}

}  // namespace

BOOL OpenClipboard(HWND window) {
    Clipboard& c = clipboard();
    if (window && !IsWindow(window)) return FALSE;
    if (c.open) return c.open_task == GetCurrentTask() && c.open_window == window;
    c.open = true;
    c.open_window = window;
    c.open_task = GetCurrentTask();
    return TRUE;
}

BOOL CloseClipboard() {
    if (!opened_by_caller()) return FALSE;
    Clipboard& c = clipboard();
    c.open = false;
    c.open_window = 0;
    c.open_task = 0;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!opened_by_caller()) return FALSE;
    Clipboard& c = clipboard();
    if (HWND old_owner = live_owner()) SendMessage(old_owner, WM_DESTROYCLIPBOARD, 0, 0);
    // The list is taken first: a window told of the change may look at it.
    std::vector<Entry> old = std::move(c.entries);
    c.entries.clear();
    for (const Entry& e : old) free_data(e.format, e.data);
    c.owner = c.open_window;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Clipboard& c = clipboard();
    const bool rendering = c.rendering != 0 && c.rendering == format;
    if (format == 0 || (!opened_by_caller() && !rendering)) return 0;
    if (data == 0 && live_owner() == 0) return 0;  // nobody could render it later
    data = take_over(format, data);
    if (Entry* e = find_entry(format)) {
        if (e->data != data) free_data(format, e->data);
        e->data = data;
    } else {
        c.entries.push_back({format, data});
    }
    return data;
}

HANDLE GetClipboardData(UINT format) {
    if (!opened_by_caller()) return 0;
    Clipboard& c = clipboard();
    Entry* e = find_entry(format);
    if (!e) return 0;
    if (e->data == 0 && c.rendering == 0) {
        if (HWND owner = live_owner()) {
            c.rendering = format;
            SendMessage(owner, WM_RENDERFORMAT, format, 0);
            c.rendering = 0;
        }
        e = find_entry(format);
    }
    return e ? e->data : 0;
}

BOOL IsClipboardFormatAvailable(UINT format) { return find_entry(format) != nullptr; }

int CountClipboardFormats() { return static_cast<int>(clipboard().entries.size()); }

UINT EnumClipboardFormats(UINT format) {
    if (!opened_by_caller()) return 0;
    const auto& entries = clipboard().entries;
    if (format == 0) return entries.empty() ? 0 : entries.front().format;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        if (entries[i].format == format) return entries[i + 1].format;
    return 0;
}

HWND GetClipboardOwner() { return live_owner(); }

HWND GetOpenClipboardWindow() {
    const Clipboard& c = clipboard();
    return c.open && IsWindow(c.open_window) ? c.open_window : 0;
}

UINT RegisterClipboardFormat(LPCSTR name) {
    if (!name || !*name) return 0;
    // Formats and window messages share one table of names, as they do on Windows.
    const UINT format = RegisterWindowMessage(name);
    if (format) clipboard().format_names.emplace(format, name);
    return format;
}

int GetClipboardFormatName(UINT format, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const auto& names = clipboard().format_names;
    auto it = names.find(format);
    if (it == names.end()) return 0;
    const std::size_t copied = std::min(it->second.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, it->second.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}
