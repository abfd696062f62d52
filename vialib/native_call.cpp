// The call is made by the platform's run-time call, prepared for exactly
// the argument count and types of the list, so one routine serves every
// shape from 0 to 40 words.
#include "native_call.h"

#include <array>

#include "platform/native_call.h"

namespace vialib {

LONG call_with_arguments(NATIVEPROC function, const ArgumentList& list) {
    std::array<plat::NativeValue, VL_MAX_ARGUMENT_WORDS> arguments{};
    for (std::size_t i = 0; i < list.argument_count; ++i) {
        const NativeArgument& argument = list.arguments[i];
        arguments[i] = plat::NativeValue::of(argument.size == VL_ARG_LONG ? plat::NativeKind::UInt32 : plat::NativeKind::UInt16,
                                             argument.value);
    }
    plat::NativeValue result;
    if (!plat::call_native(function, std::span(arguments.data(), list.argument_count), plat::NativeKind::Int32, result))
        return 0;
    return static_cast<LONG>(result.integer);
}

}  // namespace vialib
