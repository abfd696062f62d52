/*
 * Derives the settings and help paths from the library's module path and keeps them in the shared
 * state, where the profile reads and writes pick up the settings path. find_settings_paths
 * therefore has to run before the button file and warning settings are used; the start-up folder
 * comes from winword6.ini and does not depend on it.
 */
#include "settings.h"

#include <algorithm>

#include "addin_state.h"
#include "win16/win16.h"

namespace pixbar6 {

namespace {
constexpr const char* kSection = "PIXBAR6";
constexpr const char* kFileKey = "File";
constexpr const char* kWarnKey = "Warn";
constexpr int kShortestModulePath = 5;
constexpr int kExtensionLength = 3;
}  // namespace

void path_beside(LPCSTR path, LPCSTR extension, LPCSTR plain, LPSTR out, int size) {
    const int length = lstrlen(path);
    if (length < kShortestModulePath) {
        lstrcpyn(out, plain, size);
        return;
    }
    // The 19 characters of C:\WORD\PIXBAR6.WLL keep 16, up to the dot, and the extension follows.
    // A small buffer caps this at size - 1, which leaves room for the terminator.
    const int kept = std::min(length - kExtensionLength, size - 1);
    lstrcpyn(out, path, kept + 1);
    lstrcpyn(out + kept, extension, size - kept);
}

void find_settings_paths() {
    AddinState& s = state();
    char module_path[kPathRoom] = "";
    GetModuleFileName(s.instance, module_path, sizeof module_path);
    path_beside(module_path, "INI", "PIXBAR6.INI", s.settings_path, sizeof s.settings_path);
    path_beside(module_path, "HLP", "PIXBAR6.HLP", s.help_path, sizeof s.help_path);
}

int read_settings() {
    AddinState& s = state();
    GetPrivateProfileString(kSection, kFileKey, "", s.button_file, sizeof s.button_file, s.settings_path);
    // A missing entry counts as 1; disable_warning_setting stores the 0 that changes the answer.
    return static_cast<int>(GetPrivateProfileInt(kSection, kWarnKey, 1, s.settings_path));
}

void write_button_file_setting() {
    const AddinState& s = state();
    WritePrivateProfileString(kSection, kFileKey, s.button_file, s.settings_path);
}

void disable_warning_setting() { WritePrivateProfileString(kSection, kWarnKey, "0", state().settings_path); }

void read_startup_path(LPSTR buffer, int size) {
    GetPrivateProfileString("Microsoft Word", "STARTUP-PATH", "", buffer, size, "winword6.ini");
}

}  // namespace pixbar6
