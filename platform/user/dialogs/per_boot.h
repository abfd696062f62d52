// State that lives for one boot of the platform: made on first use, dropped
// when the platform shuts down.
#pragma once

#include <memory>

#include "platform/system.h"

namespace plat::user {

template <class State>
State& per_boot() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        system().at_shut_down([] { state.reset(); });
    }
    return *state;
}

}  // namespace plat::user
