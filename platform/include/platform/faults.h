// Failure switches that tests turn on to reach the failure paths of the
// modules: allocations and locks that fail, a disk that fills up.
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
