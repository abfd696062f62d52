// Copies into buffers that callers own, never past the size they give.
#pragma once

#include <string_view>
#include <vector>

namespace plat::profile {

// `text` cut to `size - 1` bytes and zero-terminated; returns the bytes
// copied without the zero (0 and nothing written for a size below 1).
int copy_to_buffer(std::string_view text, char* buffer, int size);

// The names one after another, each zero-terminated, and one more zero at
// the end. When they do not fit, the list is cut and still ends in two
// zeros, and the answer is `size - 2`; otherwise it is the bytes copied
// without the final zero.
int copy_name_list(const std::vector<std::string_view>& names, char* buffer, int size);

}  // namespace plat::profile
