// The word order of 64-bit reals from callers whose run-time pushes them
// the other way round.
#pragma once

namespace vialib {

// The value whose four 16-bit words are those of `received`, last first.
double with_words_reversed(double received);

}  // namespace vialib
