// Calls of native functions whose argument list is only known at run time
// (a macro's declared library function, a call through a procedure handle),
// made by the host's C calling convention.
#pragma once

#include <cstdint>
#include <span>

#include "win16/kernel/modules.h"

namespace plat {

enum class NativeKind : std::uint8_t { Void, Int16, UInt16, Int32, UInt32, Int64, Double, Pointer };

struct NativeValue {
    NativeKind kind = NativeKind::Void;
    std::int64_t integer = 0;  // the integer kinds, cut to their width
    double real = 0;
    void* pointer = nullptr;

    static NativeValue of(NativeKind kind, std::int64_t integer) { return {kind, integer, 0, nullptr}; }
    static NativeValue of_real(double real) { return {NativeKind::Double, 0, real, nullptr}; }
    static NativeValue of_pointer(void* pointer) { return {NativeKind::Pointer, 0, 0, pointer}; }
};

// The most arguments a call takes.
inline constexpr std::size_t kMostNativeArguments = 64;

// Calls `function` with `arguments` and gives back its result of kind
// `result` (an integer kind sign- or zero-extended as its kind says; an
// Int64 result is the whole register). False, without a call, when the
// call cannot be prepared.
bool call_native(NATIVEPROC function, std::span<const NativeValue> arguments, NativeKind result,
                 NativeValue& answer);

}  // namespace plat
