#include "root_setup.h"

#include "drive_a.h"
#include "sample_macros.h"
#if VELM_HAVE_DOCUMENT_WRITER
#include "formats/document_files.h"
#endif

#include <algorithm>
#include <cstdio>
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

// Where each file of the build goes in the root (relative to drive C:):
// the programs and add-ins where Word loads them, TAMSEL's hook library and
// sound beside it, the shared libraries in the system directory where every
// caller finds them. Other files of the build folder (test modules) stay out.
struct Placement {
    const char* file;
    const char* folder;
};

constexpr Placement kPlacements[] = {
    {"WINWORD.EXE", "WINWORD"},          {"UNLOADTV.EXE", "WINWORD"},
    {"PIXBAR6.WLL", "WINWORD/STARTUP"},  {"VELMFILE.WLL", "WINWORD/STARTUP"},
    {"TORVIN.WLL", "WINWORD/STARTUP"},   {"VELMSTYLE.WLL", "WINWORD/STARTUP"},
    {"ORTHIX.WLL", "WINWORD/STARTUP"},   {"TAMSEL.EXE", "TAMSEL"},
    {"TAMHOOK2.DLL", "TAMSEL"},          {"DEFAULT.WAV", "TAMSEL"},
    {"VELMDOS.DLL", "WINDOWS/SYSTEM"},   {"DATIMO.DLL", "WINDOWS/SYSTEM"},
    {"SELBOX.DLL", "WINDOWS/SYSTEM"},    {"VIALIB.DLL", "WINDOWS/SYSTEM"},
    {"COMPOBJ.DLL", "WINDOWS/SYSTEM"},   {"STORAGE.DLL", "WINDOWS/SYSTEM"},
};

fs::path place_of(const std::string& file) {
    std::string upper = file;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    for (const Placement& placement : kPlacements)
        if (upper == placement.file) return placement.folder;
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

// Copies `source` beside `target` first, so that a program still mapping
// the old file never sees a half-written one.
bool replace_file(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::path partial = target;
    partial += ".new";
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(partial, target, error);
    if (!error) return true;
    std::fprintf(stderr, "velm: cannot install %s: %s\n", target.c_str(), error.message().c_str());
    fs::remove(partial, error);
    return false;
}

constexpr const char* kSampleText =
    "Welcome to the desktop.\r\n"
    "\r\n"
    "This folder holds sample documents: this text file, a Word 6.0\r\n"
    "document (SAMPLE.DOC) and a rich-text file (SAMPLE.RTF).\r\n"
    "Open them from Word's File menu.\r\n";

#if VELM_HAVE_DOCUMENT_WRITER
winword::formats::DocumentContent sample_content() {
    winword::formats::DocumentContent content;
    content.paragraphs = {{"A sample document", "Heading 1"},
                          {"This document was written when this root was made."},
                          {"Try the speller on this sentense, which has a mistake in it."}};
    content.summary.title = "A sample document";
    content.summary.author = "VELM";
    return content;
}
#endif

}  // namespace

void write_sample_documents() {
#if VELM_HAVE_DOCUMENT_WRITER
    using winword::formats::Format;
    constexpr std::pair<const char*, Format> kSamples[] = {
        {"C:\\WINWORD\\DOCS\\SAMPLE.DOC", Format::Word6},
        {"C:\\WINWORD\\DOCS\\SAMPLE.RTF", Format::Rtf},
    };
    const winword::formats::DocumentContent content = sample_content();
    for (const auto& [file, format] : kSamples) {
        const winword::formats::WriteResult result = winword::formats::write_document(file, format, content);
        if (!result.ok()) std::fprintf(stderr, "velm: cannot write %s: %s\n", file, result.message.c_str());
    }
#endif
    write_sample_macros();
}

void fill_new_root(const fs::path& root) {
    const fs::path c = root / "drive_c";
    write_text(c / "WINDOWS" / "WIN.INI", kWinIni);
    write_text(c / "WINDOWS" / "WINWORD6.INI", kWordIni);
    for (const char* folder : {"WINDOWS/SYSTEM", "WINDOWS/TEMP", "WINWORD/STARTUP", "WINWORD/DOCS",
                               "WINWORD/TEMPLATE", "WINWORD/CLIPART", "WINWORD/AUTOSAVE", "TAMSEL"})
        fs::create_directories(c / folder);
    write_text(c / "WINWORD" / "DOCS" / "README.TXT", kSampleText);
    fs::create_directories(default_disk_folder(root));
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
        if (!is_current(source, target) && !replace_file(source, target)) continue;
        const std::string name = source.filename().string();
        if (name.ends_with(".WAV")) continue;
        installed.push_back({dos_path_of(place / source.filename()), name.ends_with(".DLL")});
    }
    return installed;
}

fs::path module_directory() {
    if (const char* dir = std::getenv("VELM_MODULE_DIR"); dir != nullptr && *dir != '\0') return dir;
    return VELM_MODULE_DIR;
}

}  // namespace velm::desktop
