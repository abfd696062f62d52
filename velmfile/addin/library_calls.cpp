/*
 * Hands out one shared call table, its pointers null until filled.
 */
#include "addin/library_calls.h"

namespace velmfile {

LibraryCalls& library_calls() {
    static LibraryCalls calls;
    return calls;
}

}  // namespace velmfile
