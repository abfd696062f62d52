// What the test library METZX.DLL heard, as its export METZXCALLS hands it out.
#pragma once

#include <vector>

#include "win16/types.h"

namespace metzx_test {

enum class Entry { Register, SubclassDlgEx, Unregister };

struct Call {
    Entry entry;
    WORD first;   // the instance or dialog handle
    WORD second;  // SubclassDlgEx only
    WORD third;   // SubclassDlgEx only
};

using Calls = std::vector<Call>;

}  // namespace metzx_test

extern "C" metzx_test::Calls* METZXCALLS();
