// The cubbyhole table: named directories, each with a file type and a
// preferred save-as type and extension. The records live in one shared
// block of global memory that is read-only between updates, so that a
// stray write into it faults at once; each operation that changes it
// makes it writable for the duration of the write.
#pragma once

#include "tables/file_types.h"
#include "win16/types.h"

namespace velmfile {

inline constexpr int kPathRoom = 256;  // 255 characters and the zero
inline constexpr int kCubbyholeRecords = 32;
// The add operation stops one short of the block's records.
inline constexpr int kMaxCubbyholes = 31;

// Save-as extensions of a cubbyhole besides an index into its file type's
// extensions.
inline constexpr short kDefaultExtension = -1;  // the save-as type's own
inline constexpr short kNoExtension = -2;

struct Cubbyhole {
    char name[kNameRoom];
    char path[kPathRoom];  // empty: kept, but not listed
    char save_as_converter[kNameRoom];
    short file_type;
    short save_as_extension;
};
static_assert(sizeof(Cubbyhole) == 324, "a cubbyhole keeps its record layout");
inline constexpr DWORD kCubbyholeBlockSize = sizeof(Cubbyhole) * kCubbyholeRecords;
static_assert(kCubbyholeBlockSize == 10368);

struct CubbyholeTable {
    HGLOBAL block = 0;
    const Cubbyhole* records = nullptr;        // the locked block, read-only between updates
    const Cubbyhole* records_copy = nullptr;   // the address kept a second time
    short count = 0;
};

// Allocates the zero-filled, shareable block, locks it, keeps its address
// twice and makes it read-only. False when it cannot be had (nothing is
// left taken).
bool allocate_cubbyholes(CubbyholeTable& table);
// Makes the block writable again, unlocks and frees it.
void free_cubbyholes(CubbyholeTable& table);
// Whether the table's address still leads into its block; an address that
// does not is put back from the second copy first. False when neither does.
bool cubbyholes_usable(CubbyholeTable& table);

const Cubbyhole* cubbyhole_at(const CubbyholeTable& table, int index);
// The index of the cubbyhole of that name (case ignored), or -1.
int find_cubbyhole(const CubbyholeTable& table, LPCSTR name);

// -1 when a cubbyhole of that name exists (case ignored) or 31 exist; else
// stores a new record at the end, names and converter cut to 31
// characters and the path to 255, and answers its index.
int add_cubbyhole(CubbyholeTable& table, LPCSTR name, LPCSTR path, LPCSTR converter, short file_type,
                  short save_as_extension);
// Overwrites the record at `index` with the same cuts, without the
// duplicate test; false for a bad index. The texts may come from the
// record itself.
bool change_cubbyhole(CubbyholeTable& table, LPCSTR name, LPCSTR path, LPCSTR converter, short file_type,
                      short save_as_extension, int index);
// 0 when there is no such cubbyhole; else the later records move down and 1.
int remove_cubbyhole(CubbyholeTable& table, int index);
// Makes `records` the whole table (at most 31 are taken).
void replace_cubbyholes(CubbyholeTable& table, const Cubbyhole* records, int count);
// The file type `type` is gone: its cubbyholes get file type 0, those of
// the later types follow their types down one place.
void remove_file_type_from_cubbyholes(CubbyholeTable& table, short type);
// Extension `extension` of file type `type` is gone: the cubbyholes of that
// type that saved with it save with the save-as type's own, those of the
// later extensions follow them down one place.
void remove_extension_from_cubbyholes(CubbyholeTable& table, short type, short extension);

}  // namespace velmfile
