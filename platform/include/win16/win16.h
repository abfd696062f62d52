// Everything a module of the suite uses of the platform.
#pragma once

#include "win16/kernel.h"
#include "win16/ver.h"
#include "win16/mmsystem.h"
#include "win16/gdi.h"
#include "win16/user.h"
#include "win16/ctl3d.h"
#include "win16/commdlg.h"
#include "win16/ole.h"
#include "win16/shellapi.h"
