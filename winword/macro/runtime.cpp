/*
 * Seeds and draws the random numbers of one macro run.
 */
#include "macro/runtime.h"

#include "win16/kernel.h"

namespace winword::macro {

Runtime::Runtime(MacroHost& host) : host_(host), random_(GetTickCount() | 1u) {}

double Runtime::random() {
    const auto drawn = static_cast<double>(random_() - std::minstd_rand::min());
    // The added 1 keeps the largest draw below 1.
    return drawn / (static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1.0);
}

}  // namespace winword::macro
