#include "drive_choice.h"

#include <cctype>
#include <string>

#include "dir_lists.h"
#include "path_tests.h"

namespace selbox {

namespace {

constexpr short kUsable = 1;

}  // namespace

bool drive_usable(char letter) {
    const std::string drive = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))) + ":";
    return check_drive(drive.c_str()) == kUsable;
}

bool enter_usable_drive(char letter) { return drive_usable(letter) && make_drive_current(drive_number(letter)); }

std::optional<int> take_drive_choice(HWND dialog, int combo_id, int previous_drive) {
    if (const std::optional<char> letter = selected_drive(dialog, combo_id))
        if (enter_usable_drive(*letter)) return drive_number(*letter);
    make_drive_current(previous_drive);
    // The entry of the previous drive is found by its letter: the list
    // holds only the drives there are, so its indexes are no drive numbers.
    list_drives(dialog, combo_id, drive_letter(previous_drive));
    return std::nullopt;
}

}  // namespace selbox
