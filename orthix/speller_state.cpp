/*
 * Holds the one shared state, created on first use, and builds the numbered placeholder and
 * command names.
 */
#include "speller_state.h"

namespace orthix {

SpellerState& state() {
    static SpellerState the_state;
    return the_state;
}

std::string placeholder_text(int number) { return "VELM6WAYCOOL" + std::to_string(number); }

std::string suggestion_command(int number) { return "VELM_Private" + std::to_string(number + 2); }

}  // namespace orthix
