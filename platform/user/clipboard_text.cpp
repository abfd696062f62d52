/*
 * Reads and writes the clipboard as plain text in a std::string. Both functions hold the clipboard
 * open through a scoped object, so each return path closes it again. Failure to open it, or a
 * missing or unlockable block, shows as nullopt or false.
 */
#include "platform/clipboard_text.h"

#include <cstring>

#include "win16/win16.h"

namespace plat::user {

namespace {

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != 0) {}
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool open() const { return open_; }

private:
    bool open_;
};

}  // namespace

std::optional<std::string> clipboard_text(HWND owner) {
    OpenedClipboard clipboard(owner);
    if (!clipboard.open()) return std::nullopt;
    const HGLOBAL data = GetClipboardData(CF_TEXT);
    if (!data) return std::nullopt;
    const char* bytes = static_cast<const char*>(GlobalLock(data));
    if (!bytes) return std::nullopt;
    // The block need not hold a terminating zero: read no further than its size.
    std::string text(bytes, strnlen(bytes, GlobalSize(data)));
    GlobalUnlock(data);
    return text;
}

bool set_clipboard_text(HWND owner, const std::string& text) {
    OpenedClipboard clipboard(owner);
    if (!clipboard.open()) return false;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    if (!block) return false;
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return false;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    // Emptied only once the new block is filled, so a failed allocation leaves the old contents in
    // place. It also makes `owner` the clipboard's owner.
    EmptyClipboard();
    // On success the block belongs to the clipboard and must not be touched again; only a refused
    // one is freed here.
    if (!SetClipboardData(CF_TEXT, block)) {
        GlobalFree(block);
        return false;
    }
    return true;
}

}  // namespace plat::user
