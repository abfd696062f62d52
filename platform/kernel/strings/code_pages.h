// The byte tables between the DOS character set (code page 437) and the
// Windows one (code page 1252).
#pragma once

#include <array>

#include "win16/types.h"

namespace plat::strings {

using CodePageTable = std::array<BYTE, 256>;

const CodePageTable& oem_to_ansi_table();
const CodePageTable& ansi_to_oem_table();

}  // namespace plat::strings
