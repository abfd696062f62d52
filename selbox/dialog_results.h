// What the dialogs answer their exports.
#pragma once

namespace selbox {

constexpr int kChosen = 1;      // the action or choose button
constexpr int kHelp = 2;        // the Help button
constexpr int kCancelled = 3;   // Cancel or the close box
constexpr int kNotCreated = -1;

}  // namespace selbox
