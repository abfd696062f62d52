/*
 * Holds the last DOS error in one process-wide word, which each new setting overwrites.
 */
#include "win16/kernel/files.h"

namespace plat::dos {

namespace {
WORD g_last_error = 0;
}

WORD last_error() { return g_last_error; }

void set_last_error(WORD error) { g_last_error = error; }

}  // namespace plat::dos
