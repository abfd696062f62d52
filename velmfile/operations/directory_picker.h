// The directory picker of a copy or move: the system's Open dialog on
// template 24601 with the cubbyholes, where the user chooses the target
// directory and the target's name.
#pragma once

#include <string>

#include "win16/win16.h"

namespace velmfile {

struct PickedTarget {
    bool accepted = false;
    std::string new_name;
    std::string directory;  // where the picker ended
};

// `title` ("Copy C:\DOCS\LETTER.DOC to:") is the picker's caption; its
// last word before " to:" is the name offered.
PickedTarget pick_directory(HWND owner, const std::string& start, const std::string& title);

extern "C" UINT CALLBACK PICKDIRHOOK(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace velmfile
