// Lists of data items: strings (their bytes) and numbers (16 bits, or 32
// bits with an L suffix), as custom resources and version values hold them.
#pragma once

#include <vector>

#include "script_parser.h"
#include "script_writer.h"

namespace rc {

enum class DataItem { None, String, Number };

// Reads one item into `w`; returns which kind it was.
DataItem read_data_item(Parser& p, ByteWriter& w, const char* context);

}  // namespace rc
