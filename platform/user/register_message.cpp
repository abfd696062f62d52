// Messages registered by name: one number per name, shared by every task.
#include <algorithm>
#include <cctype>

#include "state.h"

namespace {
// The counter is a DWORD that starts at 0xC000, so after handing out 0xFFFF it rests at 0x10000.
// From then on a new name gets 0, while names already in the map still answer their number.
constexpr UINT kLastRegisteredMessage = 0xFFFF;
}

UINT RegisterWindowMessage(LPCSTR name) {
    if (name == nullptr || IS_INTRESOURCE(name) || *name == '\0') return 0;
    std::string key = name;
    // Upper case makes "MyMessage" and "MYMESSAGE" one entry.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    plat::user::WindowSystem& ws = plat::user::state();
    if (auto it = ws.registered_messages.find(key); it != ws.registered_messages.end()) return it->second;
    if (ws.next_registered_message > kLastRegisteredMessage) return 0;
    const UINT number = static_cast<UINT>(ws.next_registered_message++);
    ws.registered_messages.emplace(std::move(key), number);
    return number;
}
