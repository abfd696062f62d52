// Texts of VELMFILE's string table. A text that begins with "!" goes on
// with the next number's text, without the "!".
#pragma once

#include "win16/types.h"

namespace velmfile {

inline constexpr int kLoadTextRoom = 256;

// The text of `number`, in one of three buffers used in turn, so that the
// texts of the last three calls stay valid. Empty for a number that is not
// in the table.
LPCSTR LoadText(UINT number);

}  // namespace velmfile
