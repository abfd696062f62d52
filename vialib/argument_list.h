// The argument list of a call through a procedure handle, built from the
// caller's descriptors: the 16-bit words of the list, first word first, and
// the native arguments they make (a 16-bit word alone, or a 32-bit value of
// two words: low, then high).
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "vialib/vialib.h"

namespace vialib {

struct NativeArgument {
    WORD size = VL_ARG_WORD;  // VL_ARG_WORD or VL_ARG_LONG
    DWORD value = 0;          // the low word alone for VL_ARG_WORD
};

struct ArgumentList {
    std::array<WORD, VL_MAX_ARGUMENT_WORDS> words{};
    std::size_t word_count = 0;
    // Each argument takes at least one word, so there are never more
    // arguments than words.
    std::array<NativeArgument, VL_MAX_ARGUMENT_WORDS> arguments{};
    std::size_t argument_count = 0;
};

// The list the descriptors make; empty when they make more than
// VL_MAX_ARGUMENT_WORDS words (descriptors after the one that overflows are
// not read). Descriptors of any other size code add nothing.
std::optional<ArgumentList> collect_arguments(const VLARGUMENT* descriptors, WORD count);

}  // namespace vialib
