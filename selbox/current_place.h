// The calling task's current drive and directory, which the dialogs move
// while they list directories.
#pragma once

#include <array>

#include "exchange_buffer.h"
#include "win16/kernel/files.h"

namespace selbox {

// Remembers the current drive and its directory, and restores both (the
// drive first) when it goes out of scope.
class CurrentPlaceKeeper {
public:
    CurrentPlaceKeeper();
    ~CurrentPlaceKeeper();
    CurrentPlaceKeeper(const CurrentPlaceKeeper&) = delete;
    CurrentPlaceKeeper& operator=(const CurrentPlaceKeeper&) = delete;

private:
    int drive_ = 0;  // 1 = A, as _getdrive counts
    // Room for any path of the system, so that a deep directory comes back
    // whole even though the dialogs' own buffers hold less.
    std::array<char, OFS_MAXPATHNAME> directory_{};
    bool known_ = false;
};

// The current directory as the dialogs hand it back: mapped OEM-to-ANSI,
// with a trailing backslash below the root. Empty when the current
// directory cannot be read or the result does not fit 80 bytes.
void take_result_directory(ExchangeBuffer& result);

}  // namespace selbox
