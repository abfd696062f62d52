// The kinds of drives and their free space.
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdint>

#include "dos_path.h"
#include "host_errors.h"
#include "platform/faults.h"
#include "win16/kernel/files.h"

using namespace plat::dos;

namespace {

constexpr int kDriveCount = 26;
constexpr UINT kBytesPerSector = 512;
constexpr UINT kMaxSectorsPerCluster = 64;
constexpr std::uint64_t kMaxClusters = 0xFFFF;

}  // namespace

// Drives count from 0 for A here, while _dos_getdiskfree() counts from 1 and takes 0 as the
// current drive.
UINT GetDriveType(int drive) {
    if (drive < 0 || drive >= kDriveCount) return 0;
    const Drive* found = drives().find(static_cast<char>('A' + drive));
    if (found == nullptr) return 0;
    return found->removable ? DRIVE_REMOVABLE : DRIVE_FIXED;
}

UINT _dos_getdiskfree(UINT drive, diskfree_t* space) {
    if (space == nullptr) return fail_with(ERROR_INVALID_PARAMETER);
    const int number = drive == 0 ? current_drive_number() : static_cast<int>(drive) - 1;
    if (number < 0 || number >= kDriveCount) return fail_with(ERROR_INVALID_DRIVE);
    WORD error = 0;
    const Drive* found = ready_drive(static_cast<char>('A' + number), error);
    if (found == nullptr) return fail_with(error);
    struct statvfs host {};
    if (::statvfs(found->host.c_str(), &host) != 0) return fail_with(ERROR_NOT_READY);

    // Widened before multiplying, so that the byte count of a large disk does not overflow a
    // narrower block type.
    std::uint64_t total = static_cast<std::uint64_t>(host.f_blocks) * host.f_frsize;
    std::uint64_t available = static_cast<std::uint64_t>(host.f_bavail) * host.f_frsize;
    // The order matters: the remaining byte budget can only lower the host's figure, a reported
    // figure then replaces it outright, and the total is raised last so that free space never
    // exceeds it.
    if (const auto& left = plat::faults().disk_bytes_left) available = std::min(available, *left);
    if (const auto& reported = plat::faults().disk_space_reported) available = *reported;
    total = std::max(total, available);

    // The smallest cluster that lets the disk be counted in 16 bits; a disk
    // larger than that can tell is shown at the largest size DOS knew.
    UINT sectors = 1;
    // For 1 GiB, 32 sectors would still make 65536 clusters, one too many, so the loop ends at 64
    // sectors and 32768 clusters.
    while (sectors < kMaxSectorsPerCluster && total / (std::uint64_t{sectors} * kBytesPerSector) > kMaxClusters)
        sectors *= 2;
    const std::uint64_t cluster = std::uint64_t{sectors} * kBytesPerSector;
    space->bytes_per_sector = kBytesPerSector;
    space->sectors_per_cluster = sectors;
    // Past 64 sectors per cluster the loop gives up, and both counts are capped at 65535 instead
    // of losing their high bits.
    space->total_clusters = static_cast<UINT>(std::min(total / cluster, kMaxClusters));
    space->avail_clusters = static_cast<UINT>(std::min(available / cluster, kMaxClusters));
    return 0;
}
