// The beeps the system was asked for (MessageBeep, message boxes, refused
// keys), in order, so that tests can check them and the desktop can turn
// them into sound.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "win16/types.h"

namespace plat::user {

struct Beep {
    UINT type = 0;  // 0xFFFF, 0, or an MB_ICON value
    DWORD time = 0;  // tick count
};

std::vector<Beep> beeps();
void clear_beeps();
// Called at each beep (the desktop plays it); one listener, replaced by the next.
void on_beep(std::function<void(const Beep&)> listener);

}  // namespace plat::user
