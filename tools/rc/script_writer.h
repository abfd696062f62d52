// Little-endian bytes of a compiled resource.
#pragma once

#include "platform/byte_writer.h"

namespace rc {

using plat::ByteWriter;

}  // namespace rc
