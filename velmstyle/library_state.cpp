/*
 * Holds the single LibraryState, built on the first call to state().
 */
#include "library_state.h"

namespace velmstyle {

LibraryState& state() {
    static LibraryState library;
    return library;
}

}  // namespace velmstyle
