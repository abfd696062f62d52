/*
 * Brings a root's drive_c up to what the suite needs: default settings and text, folders, sample
 * documents and the build's modules. fill_root and install_modules work on host paths, while
 * write_missing_samples names its files by DOS path and so depends on the platform having booted
 * on a root that fill_root has filled. The first two of these steps to fail, fill_root and
 * write_missing_samples, hand back a one-line problem, with the empty string meaning success.
 * install_modules instead prints a module's problem to stderr and goes on with the next, since one
 * bad file need not hold back the others.
 */
#include "root_setup.h"

#include "drive_a.h"
#include "sample_macros.h"
#include "platform/host_files.h"
#include "win16/kernel/files.h"
#if VELM_HAVE_DOCUMENT_WRITER
#include "formats/document_files.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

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

constexpr const char* kSystemIni = "[boot]\r\n";

constexpr const char* kWordIni =
    "[Microsoft Word]\r\n"
    "STARTUP-PATH=C:\\WINWORD\\STARTUP\r\n"
    "DOC-PATH=C:\\WINWORD\\DOCS\r\n"
    "USER-DOT-PATH=C:\\WINWORD\\TEMPLATE\r\n"
    "PICTURE-PATH=C:\\WINWORD\\CLIPART\r\n"
    "AUTOSAVE-PATH=C:\\WINWORD\\AUTOSAVE\r\n";

// `error` must be an errno value, because generic_category turns POSIX numbers into text; ENOENT,
// for instance, reads "No such file or directory".
std::string described(const fs::path& path, int error) {
    return path.string() + ": " + std::generic_category().message(error);
}

// Makes `folder` where it is missing; the problem in one line, else empty.
std::string make_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return {};
    // When neither call reported an error but the path is still no directory, `error` is 0 and
    // would read as success, so ENOTDIR gives the reason instead.
    return "cannot make the folder " + described(folder, error ? error.value() : ENOTDIR);
}

// Writes `text` where the file is missing or empty; the problem, else empty.
std::string fill_in_file(const fs::path& file, std::string_view text) {
    std::error_code error;
    // file_size returns the largest possible value when it fails, which passes the > 0 test, so
    // !error has to be looked at after it. One byte is enough for a file to be kept.
    if (fs::exists(file, error) && fs::file_size(file, error) > 0 && !error) return {};
    // In a new root the folder of the file does not exist yet, and the write needs it.
    if (std::string problem = make_folder(file.parent_path()); !problem.empty()) return problem;
    if (int failed = plat::write_host_file(file, text); failed != 0) return "cannot write " + described(file, failed);
    return {};
}

// Where each file of the build goes in the root (relative to drive C:):
// the programs and add-ins where Word loads them, TAMSEL's hook library and
// sound beside it, the shared libraries in the system directory where every
// caller finds them. Other files of the build folder (test modules) stay out.
struct Placement {
    const char* file;
    const char* folder;
};

// Names must be in upper case, because place_of compares them with an upper-cased file name.
// Folders use forward slashes, being parts of host paths until dos_path_of converts them.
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

// Matches without regard to case, so "tamsel.exe" gives "TAMSEL". An unlisted file gives an empty
// path, which install_modules takes as the sign to skip it.
fs::path place_of(const std::string& file) {
    std::string upper = file;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    for (const Placement& placement : kPlacements)
        if (upper == placement.file) return placement.folder;
    return {};
}

// `relative` starts below drive_c: WINDOWS/SYSTEM/DATIMO.DLL becomes C:\WINDOWS\SYSTEM\DATIMO.DLL.
std::string dos_path_of(const fs::path& relative) {
    std::string path = "C:\\" + relative.string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Compares size and time, not content. A different size forces a copy even if the target is newer;
// with equal sizes, a target of the same age or newer is kept.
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
    // The partial file, such as TAMSEL.EXE.new, lies in the target's own folder, so the rename
    // stays within one file system and can take over the name in one step.
    if (!error) fs::rename(partial, target, error);
    if (!error) return true;
    // Printed before the clean-up, because remove reuses `error` and would overwrite the reason.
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
    // The misspelling "sentense" is part of the sample; correcting it would leave the speller
    // nothing to find.
    content.paragraphs = {{"A sample document", "Heading 1"},
                          {"This document was written when this root was made."},
                          {"Try the speller on this sentense, which has a mistake in it."}};
    content.summary.title = "A sample document";
    content.summary.author = "VELM";
    return content;
}
#endif

}  // namespace

std::string write_missing_samples() {
#if VELM_HAVE_DOCUMENT_WRITER
    using winword::formats::Format;
    constexpr std::pair<const char*, Format> kSamples[] = {
        {"C:\\WINWORD\\DOCS\\SAMPLE.DOC", Format::Word6},
        {"C:\\WINWORD\\DOCS\\SAMPLE.RTF", Format::Rtf},
    };
    const winword::formats::DocumentContent content = sample_content();
    for (const auto& [file, format] : kSamples) {
        UINT attributes = 0;
        // _dos_getfileattr returns 0 when the file is there. Unlike fill_in_file, this keeps an
        // existing file even when it is empty.
        if (_dos_getfileattr(file, &attributes) == 0) continue;
        const winword::formats::WriteResult result = winword::formats::write_document(file, format, content);
        if (!result.ok()) return std::string("cannot write ") + file + ": " + result.message;
    }
#endif
    // Reached only when no document failed, so a failed sample document also leaves the macros
    // unwritten for this start.
    return write_sample_macros();
}

RootSetup fill_root(const fs::path& root) {
    RootSetup setup;
    const fs::path c = root / "drive_c";
    std::error_code error;
    // Must be asked before the first write, since fill_in_file creates drive_c along with the
    // folders of its files.
    setup.made_new = !fs::exists(c, error);
    struct DefaultFile {
        fs::path file;
        std::string_view text;
    };
    const DefaultFile files[] = {
        {c / "WINDOWS" / "WIN.INI", kWinIni},
        {c / "WINDOWS" / "WINWORD6.INI", kWordIni},
        {c / "WINDOWS" / "SYSTEM.INI", kSystemIni},
        {c / "WINWORD" / "DOCS" / "README.TXT", kSampleText},
    };
    for (const DefaultFile& file : files) {
        setup.problem = fill_in_file(file.file, file.text);
        if (!setup.ok()) return setup;
    }
    // The WINWORD folders include those that kWordIni names as its paths, so a path changed there
    // needs the same change here. Folders that exist already pass make_folder without harm.
    for (const char* folder : {"WINDOWS/SYSTEM", "WINDOWS/TEMP", "WINWORD/STARTUP", "WINWORD/DOCS",
                               "WINWORD/TEMPLATE", "WINWORD/CLIPART", "WINWORD/AUTOSAVE", "TAMSEL"}) {
        setup.problem = make_folder(c / folder);
        if (!setup.ok()) return setup;
    }
    setup.problem = make_folder(default_disk_folder(root));
    return setup;
}

std::vector<InstalledModule> install_modules(const fs::path& root, const fs::path& module_dir) {
    std::vector<InstalledModule> installed;
    std::error_code error;
    std::vector<fs::path> files;
    // If module_dir cannot be opened, the iterator starts at its end, and the function returns an
    // empty list.
    for (const auto& entry : fs::directory_iterator(module_dir, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // A directory is read in no fixed order. Sorting makes the returned load order the same at
    // each start, with COMPOBJ.DLL ahead of WINWORD.EXE, for example.
    std::sort(files.begin(), files.end());
    for (const fs::path& source : files) {
        const fs::path place = place_of(source.filename().string());
        if (place.empty()) continue;
        const fs::path target = root / "drive_c" / place / source.filename();
        if (std::string problem = make_folder(target.parent_path()); !problem.empty()) {
            std::fprintf(stderr, "velm: %s\n", problem.c_str());
            continue;
        }
        // A module whose replacement fails is left out of the result, even if an older copy stays
        // in the root.
        if (!is_current(source, target) && !replace_file(source, target)) continue;
        const std::string name = source.filename().string();
        // The sound is copied like the rest but is no module to load, so it stays out of the list.
        if (name.ends_with(".WAV")) continue;
        // Only .DLL files count as libraries here; .EXE and .WLL files are listed with library
        // false.
        installed.push_back({dos_path_of(place / source.filename()), name.ends_with(".DLL")});
    }
    return installed;
}

fs::path module_directory() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("VELM_MODULE_DIR"); dir != nullptr && *dir != '\0') return dir;
    return VELM_MODULE_DIR;
}

}  // namespace velm::desktop
