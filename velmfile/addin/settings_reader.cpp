// Reading VELMFILE.INI. The file is outside input: every count, index,
// length and path read from it is bounded to its field.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "addin/load_text.h"
#include "dos_files.h"
#include "addin/settings.h"
#include "addin/string_ids.h"
#include "win16/kernel.h"

namespace velmfile {

namespace {

constexpr char kWordSettings[] = "WINWORD6.INI";
constexpr char kWordSection[] = "Microsoft Word";
constexpr int kNumberRoom = 16;
// A default path loses its trailing backslash from this length on.
constexpr int kShortestTrimmedPath = 5;

// A signed decimal value ("-2"); `fallback` when the key is missing or holds no number.
int read_signed(LPCSTR section, LPCSTR key, int fallback, LPCSTR file) {
    // An empty default makes a missing key look like a text without digits, and strtol then leaves
    // end at the start: both give the fallback. "12abc" gives 12, and "99999" is held to 32767, so
    // that the result fits the 16-bit fields it ends up in.
    char text[kNumberRoom] = "";
    GetPrivateProfileString(section, key, "", text, sizeof text, file);
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text) return fallback;
    return static_cast<int>(std::clamp<long>(value, -32768, 32767));
}

// Does not check the room. The longest key made here, CubbieSaveAsExtension1024, takes 26 bytes
// with its zero, so kNameRoom must not fall below that.
void numbered_key(LPSTR key, LPCSTR stem, int number) { wsprintf(key, "%s%d", stem, number); }

// A replacement left standing alone is a complete save whose last step, the
// rename, did not happen: it becomes the settings file.
void recover_interrupted_save(LPCSTR settings_path) {
    char replacement[kPathRoom];
    replacement_path(settings_path, replacement, sizeof replacement);
    // Equal names mean that the path was too short to change or already ends in NEW. When the
    // settings file still exists it wins, as a replacement beside it may be incomplete.
    if (lstrcmpi(replacement, settings_path) == 0 || file_exists(settings_path) || !file_exists(replacement)) return;
    _rename(replacement, settings_path);
}

short bounded_save_as_extension(int value) {
    // The two special values are let through before the range test; any other value outside 0 to
    // kMaxExtensions - 1 becomes the default.
    if (value == kDefaultExtension || value == kNoExtension) return static_cast<short>(value);
    return value >= 0 && value < kMaxExtensions ? static_cast<short>(value) : kDefaultExtension;
}

void read_cubbyholes(CubbyholeTable& table, LPCSTR file) {
    const int count = read_signed(kCubbyholeSection, "NumCubbies", 0, file);
    // A missing, zero or negative count all lead to the defaults, so a user who removed every
    // cubbyhole gets the four back at the next first load.
    if (count <= 0) {
        create_default_cubbyholes(table);
        return;
    }
    // Without this bound a count of 32767 would mean five profile reads for each of that many
    // entries, most of them empty.
    const int entries = std::min(count, kMostCubbyholeEntries);
    for (int n = 1; n <= entries && table.count < kMaxCubbyholes; ++n) {
        char key[kNameRoom];
        char name[kNameRoom] = "";
        char path[kPathRoom] = "";
        char converter[kNameRoom] = "";
        numbered_key(key, "CubbieName", n);
        GetPrivateProfileString(kCubbyholeSection, key, "", name, sizeof name, file);
        numbered_key(key, "CubbiePath", n);
        GetPrivateProfileString(kCubbyholeSection, key, "", path, sizeof path, file);
        numbered_key(key, "CubbieFilter", n);
        // Just negative numbers are corrected here. Whether the type exists is not known until the
        // file types are read, so that test waits for bound_file_types_of_cubbyholes.
        const int file_type = std::max(read_signed(kCubbyholeSection, key, 0, file), 0);
        numbered_key(key, "CubbieSaveAsExtension", n);
        const short extension = bounded_save_as_extension(read_signed(kCubbyholeSection, key, kDefaultExtension, file));
        numbered_key(key, "CubbieSaveAsConverter", n);
        GetPrivateProfileString(kCubbyholeSection, key, LoadText(kTextFirstSaveAsType), converter, sizeof converter, file);
        add_cubbyhole(table, name, path, converter, static_cast<short>(file_type), extension);
    }
}

void write_all_files_type(LPCSTR file) {
    WritePrivateProfileString(kMainSection, "NumFilters", "1", file);
    WritePrivateProfileString(kMainSection, "Filter1", kAllFilesType, file);
    WritePrivateProfileString(kAllFilesType, "NumExtensions", "1", file);
    WritePrivateProfileString(kAllFilesType, "Extension1", kAnyExtension, file);
}

void read_file_types(FileManagerState& s, LPCSTR file) {
    // Exactly 0 writes the default type into the file, which the second read of NumFilters below
    // then finds. A negative count is left in the file, clamped to 0, and handled by the fallback
    // at the end.
    if (read_signed(kMainSection, "NumFilters", 0, file) == 0) write_all_files_type(file);
    clear_file_types(s.file_types);
    const int count = std::clamp(read_signed(kMainSection, "NumFilters", 0, file), 0, kFileTypeRecords);
    const int current = read_signed(kMainSection, "CurrentFilter", 0, file);
    for (int n = 1; n <= count; ++n) {
        FileFilter& type = s.file_types.records[n - 1];
        char key[kNameRoom];
        numbered_key(key, "Filter", n);
        GetPrivateProfileString(kMainSection, key, "", type.name, sizeof type.name, file);
        // The extensions of a type are in a section named after it: "Filter1=All Files" leads to
        // the section "All Files". The name therefore has to be read first.
        const int extensions = std::clamp(read_signed(type.name, "NumExtensions", 0, file), 0, kMaxExtensions);
        for (int m = 1; m <= extensions; ++m) {
            numbered_key(key, "Extension", m);
            // A missing key leaves an empty extension that still counts, so the positions match
            // the numbers in the file.
            GetPrivateProfileString(type.name, key, "", type.extensions[m - 1], kExtensionRoom, file);
        }
        type.extension_count = static_cast<short>(extensions);
    }
    s.file_types.count = static_cast<short>(count);
    // A file that could not be written or read still leaves the one type every list needs.
    if (s.file_types.count == 0) {
        add_file_type(s.file_types, kAllFilesType);
        add_extension(s.file_types, 0, kAnyExtension);
    }
    // Tested after the fallback type is added, so the index points to an existing entry. With
    // three types, 2 is kept, while 3 and -1 become 0.
    s.settings.current_filter = static_cast<WORD>(current >= 0 && current < s.file_types.count ? current : 0);
}

// File types named in the file that the table does not hold become type 0.
void bound_file_types_of_cubbyholes(CubbyholeTable& cubbyholes, const FileTypeTable& types) {
    // Runs over the default cubbyholes too, whose type 0 is left alone. With three types a
    // cubbyhole of type 5 is rewritten as type 0, its other fields unchanged.
    for (int i = 0; i < cubbyholes.count; ++i) {
        const Cubbyhole& c = *cubbyhole_at(cubbyholes, i);
        if (c.file_type >= 0 && c.file_type < types.count) continue;
        change_cubbyhole(cubbyholes, c.name, c.path, c.save_as_converter, 0, c.save_as_extension, i);
    }
}

}  // namespace

void replacement_path(LPCSTR settings_path, LPSTR path, int size) {
    lstrcpyn(path, settings_path, size);
    const int length = lstrlen(path);
    // Three characters replace three, so the length stays the same: VELMFILE.INI becomes
    // VELMFILE.NEW. A path of four characters or fewer is returned unchanged, and
    // recover_interrupted_save tests for that.
    if (length > 4 && size > length) lstrcpy(path + length - 3, "NEW");
}

void create_default_cubbyholes(CubbyholeTable& table) {
    struct Default {
        UINT name;
        const char* path_key;
        UINT converter;
    };
    constexpr Default kDefaults[] = {
        {kTextDocumentsCubbyhole, "DOC-PATH", kTextFirstSaveAsType},
        {kTextTemplatesCubbyhole, "USER-DOT-PATH", kTextFirstSaveAsType + 1},
        {kTextClipartCubbyhole, "PICTURE-PATH", kTextWordDocument},
        {kTextAutosaveCubbyhole, "AUTOSAVE-PATH", kTextFirstSaveAsType},
    };
    // The records are completed first and handed over in one call, which replaces the table's
    // contents instead of adding to them.
    Cubbyhole records[std::size(kDefaults)] = {};
    for (std::size_t i = 0; i < std::size(kDefaults); ++i) {
        Cubbyhole& record = records[i];
        lstrcpyn(record.name, LoadText(kDefaults[i].name), sizeof record.name);
        GetPrivateProfileString(kWordSection, kDefaults[i].path_key, "", record.path, sizeof record.path, kWordSettings);
        const int length = lstrlen(record.path);
        // "C:\A\" has five characters and becomes "C:\A", while "C:\" keeps its backslash, without
        // which it would mean the drive's current directory and not its root.
        if (length >= kShortestTrimmedPath && record.path[length - 1] == '\\') record.path[length - 1] = '\0';
        lstrcpyn(record.save_as_converter, LoadText(kDefaults[i].converter), sizeof record.save_as_converter);
        record.file_type = 0;
        record.save_as_extension = kDefaultExtension;
    }
    replace_cubbyholes(table, records, static_cast<int>(std::size(kDefaults)));
}

void read_settings(FileManagerState& s) {
    LPCSTR file = s.settings_path;
    // Has to come before the first read, or the defaults would be taken and the mark written below
    // would create a new settings file in the way of the finished replacement.
    recover_interrupted_save(file);
    FileManagerSettings& settings = s.settings;
    settings.title_threshold = static_cast<WORD>(
        std::clamp(read_signed(kMainSection, "AddFileNameWhenTitleLenLessThan", 8, file), 0, int{kMaxTitleThreshold}));
    settings.show_titles = read_signed(kMainSection, "ShowTitles", 0, file) != 0 ? 1 : 0;
    settings.keep_it_simple = read_signed(kMainSection, "KeepItSimple", 0, file) != 0 ? 1 : 0;

    char current[kPathRoom] = "";
    // The current directory is the default for LastDir; if it cannot be had, the default is empty.
    if (!_getcwd(current, sizeof current)) current[0] = '\0';
    GetPrivateProfileString(kMainSection, "LastDir", current, settings.last_dir, sizeof settings.last_dir, file);

    s.menus_to_add = read_signed(kMainSection, "MenusAdded", 0, file) == 0;
    // The mark is written before the menu items exist; open_addin deletes it again if the load
    // that started the state fails.
    if (s.menus_to_add) WritePrivateProfileString(kMainSection, "MenusAdded", "1", file);

    // LastDir is the fallback for both of these, so it has to be read before them.
    GetPrivateProfileString(kMainSection, "LastMoveDir", settings.last_dir, settings.last_move_dir,
                            sizeof settings.last_move_dir, file);
    GetPrivateProfileString(kMainSection, "LastCopyDir", settings.last_dir, settings.last_copy_dir,
                            sizeof settings.last_copy_dir, file);

    read_cubbyholes(s.cubbyholes, file);
    read_file_types(s, file);
    // Needs both tables, so it comes last: the cubbyholes were read before it was known how many
    // types there are.
    bound_file_types_of_cubbyholes(s.cubbyholes, s.file_types);
}

}  // namespace velmfile
