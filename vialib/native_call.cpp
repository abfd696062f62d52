// The call is prepared by libffi for exactly the argument count and types
// of the list, so one routine serves every shape from 0 to 40 words.
#include "native_call.h"

#include <ffi.h>

#include <array>
#include <cstdint>

namespace vialib {

namespace {

union ArgumentSlot {
    std::uint16_t word;
    std::uint32_t long_value;
};

}  // namespace

LONG call_with_arguments(NATIVEPROC function, const ArgumentList& list) {
    std::array<ffi_type*, VL_MAX_ARGUMENT_WORDS> types{};
    std::array<ArgumentSlot, VL_MAX_ARGUMENT_WORDS> slots{};
    std::array<void*, VL_MAX_ARGUMENT_WORDS> values{};
    for (std::size_t i = 0; i < list.argument_count; ++i) {
        const NativeArgument& argument = list.arguments[i];
        if (argument.size == VL_ARG_LONG) {
            types[i] = &ffi_type_uint32;
            slots[i].long_value = argument.value;
        } else {
            types[i] = &ffi_type_uint16;
            slots[i].word = static_cast<std::uint16_t>(argument.value);
        }
        values[i] = &slots[i];
    }
    ffi_cif shape;
    if (ffi_prep_cif(&shape, FFI_DEFAULT_ABI, static_cast<unsigned>(list.argument_count), &ffi_type_sint32,
                     types.data()) != FFI_OK)
        return 0;
    // libffi widens an integer result to a whole register.
    ffi_sarg result = 0;
    ffi_call(&shape, function, &result, values.data());
    return static_cast<LONG>(result);
}

}  // namespace vialib
