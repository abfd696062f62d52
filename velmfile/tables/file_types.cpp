/*
 * Edits an in-memory array of named types, each with its own small array of extensions, and keeps
 * both dense: the used entries come first and their count bounds every index. Adding and renaming
 * cut the text to its stored length, look for a duplicate and only then write. Removing has the
 * cubbyhole table adjust the indexes it stores, closes the gap and clears the freed last entry.
 */
#include "tables/file_types.h"

#include <cstring>

#include "tables/cubbyholes.h"
#include "win16/kernel.h"

namespace velmfile {

namespace {

FileFilter* record_at(FileTypeTable& table, int index) {
    return index >= 0 && index < table.count ? &table.records[index] : nullptr;
}

// `except` lets a rename skip its own record, so that changing just the case of a name is not
// refused as a duplicate. Adding passes -1, which matches no index.
int find_type(const FileTypeTable& table, LPCSTR name, int except) {
    for (int i = 0; i < table.count; ++i)
        if (i != except && lstrcmpi(table.records[i].name, name) == 0) return i;
    return -1;
}

int find_extension(const FileFilter& type, LPCSTR extension, int except) {
    for (int i = 0; i < type.extension_count; ++i)
        if (i != except && lstrcmpi(type.extensions[i], extension) == 0) return i;
    return -1;
}

}  // namespace

void clear_file_types(FileTypeTable& table) { std::memset(&table, 0, sizeof table); }

const FileFilter* file_type_at(const FileTypeTable& table, int index) {
    return index >= 0 && index < table.count ? &table.records[index] : nullptr;
}

int add_file_type(FileTypeTable& table, LPCSTR name) {
    if (table.count + 1 >= kFileTypeRecords) return -1;
    char cut[kNameRoom];
    lstrcpyn(cut, name ? name : "", sizeof cut);
    if (find_type(table, cut, -1) >= 0) return -2;
    FileFilter& added = table.records[table.count];
    std::memset(&added, 0, sizeof added);
    // `cut` has the size of the stored name, so the unbounded copy fits.
    lstrcpy(added.name, cut);
    // Answers the count, so the new type's index is one less; add_cubbyhole answers the index
    // itself.
    return ++table.count;
}

int rename_file_type(FileTypeTable& table, int index, LPCSTR name) {
    FileFilter* type = record_at(table, index);
    if (!type) return 0;
    char cut[kNameRoom];
    lstrcpyn(cut, name ? name : "", sizeof cut);
    if (find_type(table, cut, index) >= 0) return 0;
    lstrcpy(type->name, cut);
    return 1;
}

int remove_file_type(FileTypeTable& table, CubbyholeTable& cubbyholes, int index) {
    if (!record_at(table, index)) return 0;
    // The index has to be checked before this, or cubbyholes would be renumbered although no type
    // goes.
    remove_file_type_from_cubbyholes(cubbyholes, static_cast<short>(index));
    // With 4 types and index 1, records 2 and 3 move to 1 and 2, and record 3 is cleared.
    std::memmove(&table.records[index], &table.records[index + 1],
                 sizeof(FileFilter) * static_cast<std::size_t>(table.count - index - 1));
    --table.count;
    std::memset(&table.records[table.count], 0, sizeof(FileFilter));
    return 1;
}

int add_extension(FileTypeTable& table, int type, LPCSTR extension) {
    FileFilter* record = record_at(table, type);
    if (!record) return 0;
    if (record->extension_count >= kMaxExtensions) return -1;
    char cut[kExtensionRoom];
    lstrcpyn(cut, extension ? extension : "", sizeof cut);
    // The cut text is compared: "HTML" becomes "HTM" and is refused when "htm" is there.
    if (find_extension(*record, cut, -1) >= 0) return -2;
    lstrcpy(record->extensions[record->extension_count], cut);
    return ++record->extension_count;
}

int rename_extension(FileTypeTable& table, int type, int index, LPCSTR extension) {
    FileFilter* record = record_at(table, type);
    if (!record || index < 0 || index >= record->extension_count) return 0;
    char cut[kExtensionRoom];
    lstrcpyn(cut, extension ? extension : "", sizeof cut);
    if (find_extension(*record, cut, index) >= 0) return 0;
    lstrcpy(record->extensions[index], cut);
    return 1;
}

int remove_extension(FileTypeTable& table, CubbyholeTable& cubbyholes, int type, int index) {
    FileFilter* record = record_at(table, type);
    if (!record || index < 0 || index >= record->extension_count) return 0;
    remove_extension_from_cubbyholes(cubbyholes, static_cast<short>(type), static_cast<short>(index));
    // Removing the last extension moves 0 bytes; the memset below then clears its slot.
    std::memmove(record->extensions[index], record->extensions[index + 1],
                 kExtensionRoom * static_cast<std::size_t>(record->extension_count - index - 1));
    --record->extension_count;
    std::memset(record->extensions[record->extension_count], 0, kExtensionRoom);
    return 1;
}

}  // namespace velmfile
