// Writing whole host files through the platform's write path, for the parts
// of the suite that work on the host before the platform boots (the
// desktop's set-up of a root). The fault switches reach it as they reach
// the file calls.
#pragma once

#include <filesystem>
#include <string_view>

namespace plat {

// Writes `bytes` as the whole content of the host file `path`, as the
// settings files are written: the file holds its old content or the new
// one, whole, whatever happens. 0, or the errno of the step that failed.
int write_host_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace plat
