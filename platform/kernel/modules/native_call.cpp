// libffi prepares each call for exactly its argument types.
#include "platform/native_call.h"

#include <ffi.h>

#include <array>

namespace plat {

namespace {

ffi_type* ffi_type_of(NativeKind kind) {
    switch (kind) {
    case NativeKind::Void: return &ffi_type_void;
    case NativeKind::Int16: return &ffi_type_sint16;
    case NativeKind::UInt16: return &ffi_type_uint16;
    case NativeKind::Int32: return &ffi_type_sint32;
    case NativeKind::UInt32: return &ffi_type_uint32;
    case NativeKind::Int64: return &ffi_type_sint64;
    case NativeKind::Double: return &ffi_type_double;
    case NativeKind::Pointer: return &ffi_type_pointer;
    }
    return nullptr;
}

// All members start at the same address, so a pointer to the slot is a pointer to the value at
// whatever width was stored.
union Slot {
    std::int16_t int16;
    std::uint16_t uint16;
    std::int32_t int32;
    std::uint32_t uint32;
    std::int64_t int64;
    double real;
    void* pointer;
};

// Stores the value through the member of its exact width, so libffi reads the right bytes on
// either byte order. An Int16 given as 65535 is stored as -1.
Slot slot_of(const NativeValue& value) {
    Slot slot{};
    switch (value.kind) {
    case NativeKind::Int16: slot.int16 = static_cast<std::int16_t>(value.integer); break;
    case NativeKind::UInt16: slot.uint16 = static_cast<std::uint16_t>(value.integer); break;
    case NativeKind::Int32: slot.int32 = static_cast<std::int32_t>(value.integer); break;
    case NativeKind::UInt32: slot.uint32 = static_cast<std::uint32_t>(value.integer); break;
    case NativeKind::Int64: slot.int64 = value.integer; break;
    case NativeKind::Double: slot.real = value.real; break;
    case NativeKind::Pointer: slot.pointer = value.pointer; break;
    case NativeKind::Void: break;
    }
    return slot;
}

}  // namespace

// False means the function was not called and `answer` is untouched; true says only that the call
// was made, not that the function succeeded by its own measure.
bool call_native(NATIVEPROC function, std::span<const NativeValue> arguments, NativeKind result,
                 NativeValue& answer) {
    // The arrays below have a fixed size, so this limit also keeps the loop inside them.
    if (function == nullptr || arguments.size() > kMostNativeArguments) return false;
    std::array<ffi_type*, kMostNativeArguments> types{};
    std::array<Slot, kMostNativeArguments> slots{};
    std::array<void*, kMostNativeArguments> values{};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Void is valid only as a result type; an argument must have a value to pass.
        if (arguments[i].kind == NativeKind::Void) return false;
        types[i] = ffi_type_of(arguments[i].kind);
        slots[i] = slot_of(arguments[i]);
        // The pointer stays good until the call because the array never moves its elements.
        values[i] = &slots[i];
    }
    ffi_cif shape;
    // The prepared shape keeps a pointer to `types` rather than a copy, so that array must live
    // until ffi_call is done.
    if (ffi_prep_cif(&shape, FFI_DEFAULT_ABI, static_cast<unsigned>(arguments.size()), ffi_type_of(result),
                     types.data()) != FFI_OK)
        return false;
    // libffi widens integer results narrower than a register to a whole one.
    union {
        ffi_sarg integer;
        double real;
        void* pointer;
    } returned{};
    ffi_call(&shape, function, &returned, values.data());
    // Clears every field first, so the ones that the result kind does not use read as zero or
    // null.
    answer = NativeValue{result, 0, 0, nullptr};
    switch (result) {
    // Narrowing drops the widened upper bits and restores the sign: an Int16 result with low bits
    // 0xFFFF becomes -1, while the UInt16 case below makes it 65535.
    case NativeKind::Int16: answer.integer = static_cast<std::int16_t>(returned.integer); break;
    case NativeKind::UInt16: answer.integer = static_cast<std::uint16_t>(returned.integer); break;
    case NativeKind::Int32: answer.integer = static_cast<std::int32_t>(returned.integer); break;
    case NativeKind::UInt32: answer.integer = static_cast<std::uint32_t>(returned.integer); break;
    case NativeKind::Int64: answer.integer = static_cast<std::int64_t>(returned.integer); break;
    case NativeKind::Double: answer.real = returned.real; break;
    case NativeKind::Pointer: answer.pointer = returned.pointer; break;
    case NativeKind::Void: break;
    }
    return true;
}

}  // namespace plat
