// Module files as the loader and the version functions open them: an ELF
// file whose image section is found and read, whatever the file holds.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/module_image.h"

namespace {

std::filesystem::path g_file;

void remove_file() {
    std::error_code ignored;
    std::filesystem::remove(g_file, ignored);
}

const std::filesystem::path& scratch_file() {
    if (g_file.empty()) {
        g_file = std::filesystem::temp_directory_path() / ("velm-module-fuzz-" + std::to_string(::getpid()) + ".dll");
        std::atexit(remove_file);
    }
    return g_file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    const std::optional<plat::ModuleImage> image = plat::read_module_image_file(scratch_file(), &error);
    if (!image && error.empty()) std::abort();
    return 0;
}
