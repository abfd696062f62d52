// resources: declarations follow.
#pragma once

#include "win16/types.h"
