// Failure switches that tests turn on to reach the failure paths of the
// modules: allocations and locks that fail, a disk that fills up or fails.
#pragma once

#include <cstdint>
#include <optional>

namespace plat {

struct Faults {
    // Number of further global allocations that succeed before every
    // following one fails; empty = never fail.
    std::optional<int> global_alloc_successes;
    // Likewise for GlobalLock.
    std::optional<int> global_lock_successes;
    // Bytes that may still be written to files before writes come up short
    // (the disk is full); empty = no limit.
    std::optional<std::uint64_t> disk_bytes_left;
    // Bytes the drives report free, whatever may really still be written
    // (a disk that another program fills while a copy runs); empty = what
    // is left.
    std::optional<std::uint64_t> disk_space_reported;
    // Likewise for the steps of putting data on the disk, each of which then
    // fails as a failing disk makes it fail: opening or creating a file to
    // write it, writing, flushing a file to the disk, renaming.
    std::optional<int> write_open_successes;
    std::optional<int> write_successes;
    std::optional<int> flush_successes;
    std::optional<int> rename_successes;

    // Consumes one success of a countdown; false when the operation must fail.
    static bool take(std::optional<int>& countdown) {
        if (!countdown) return true;
        if (*countdown <= 0) return false;
        --*countdown;
        return true;
    }
};

Faults& faults();

}  // namespace plat
