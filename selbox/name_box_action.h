// The action button of the file and copy/move dialogs, up to the point
// where the typed name is known to be an existing file: an empty box gets
// the filter back, a typed pattern or directory is listed, and refused
// names are reported.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "dialog_buffers.h"
#include "failure_messages.h"
#include "win16/types.h"

namespace selbox {

struct NameBoxControls {
    int name_box;
    int directory_list;
    int path_display;
};

struct NameBoxReactions {
    std::function<void()> emptied;         // after the filter went back into an empty box
    std::function<void()> pattern_listed;  // after a typed pattern became the filter
};

// The full name of the existing file in the current directory that the
// box names; the dialog may then end. Otherwise nothing, and the box has
// the focus again.
std::optional<std::string> name_box_names_a_file(HWND dialog, DialogBuffers& buffers, const NameBoxControls& controls,
                                                 Asker asker, const NameBoxReactions& reactions = {});

// A file chosen in the name box's list: its name goes into the box.
void take_selected_file(HWND dialog, DialogBuffers& buffers, int name_box);

// Lists the filter's files into the name box's list and puts the filter
// into the box.
void refill_files(HWND dialog, const DialogBuffers& buffers, int name_box);

}  // namespace selbox
