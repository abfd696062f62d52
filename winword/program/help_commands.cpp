// The Help menu: the program's own help text in the help viewer, and the
// About box.
#include <string>

#include "model/whole_file.h"
#include "platform/help_requests.h"
#include "program/word_app.h"

namespace winword {

namespace {

constexpr long kLargestHelp = 1L << 19;

// The help text the program carries.
std::string carried_help(HINSTANCE instance) {
    const HRSRC found = FindResource(instance, "WINWORD", "HELPTEXT");
    const HGLOBAL loaded = found ? LoadResource(instance, found) : 0;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    std::string text = bytes ? std::string(bytes, SizeofResource(instance, found)) : std::string();
    if (loaded) FreeResource(loaded);
    return text;
}

// The help file beside the program file: WINWORD.EXE's is WINWORD.HLP.
std::string help_file_of(HINSTANCE instance) {
    char path[144] = "";
    const int length = GetModuleFileName(instance, path, sizeof path);
    if (length < 4) return "WINWORD.HLP";
    return std::string(path, static_cast<std::size_t>(length - 3)) + "HLP";
}

}  // namespace

// The file is written where it is missing or is an older help text of the
// program's; a file of the same name that is no help text of ours stays.
void WordApp::show_help(UINT command) {
    const std::string file = help_file_of(instance_);
    const std::string carried = carried_help(instance_);
    const std::string there = read_whole_file(file.c_str(), kLargestHelp);
    const bool ours = there.empty() || there.rfind(plat::user::kHelpTextMark, 0) == 0;
    if (ours && there != carried && plat::dos::replace_file(file.c_str(), carried.data(), carried.size()) != 0)
        set_status("The help file " + file + " could not be written.");
    WinHelp(main_window_, file.c_str(), command, 0);
}

void WordApp::show_about() {
    DialogBox(instance_, "ABOUT", main_window_, [](HWND dialog, UINT message, WPARAM wparam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) return TRUE;
        if (message == WM_COMMAND && (wparam == IDOK || wparam == IDCANCEL)) {
            EndDialog(dialog, static_cast<int>(wparam));
            return TRUE;
        }
        return FALSE;
    });
}

}  // namespace winword
