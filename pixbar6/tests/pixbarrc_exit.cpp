// The exit procedure of the library that carries PIXBAR6's resources for the tests.
#include "win16/kernel.h"

extern "C" int WEP(int exit_type) { return 1; }
