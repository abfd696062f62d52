// Version resources of module files.
#pragma once

#include "win16/types.h"
