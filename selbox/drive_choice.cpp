#include "drive_choice.h"

#include <string>

#include "dir_lists.h"
#include "path_tests.h"

namespace selbox {

namespace {

constexpr short kUsable = 1;

}  // namespace

std::optional<int> take_drive_choice(HWND dialog, int combo_id, int previous_drive) {
    if (const std::optional<char> letter = selected_drive(dialog, combo_id)) {
        const std::string drive = std::string(1, *letter) + ":";
        if (check_drive(drive.c_str()) == kUsable && make_drive_current(drive_number(*letter)))
            return drive_number(*letter);
    }
    make_drive_current(previous_drive);
    // The entry of the previous drive is found by its letter: the list
    // holds only the drives there are, so its indexes are no drive numbers.
    list_drives(dialog, combo_id, drive_letter(previous_drive));
    return std::nullopt;
}

}  // namespace selbox
