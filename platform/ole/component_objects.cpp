// Initialising the component object library, counted per task.
#include <map>

#include "../kernel/files/file_table.h"
#include "win16/kernel/tasks.h"
#include "win16/ole.h"

namespace {

// The version the library reports: major 23, minor 639.
constexpr WORD kBuildMajor = 23;
constexpr WORD kBuildMinor = 639;

std::map<HTASK, int>& initialisations() {
    static std::map<HTASK, int> counts;
    plat::dos::at_system_shut_down(&counts, [] { counts.clear(); });
    return counts;
}

}  // namespace

// Major in the high word, minor in the low one: 23 and 639 give 0x0017027F.
DWORD CoBuildVersion() { return (static_cast<DWORD>(kBuildMajor) << 16) | kBuildMinor; }

HRESULT CoInitialize(IMalloc* malloc) {
    if (malloc) return E_INVALIDARG;
    int& count = initialisations()[GetCurrentTask()];
    // A task's first call gets S_OK, later ones S_FALSE. Both are successes and both raise the
    // count.
    return count++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    auto& counts = initialisations();
    auto it = counts.find(GetCurrentTask());
    if (it == counts.end()) return;
    // The entry goes at zero, so a surplus call finds none and the count never turns negative.
    if (--it->second == 0) counts.erase(it);
}
