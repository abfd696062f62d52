// Whether a device-independent bitmap resource holds what its header
// promises: the header, the colour table and every row of its bits.
#pragma once

#include "win16/win16.h"

// The offset of the bits in the resource when the whole picture fits in
// `resource_size` bytes; 0 when it does not (or is of a kind not drawn:
// compressed, or not 1, 4, 8 or 24 bits a pixel).
DWORD PictureBitsOffset(const BITMAPINFOHEADER& header, DWORD resource_size);
