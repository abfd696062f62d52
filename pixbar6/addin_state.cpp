/*
 * Holds the library's single AddinState, created on the first call.
 */
#include "addin_state.h"

namespace pixbar6 {

AddinState& state() {
    static AddinState the_state;
    return the_state;
}

}  // namespace pixbar6
