// Resource scripts as the resource compiler reads them, in a folder that
// holds a header and a picture of each kind for the script to name: a
// script it takes gives its resources, one it refuses is named.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "resource_script.h"

namespace {

namespace fs = std::filesystem;

fs::path g_folder;

void remove_folder() {
    std::error_code ignored;
    fs::remove_all(g_folder, ignored);
}

void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const fs::path& folder() {
    if (!g_folder.empty()) return g_folder;
    g_folder = fs::temp_directory_path() / ("velm-rc-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(g_folder);
    std::atexit(remove_folder);
    put(g_folder / "IDS.H", "#define IDD_MAIN 100\n#define IDS_NAME 1\n#define IDC_LIST 1001\n");
    put(g_folder / "P.TXT", "colours\nK 000000\nW FFFFFF\n. transparent\npixels\nKW.\n.WK\n");
    put(g_folder / "C.TXT", "hotspot 1 1\ncolours\nK 000000\n~ invert\npixels\nK~\n~K\n");
    return g_folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path script = folder() / "FUZZ.RC";
    {
        std::ofstream out(script, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    rc::ScriptResult result;
    std::string error;
    if (!rc::compile_resource_script(script, {folder()}, result, error) && error.empty()) std::abort();
    return 0;
}
