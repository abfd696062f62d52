#include "root_setup.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace velm::desktop {

namespace {

namespace fs = std::filesystem;

constexpr const char* kWinIni =
    "[windows]\r\n"
    "load=\r\n"
    "run=\r\n"
    "\r\n"
    "[intl]\r\n"
    "sLanguage=enu\r\n"
    "sCountry=United States\r\n"
    "iCountry=1\r\n"
    "iDate=0\r\n"
    "iTime=0\r\n"
    "iTLZero=0\r\n"
    "sDate=/\r\n"
    "sTime=:\r\n"
    "s1159=AM\r\n"
    "s2359=PM\r\n"
    "sShortDate=M/d/yy\r\n"
    "sLongDate=dddd, MMMM dd, yyyy\r\n";

constexpr const char* kWordIni =
    "[Microsoft Word]\r\n"
    "STARTUP-PATH=C:\\WINWORD\\STARTUP\r\n"
    "DOC-PATH=C:\\WINWORD\\DOCS\r\n"
    "USER-DOT-PATH=C:\\WINWORD\\TEMPLATE\r\n"
    "PICTURE-PATH=C:\\WINWORD\\CLIPART\r\n"
    "AUTOSAVE-PATH=C:\\WINWORD\\AUTOSAVE\r\n";

void write_text(const fs::path& file, const char* text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Where a module file of the build goes in the root (relative to drive C:).
fs::path place_of(const std::string& file) {
    std::string upper = file;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    if (upper == "WINWORD.EXE" || upper == "UNLOADTV.EXE") return "WINWORD";
    if (upper.ends_with(".WLL")) return fs::path("WINWORD") / "STARTUP";
    if (upper == "TAMSEL.EXE" || upper == "TAMHOOK2.DLL" || upper == "DEFAULT.WAV") return "TAMSEL";
    if (upper.ends_with(".DLL")) return fs::path("WINDOWS") / "SYSTEM";
    return {};
}

std::string dos_path_of(const fs::path& relative) {
    std::string path = "C:\\" + relative.string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

bool is_current(const fs::path& source, const fs::path& target) {
    std::error_code error;
    return fs::exists(target, error) && fs::file_size(source, error) == fs::file_size(target, error) &&
           fs::last_write_time(target, error) >= fs::last_write_time(source, error);
}

}  // namespace

void fill_new_root(const fs::path& root) {
    const fs::path c = root / "drive_c";
    write_text(c / "WINDOWS" / "WIN.INI", kWinIni);
    write_text(c / "WINDOWS" / "WINWORD6.INI", kWordIni);
    for (const char* folder : {"WINDOWS/SYSTEM", "WINDOWS/TEMP", "WINWORD/STARTUP", "WINWORD/DOCS",
                               "WINWORD/TEMPLATE", "WINWORD/CLIPART", "WINWORD/AUTOSAVE", "TAMSEL"})
        fs::create_directories(c / folder);
}

std::vector<InstalledModule> install_modules(const fs::path& root, const fs::path& module_dir) {
    std::vector<InstalledModule> installed;
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(module_dir, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& source : files) {
        const fs::path place = place_of(source.filename().string());
        if (place.empty()) continue;
        const fs::path target = root / "drive_c" / place / source.filename();
        fs::create_directories(target.parent_path());
        if (!is_current(source, target)) fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        const std::string name = source.filename().string();
        installed.push_back({dos_path_of(place / source.filename()), name.ends_with(".DLL")});
    }
    return installed;
}

fs::path module_directory() {
    if (const char* dir = std::getenv("VELM_MODULE_DIR"); dir != nullptr && *dir != '\0') return dir;
    return VELM_MODULE_DIR;
}

}  // namespace velm::desktop
