// The style list's library-wide state: one copy in the library's data,
// taken at library start-up, for the style window it keeps.
#pragma once

#include <array>

#include "win16/types.h"

namespace velmstyle {

// Texts of list entries, style names and a window class name.
constexpr int kNameRoom = 256;

// What the style list shows, as the settings file keeps it.
enum Context : short { kDocumentStyles = 0, kTemplateStyles = 1 };

struct LibraryState {
    HINSTANCE instance = 0;
    HCURSOR hourglass = 0;
    short context = kDocumentStyles;
    short all = 0;  // 1: every style, built-in ones too
    UINT timer = 0;
    std::array<char, kNameRoom> name{};
    HMENU system_menu = 0;
};

LibraryState& state();

// The window properties through which others find the style window.
inline constexpr const char* kDialogProperty = "VELMStyleDialog";
inline constexpr const char* kListProperty = "VELMStyleListBox";
inline constexpr const char* kShowProperty = "Show";

// Resources and controls of the style window.
constexpr WORD kStyleTemplate = 101;
constexpr WORD kStyleMenu = 102;
constexpr int kStyleList = 1000;
constexpr int kApplyButton = 1001;
constexpr UINT kShowDocument = 40001;
constexpr UINT kShowTemplate = 40002;
constexpr UINT kShowAll = 40003;

inline constexpr const char* kWordClass = "OpusApp";

}  // namespace velmstyle
