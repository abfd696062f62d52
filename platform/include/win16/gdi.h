// The drawing half of the platform: device contexts, drawing objects,
// bitmaps, text, palettes, icons, metrics and system colours.
#pragma once

#include "win16/gdi/bitmaps.h"
#include "win16/gdi/colors.h"
#include "win16/gdi/dc.h"
#include "win16/gdi/drawing.h"
#include "win16/gdi/icons.h"
#include "win16/gdi/metrics.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
