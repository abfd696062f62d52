/*
 * Reads the current drive and directory, either to put them back when a scope ends or to hand the
 * directory to a caller as a result.
 */
#include "current_place.h"

#include <string>

#include "path_parts.h"
#include "win16/kernel/strings.h"

namespace selbox {

CurrentPlaceKeeper::CurrentPlaceKeeper() : drive_(_getdrive()) {
    known_ = _getcwd(directory_.data(), static_cast<int>(directory_.size())) != nullptr;
}

CurrentPlaceKeeper::~CurrentPlaceKeeper() {
    _chdrive(drive_);
    // When the directory could not be read, only the drive is restored.
    if (known_) _chdir(directory_.data());
}

void take_result_directory(ExchangeBuffer& result) {
    char current[ExchangeBuffer::kRoom];
    // A path too long for kRoom bytes makes _getcwd fail, so it ends in an empty result, not a cut
    // one.
    if (_getcwd(current, static_cast<int>(sizeof current)) == nullptr) {
        result.clear();
        return;
    }
    OemToAnsi(current, current);
    // Cut, the backslash would be lost; hand back nothing instead.
    const std::string directory = with_trailing_backslash(current);
    if (directory.size() > static_cast<std::size_t>(SELBOX_LONGEST_TEXT))
        result.clear();
    else
        result.assign(directory);
}

}  // namespace selbox
