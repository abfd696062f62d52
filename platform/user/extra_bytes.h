// The extra bytes of classes and windows, read and written by offset with
// every access checked against their size.
#pragma once

#include <cstring>
#include <vector>

#include "win16/types.h"

namespace plat::user {

template <class T>
bool extra_in_range(const std::vector<BYTE>& extra, int index) {
    return index >= 0 && static_cast<std::size_t>(index) + sizeof(T) <= extra.size();
}

template <class T>
T read_extra(const std::vector<BYTE>& extra, int index) {
    T value{};
    std::memcpy(&value, extra.data() + index, sizeof(T));
    return value;
}

// Returns the value that was there.
template <class T>
T write_extra(std::vector<BYTE>& extra, int index, T value) {
    T old = read_extra<T>(extra, index);
    std::memcpy(extra.data() + index, &value, sizeof(T));
    return old;
}

}  // namespace plat::user
