// Writing VELMFILE.INI back at the last unload. The keys go into a new file
// beside the old one, in their order; only a complete new file takes the
// old one's place, so a full disk or a crash never loses the settings.
#include <cstring>

#include "dos_files.h"
#include "addin/settings.h"
#include "win16/kernel.h"

namespace velmfile {

namespace {

constexpr int kNumberRoom = 16;

class SettingsWriter {
public:
    explicit SettingsWriter(LPCSTR file) : file_(file) {}

    void text(LPCSTR section, LPCSTR key, LPCSTR value) {
        if (ok_ && !WritePrivateProfileString(section, key, value, file_)) ok_ = false;
    }
    void number(LPCSTR section, LPCSTR key, int value) {
        char digits[kNumberRoom];
        wsprintf(digits, "%d", value);
        text(section, key, digits);
    }
    // A key numbered from 1 ("CubbieName3").
    void numbered_text(LPCSTR section, LPCSTR stem, int n, LPCSTR value) {
        char key[kNumberRoom + kNameRoom];
        wsprintf(key, "%s%d", stem, n);
        text(section, key, value);
    }
    void numbered_number(LPCSTR section, LPCSTR stem, int n, int value) {
        char key[kNumberRoom + kNameRoom];
        wsprintf(key, "%s%d", stem, n);
        number(section, key, value);
    }
    bool ok() const { return ok_; }

private:
    LPCSTR file_;
    bool ok_ = true;
};

// A name that holds "]" cannot name a section of its own.
bool names_a_section(LPCSTR name) { return std::strchr(name, ']') == nullptr; }

void write_all(SettingsWriter& out, const FileManagerState& s) {
    const FileManagerSettings& settings = s.settings;
    out.text(kMainSection, "LastDir", settings.last_dir);
    out.text(kMainSection, "LastMoveDir", settings.last_move_dir);
    out.text(kMainSection, "LastCopyDir", settings.last_copy_dir);
    out.text(kMainSection, "Version", "6.0");
    if (s.cubbyholes.count > 0) {
        out.number(kCubbyholeSection, "NumCubbies", s.cubbyholes.count);
        for (int i = 0; i < s.cubbyholes.count; ++i) {
            const Cubbyhole& c = *cubbyhole_at(s.cubbyholes, i);
            out.numbered_text(kCubbyholeSection, "CubbieName", i + 1, c.name);
            out.numbered_text(kCubbyholeSection, "CubbiePath", i + 1, c.path);
            out.numbered_number(kCubbyholeSection, "CubbieFilter", i + 1, c.file_type);
            out.numbered_number(kCubbyholeSection, "CubbieSaveAsExtension", i + 1, c.save_as_extension);
            out.numbered_text(kCubbyholeSection, "CubbieSaveAsConverter", i + 1, c.save_as_converter);
        }
    }
    out.number(kMainSection, "ShowTitles", settings.show_titles);
    out.number(kMainSection, "AddFileNameWhenTitleLenLessThan", settings.title_threshold);
    out.number(kMainSection, "KeepItSimple", settings.keep_it_simple);
    if (s.file_types.count > 0) {
        out.number(kMainSection, "NumFilters", s.file_types.count);
        out.number(kMainSection, "CurrentFilter", settings.current_filter);
        for (int n = 1; n <= s.file_types.count; ++n) {
            const FileFilter& type = s.file_types.records[n - 1];
            out.numbered_text(kMainSection, "Filter", n, type.name);
            if (!names_a_section(type.name)) continue;
            out.number(type.name, "NumExtensions", type.extension_count);
            for (int m = 1; m <= type.extension_count; ++m)
                out.numbered_text(type.name, "Extension", m, type.extensions[m - 1]);
        }
    }
}

}  // namespace

bool save_settings(const FileManagerState& s) {
    LPCSTR file = s.settings_path;
    char replacement[kPathRoom];
    replacement_path(file, replacement, sizeof replacement);
    if (lstrcmpi(replacement, file) == 0) return false;
    // What an earlier, interrupted save left is no settings file.
    if (file_exists(replacement) && _unlink(replacement) != 0) return false;

    SettingsWriter out(replacement);
    write_all(out, s);
    if (!out.ok()) {
        _unlink(replacement);
        return false;
    }
    if (file_exists(file) && _unlink(file) != 0) {
        _unlink(replacement);
        return false;
    }
    // Should this fail, the next load takes the replacement that stands alone.
    return _rename(replacement, file) == 0;
}

}  // namespace velmfile
