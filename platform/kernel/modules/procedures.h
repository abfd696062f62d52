// Procedure handles: 32-bit numbers standing for native functions.
#pragma once

#include "win16/types.h"

namespace plat::modules {

FARPROC procedure_handle(void* function);
void* procedure_address(FARPROC handle);
// Makes the handles of every function inside the given loaded library
// invalid (it is being unloaded).
void forget_procedures_of(void* library);
// Whether `address` lies in the library opened as `library`.
bool library_holds(void* library, const void* address);

}  // namespace plat::modules
