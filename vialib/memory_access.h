// One read or one write of a typed value at an address plus a byte offset.
// The address need not be aligned for the type, so the bytes are copied.
#pragma once

#include <cstring>

#include "win16/types.h"

namespace vialib {

inline unsigned char* address_of(void* base, WORD offset) { return static_cast<unsigned char*>(base) + offset; }

template <class T>
T read_at(void* base, WORD offset) {
    T value;
    std::memcpy(&value, address_of(base, offset), sizeof value);
    return value;
}

template <class T>
void write_at(void* base, WORD offset, T value) {
    std::memcpy(address_of(base, offset), &value, sizeof value);
}

}  // namespace vialib
