// The file type table: named file types, each with up to 12 extensions,
// in the order the user defined them. Indexes count from 0.
#pragma once

#include "win16/types.h"

namespace velmfile {

struct CubbyholeTable;

inline constexpr int kNameRoom = 32;          // 31 characters and the zero
inline constexpr int kExtensionRoom = 4;      // 3 characters and the zero
inline constexpr int kMaxExtensions = 12;
inline constexpr int kFileTypeRecords = 32;
// The add operation stops one short of the table's records.
inline constexpr int kMaxAddedFileTypes = 31;
// "*" as an extension stands for every extension.
inline constexpr char kAnyExtension[] = "*";

struct FileFilter {
    char name[kNameRoom];
    short extension_count;
    char extensions[kMaxExtensions][kExtensionRoom];
};
static_assert(sizeof(FileFilter) == 82, "a file type keeps its record layout");

struct FileTypeTable {
    FileFilter records[kFileTypeRecords];
    short count;
};

void clear_file_types(FileTypeTable& table);
// The record of a type; null for an index outside the table's count.
const FileFilter* file_type_at(const FileTypeTable& table, int index);

// -1 when the table holds 31 types, -2 when a type of that name exists
// (case ignored); else the type is appended without extensions and the new
// count returned. The name is cut to 31 characters.
int add_file_type(FileTypeTable& table, LPCSTR name);
// 0 when another type has that name (case ignored) or the index is bad;
// else 1.
int rename_file_type(FileTypeTable& table, int index, LPCSTR name);
// 0 when there is no such type; else cubbyholes of that type get type 0,
// the later types move down (their cubbyholes with them), the freed record
// is cleared, and 1.
int remove_file_type(FileTypeTable& table, CubbyholeTable& cubbyholes, int index);

// -1 when the type has 12 extensions, -2 when it has this one (case
// ignored), 0 for a bad type; else appends it (cut to 3 characters) and
// answers the new count.
int add_extension(FileTypeTable& table, int type, LPCSTR extension);
// 0 when another extension of the type equals it (case ignored) or an
// index is bad; else 1.
int rename_extension(FileTypeTable& table, int type, int index, LPCSTR extension);
// 0 when there is no such type or extension; else the later extensions
// move down (the cubbyholes that save with them follow), the freed slot is
// cleared, and 1.
int remove_extension(FileTypeTable& table, CubbyholeTable& cubbyholes, int type, int index);

}  // namespace velmfile
