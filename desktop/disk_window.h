// The desktop's "Drive A:" window: a small window on the platform's screen
// whose Disk menu inserts a disk (a host directory) into drive A: and
// ejects it, and which shows what the drive holds.
#pragma once

#include <filesystem>

namespace velm::desktop {

// Starts the window on a task of its own. `disk_folder` is what Insert
// puts in the drive; empty for the root's default disk folder.
void start_disk_window(const std::filesystem::path& root, const std::filesystem::path& disk_folder);

}  // namespace velm::desktop
