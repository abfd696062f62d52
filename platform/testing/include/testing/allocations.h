// How much heap a piece of work takes, measured through the allocator of
// the sanitizer build.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace velm::testing {

struct AllocationFigures {
    std::size_t peak = 0;  // the most bytes held at one time beyond the start
    long long kept = 0;    // bytes still held at the end beyond the start
};

// The heap figures of `work`; empty in a build without the sanitizers,
// whose allocator gives none.
std::optional<AllocationFigures> allocations_during(const std::function<void()>& work);

}  // namespace velm::testing
