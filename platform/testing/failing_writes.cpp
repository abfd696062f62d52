/*
 * Pairs a readable name for each kind of disk failure with a function that sets one limit in the
 * fault settings, leaving the others as they were.
 */
#include "testing/failing_writes.h"

namespace velm::testing {

namespace {

// The disk-full case counts in these blocks: n = 3 leaves 384 bytes.
constexpr unsigned kBlockBytes = 128;

}  // namespace

const std::vector<FailingWrite>& failing_writes() {
    static const std::vector<FailingWrite> ways = {
        {"the disk fills up", [](plat::Faults& f, int n) { f.disk_bytes_left = kBlockBytes * static_cast<unsigned>(n); }},
        {"a file cannot be made", [](plat::Faults& f, int n) { f.write_open_successes = n; }},
        {"a write fails", [](plat::Faults& f, int n) { f.write_successes = n; }},
        {"a flush fails", [](plat::Faults& f, int n) { f.flush_successes = n; }},
        {"a rename fails", [](plat::Faults& f, int n) { f.rename_successes = n; }},
    };
    return ways;
}

}  // namespace velm::testing
