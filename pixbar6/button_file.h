// Reading and writing button files.
#pragma once

#include <span>

#include "win16/types.h"

namespace pixbar6 {

struct ButtonStrip {
    WORD count = 0;
    int button_width = 0;
    int button_height = 0;
    HBITMAP strip = 0;  // display-compatible, the buttons side by side; the caller deletes it
};

enum class ReadOutcome { Read, Missing, Unreadable };

struct ButtonFileRead {
    ReadOutcome outcome = ReadOutcome::Unreadable;
    ButtonStrip buttons;
};

// The buttons of a whole button file's bytes.
ButtonFileRead decode_button_file(std::span<const BYTE> file);
ButtonFileRead read_button_file(LPCSTR path);

// Writes `count` buttons of `strip` (count x button width wide) at the
// display's bit count, as a whole: the file holds its old buttons or its
// new ones. False when it cannot be written.
bool write_button_file(LPCSTR path, WORD count, HBITMAP strip);

}  // namespace pixbar6
