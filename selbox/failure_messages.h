// The message boxes the file and copy/move dialogs show when they refuse
// what the user typed. Each is owned by the dialog, which stays open.
#pragma once

#include <string>
#include <string_view>

#include "win16/types.h"

namespace selbox {

// Which dialog refuses: the texts and captions of the two differ.
enum class Asker { ChooseFile, CopyMove };

struct FailureBox {
    std::string text;
    std::string caption;
    UINT style = 0;
    bool beep = false;  // a beep follows the box
};

// `dialog_caption` is the copy/move dialog's caption, which starts its boxes' captions.
FailureBox invalid_pattern_box(Asker asker, std::string_view dialog_caption);
FailureBox leading_blank_box(Asker asker, std::string_view dialog_caption);
FailureBox blank_name_box(Asker asker, std::string_view dialog_caption);
FailureBox missing_file_box(Asker asker, std::string_view dialog_caption, std::string_view full_name);
// The copy/move dialog's source file that exists but cannot be read.
FailureBox unreadable_file_box(std::string_view dialog_caption, std::string_view full_name);
FailureBox same_directories_box(std::string_view dialog_caption, std::string_view source, std::string_view target);

void show_failure(HWND dialog, const FailureBox& box);

}  // namespace selbox
