/*
 * Keeps drive A: as a single entry in the file system, `drive_a` under the root, and holds no
 * state beside it. A missing entry is an empty drive, a symbolic link is an inserted disk, and a
 * real directory is a disk that can be read but not ejected. Inserting makes the link and ejecting
 * removes it.
 */
#include "drive_a.h"

namespace velm::desktop {

namespace {

namespace fs = std::filesystem;

fs::path drive_of(const fs::path& root) { return root / "drive_a"; }

}  // namespace

fs::path default_disk_folder(const fs::path& root) { return root / "disks" / "A"; }

bool insert_disk(const fs::path& root, const fs::path& folder, std::string& error) {
    std::error_code problem;
    const fs::path drive = drive_of(root);
    // symlink_status looks at the entry itself, so a link whose directory has gone still blocks an
    // insert.
    if (fs::symlink_status(drive, problem).type() != fs::file_type::not_found) {
        error = "drive A: already holds a disk; eject it first";
        return false;
    }
    fs::path disk = folder;
    if (disk.empty()) {
        disk = default_disk_folder(root);
        fs::create_directories(disk, problem);
    }
    // A relative link target would be resolved from the link's own directory, not from the working
    // directory.
    disk = fs::absolute(disk, problem);
    if (!fs::is_directory(disk, problem)) {
        error = disk.string();
        error.append(" is no directory, so it cannot go into drive A:");
        return false;
    }
    fs::create_directory_symlink(disk, drive, problem);
    if (problem) {
        error = "cannot put " + disk.string() + " into drive A: (" + problem.message() + ")";
        return false;
    }
    return true;
}

bool eject_disk(const fs::path& root, std::string& error) {
    std::error_code problem;
    const fs::path drive = drive_of(root);
    const fs::file_status status = fs::symlink_status(drive, problem);
    if (status.type() == fs::file_type::not_found) {
        error = "there is no disk in drive A:";
        return false;
    }
    // fs::remove would also delete a real directory that is empty, so the type is settled first.
    if (status.type() != fs::file_type::symlink) {
        error = drive.string() + " is a directory of its own, not an inserted disk; it stays";
        return false;
    }
    if (!fs::remove(drive, problem)) {
        error = "cannot take the disk out of drive A: (" + problem.message() + ")";
        return false;
    }
    return true;
}

fs::path disk_in_drive(const fs::path& root) {
    std::error_code problem;
    const fs::path drive = drive_of(root);
    if (!fs::is_directory(drive, problem)) return {};
    const fs::file_status status = fs::symlink_status(drive, problem);
    // Gives the link's target, so callers see the host folder's own name.
    return status.type() == fs::file_type::symlink ? fs::read_symlink(drive, problem) : drive;
}

}  // namespace velm::desktop
