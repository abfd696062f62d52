// Calls of native functions with argument lists made at run time.
#pragma once

#include "argument_list.h"
#include "win16/kernel/modules.h"

namespace vialib {

// Calls `function` with the list's arguments, a 16-bit one for each word
// argument and a 32-bit one for each long, in the list's order, and
// answers its 32-bit result.
LONG call_with_arguments(NATIVEPROC function, const ArgumentList& list);

}  // namespace vialib
