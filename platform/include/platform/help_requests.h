// What programs asked of the help viewer (WinHelp), in order, for tests
// and the desktop.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace plat::user {

struct HelpRequest {
    HWND window = 0;
    std::string file;  // as given; empty for HELP_QUIT without a file
    UINT command = 0;
    LPARAM data = 0;   // the context number for HELP_CONTEXT
    std::string key;   // the keyword of HELP_KEY, HELP_PARTIALKEY, HELP_COMMAND
};

std::vector<HelpRequest> help_requests();
void clear_help_requests();
// The first line of a help text of the platform's own kind, which the
// viewer shows by topics (any other help file it only names).
inline constexpr const char* kHelpTextMark = "VELM HELP TEXT";

// The help viewer's window; 0 while it is closed.
HWND help_window();
// The text the viewer shows: a help text's topic, or the file and topic named.
std::string help_viewer_text();

}  // namespace plat::user
