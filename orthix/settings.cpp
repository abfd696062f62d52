/*
 * Keeps the separator name in an INI file named after the module. Reading must come first, because
 * it works out the path that writing and deleting use.
 */
#include "settings.h"

#include "speller_state.h"
#include "win16/win16.h"

namespace orthix {

namespace {
constexpr const char* kSection = "The Orthix";
constexpr const char* kSeparatorKey = "Separator";
constexpr const char* kNotInitialised = "!";
constexpr int kPathRoom = 256;
constexpr int kShortestPath = 4;
}  // namespace

void read_settings() {
    SpellerState& s = state();
    char path[kPathRoom] = "";
    const int length = GetModuleFileName(s.instance, path, sizeof path);
    s.settings_path = path;
    // "C:\WINWORD\STARTUP\ORTHIX.WLL" has 29 characters; the first 26, up to the dot, are kept and
    // "INI" follows.
    if (length > kShortestPath) s.settings_path = s.settings_path.substr(0, static_cast<std::size_t>(length) - 3) + "INI";
    char separator[kSeparatorRoom] = "";
    GetPrivateProfileString(kSection, kSeparatorKey, kNotInitialised, separator, sizeof separator,
                            s.settings_path.c_str());
    s.separator = separator;
}

void write_separator_setting() {
    WritePrivateProfileString(kSection, kSeparatorKey, state().separator.c_str(), state().settings_path.c_str());
}

void delete_separator_setting() {
    // A null value deletes the key itself, so the next read falls back to "!".
    WritePrivateProfileString(kSection, kSeparatorKey, nullptr, state().settings_path.c_str());
}

}  // namespace orthix
