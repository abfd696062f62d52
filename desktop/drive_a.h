// The disk in drive A:. The drive is the root's "drive_a", removable: it
// has no disk while that path is missing. Inserting a disk links it to a
// directory of the host; ejecting removes the link and never the files.
#pragma once

#include <filesystem>
#include <string>

namespace velm::desktop {

// The folder a disk is taken from when none is named.
std::filesystem::path default_disk_folder(const std::filesystem::path& root);

// Puts `folder` (a host directory; empty for the default folder, made when
// missing) into drive A:. False, with the reason in `error`, when the folder
// is no directory or a disk is in the drive already.
bool insert_disk(const std::filesystem::path& root, const std::filesystem::path& folder, std::string& error);
// Takes the disk out of drive A:. False when there is none, or when the
// drive is a directory of its own rather than an inserted disk.
bool eject_disk(const std::filesystem::path& root, std::string& error);
// The host directory in drive A:, empty when there is no disk.
std::filesystem::path disk_in_drive(const std::filesystem::path& root);

}  // namespace velm::desktop
