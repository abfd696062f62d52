// The exit procedure of the class library tests' dialog library.
#include "win16/kernel.h"

extern "C" int WEP(int exit_type) { return 1; }
