// How much heap a piece of work takes at its worst, measured through the
// allocator of the sanitizer build.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace velm::testing {

// The most bytes the heap held at one time while `work` ran, beyond what it
// held when the work began; empty in a build without the sanitizers, whose
// allocator gives no such figure.
std::optional<std::size_t> peak_allocation_during(const std::function<void()>& work);

}  // namespace velm::testing
