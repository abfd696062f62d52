// Functions that the call tests reach through procedure handles: each
// records the arguments it receives.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "win16/kernel.h"

namespace vialib_test {

inline std::vector<DWORD>& received() {
    static std::vector<DWORD> arguments;
    return arguments;
}
inline int& calls() {
    static int count = 0;
    return count;
}

// A function of `sizeof...(I)` arguments of type Arg that records them and
// answers their count.
template <class Arg, std::size_t... I>
auto recorder(std::index_sequence<I...>) {
    using Fn = LONG (*)(decltype((void)I, Arg{})...);
    Fn fn = [](decltype((void)I, Arg{})... arguments) -> LONG {
        ++calls();
        received() = {static_cast<DWORD>(arguments)...};
        return static_cast<LONG>(sizeof...(I));
    };
    return fn;
}

template <class Arg, std::size_t N>
FARPROC recorder_handle() {
    return MakeProcInstance(recorder<Arg>(std::make_index_sequence<N>{}), 0);
}

}  // namespace vialib_test
