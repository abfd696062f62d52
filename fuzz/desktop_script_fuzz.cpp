// The desktop's scripts: any text either reads as steps or names a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto steps = velm::desktop::parse_script(text, error);
    if (!steps && error.rfind("line ", 0) != 0) std::abort();
    if (steps)
        for (const auto& step : *steps)
            if (step.line <= 0) std::abort();
    return 0;
}
