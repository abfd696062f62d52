/*
 * Holds the single Faults object, built on first use and shared by all callers.
 */
#include "platform/faults.h"

namespace plat {

Faults& faults() {
    static Faults instance;
    return instance;
}

}  // namespace plat
