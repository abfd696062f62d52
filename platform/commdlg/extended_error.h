// The error CommDlgExtendedError answers, set by every common dialog call.
#pragma once

#include "win16/types.h"

namespace plat::commdlg {

void set_extended_error(DWORD error);

}  // namespace plat::commdlg
