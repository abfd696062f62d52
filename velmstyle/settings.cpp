/*
 * Keeps the style list's settings in one section of the settings file through the Windows profile
 * calls. The choice of styles goes through the library state, while the interval and the position
 * pass directly between the file and the caller.
 */
#include "settings.h"

#include "library_state.h"
#include "win16/win16.h"

namespace velmstyle {

namespace {

constexpr const char* kFile = "velm.ini";
constexpr const char* kSection = "VELM Style";
constexpr const char* kContextKey = "Context";
constexpr const char* kAllKey = "All";
constexpr const char* kTimerKey = "Timer";
constexpr const char* kPositionKey = "Position";

void write_number(const char* key, int value) {
    char text[16] = "";
    wsprintf(text, "%i", value);
    WritePrivateProfileString(kSection, key, text, kFile);
}

}  // namespace

// The menu checks "Template" for any context but 0 and "All" only for 1;
// other values read as those, so that what Word is asked matches the checks.
void read_choice() {
    LibraryState& s = state();
    s.context = GetPrivateProfileInt(kSection, kContextKey, kDocumentStyles, kFile) == kDocumentStyles
                    ? kDocumentStyles
                    : kTemplateStyles;
    s.all = GetPrivateProfileInt(kSection, kAllKey, 0, kFile) == 1 ? 1 : 0;
}

// A 0 in the file comes back as 0, not as the default, and start_library then refuses to start.
UINT read_interval() { return GetPrivateProfileInt(kSection, kTimerKey, kDefaultInterval, kFile); }

void write_choice() {
    write_number(kContextKey, state().context);
    write_number(kAllKey, state().all);
}

std::optional<SavedPosition> read_position() {
    char text[kNameRoom] = "";
    GetPrivateProfileString(kSection, kPositionKey, "", text, sizeof text, kFile);
    // A missing key reads as empty too, because the default given above is the empty string.
    if (text[0] == '\0') return std::nullopt;
    return parse_position(text);
}

void write_position(const SavedPosition& position) {
    char text[64] = "";
    // The order must match parse_position. Four numbers of at most 11 characters and three blanks
    // make 47, which fits.
    wsprintf(text, "%i %i %i %i", position.left, position.top, position.width, position.height);
    WritePrivateProfileString(kSection, kPositionKey, text, kFile);
}

}  // namespace velmstyle
