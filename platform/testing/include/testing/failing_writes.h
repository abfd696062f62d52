// The ways putting data on the disk can fail, for the tests of saves: each
// step fails once a number of them have gone through (the disk fills up
// after that many blocks), so that a test can fail every step of a save in
// turn.
#pragma once

#include <vector>

#include "platform/faults.h"

namespace velm::testing {

struct FailingWrite {
    const char* name;
    void (*fail_after)(plat::Faults& faults, int successes);
};

// The disk filling up, a file that cannot be made, a write, a flush and a
// rename that fail.
const std::vector<FailingWrite>& failing_writes();

}  // namespace velm::testing
