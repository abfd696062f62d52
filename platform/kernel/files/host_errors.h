// DOS error numbers for the failures of host calls.
#pragma once

#include <filesystem>

#include "win16/types.h"

namespace plat::dos {

// The DOS error for `host_errno`; for a missing entry, 2 (file not found)
// when its directory exists, else 3 (path not found).
WORD dos_error_from_errno(int host_errno, const std::filesystem::path& host);

// Records `error` as the last DOS error and returns it.
WORD fail_with(WORD error);

}  // namespace plat::dos
