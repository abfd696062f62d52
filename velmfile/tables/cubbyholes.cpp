/*
 * Keeps a counted array of fixed-size records in one global memory block and changes the records
 * through a scoped write window. A changing function builds a CubbyholeWrite, gives up when its
 * records() is null, and leaves the destructor to protect the block again on return. Lookups read
 * straight through the table's const pointer and open no window. The two functions at the end are
 * called by the file type table's removals, so that the indexes stored in the records stay in step
 * with that table.
 */
#include "tables/cubbyholes.h"

#include <algorithm>
#include <cstring>

#include "platform/memory.h"
#include "win16/kernel.h"

namespace velmfile {

namespace {

// The block made writable for one update, and read-only again afterwards.
// records() is null when the block could not be made writable.
class CubbyholeWrite {
public:
    // The block test comes first, so a table without a block never reaches protect(). writable_
    // remembers the outcome, and the destructor protects again only what was opened here.
    explicit CubbyholeWrite(CubbyholeTable& table)
        : table_(table), writable_(table.block != 0 && plat::memory::protect(table.block, false)) {}
    ~CubbyholeWrite() {
        if (writable_) plat::memory::protect(table_.block, true);
    }
    // A copy would protect the block at its own end, while the original might still be writing.
    CubbyholeWrite(const CubbyholeWrite&) = delete;
    CubbyholeWrite& operator=(const CubbyholeWrite&) = delete;

    // The table holds its records as const so that readers cannot write by accident; this is the
    // one place where the const is taken off.
    Cubbyhole* records() const { return writable_ ? const_cast<Cubbyhole*>(table_.records) : nullptr; }

private:
    CubbyholeTable& table_;
    bool writable_;
};

// Builds the record aside and assigns it last, because the texts may point into `record` itself.
// Starting from zeros also clears the bytes behind each text, and a null text is stored as an
// empty one.
void fill(Cubbyhole& record, LPCSTR name, LPCSTR path, LPCSTR converter, short file_type, short save_as_extension) {
    Cubbyhole filled{};
    lstrcpyn(filled.name, name ? name : "", sizeof filled.name);
    lstrcpyn(filled.path, path ? path : "", sizeof filled.path);
    lstrcpyn(filled.save_as_converter, converter ? converter : "", sizeof filled.save_as_converter);
    filled.file_type = file_type;
    filled.save_as_extension = save_as_extension;
    record = filled;
}

// Tests both ends of the array, since a first record inside the block does not prove that the last
// one is: record 31 starts at byte 31 * 324 = 10044.
bool leads_into_block(HGLOBAL block, const Cubbyhole* records) {
    return block != 0 && records != nullptr && GlobalSize(block) >= kCubbyholeBlockSize &&
           GlobalPtrHandle(records) == block && GlobalPtrHandle(records + kCubbyholeRecords - 1) == block;
}

}  // namespace

bool allocate_cubbyholes(CubbyholeTable& table) {
    // Drops whatever the table held without freeing it, so a table that still owns a block has to
    // go through free_cubbyholes first.
    table = CubbyholeTable{};
    const HGLOBAL block =
        plat::memory::allocate_on_pages(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, kCubbyholeBlockSize);
    if (!block) return false;
    const auto* records = static_cast<const Cubbyhole*>(GlobalLock(block));
    if (!records) {
        // The handle is not in the table yet, so free_cubbyholes could not find this block later.
        GlobalFree(block);
        return false;
    }
    table.block = block;
    table.records = records;
    table.records_copy = records;
    // Without the protection the table still works; it is only unguarded.
    plat::memory::protect(block, true);
    return true;
}

void free_cubbyholes(CubbyholeTable& table) {
    if (table.block) {
        plat::memory::protect(table.block, false);
        GlobalUnlock(table.block);
        GlobalFree(table.block);
    }
    table = CubbyholeTable{};
}

// The other functions use table.records as it stands, so a possibly damaged address has to be
// checked here before they run.
bool cubbyholes_usable(CubbyholeTable& table) {
    if (leads_into_block(table.block, table.records)) return true;
    if (!leads_into_block(table.block, table.records_copy)) return false;
    table.records = table.records_copy;
    return true;
}

const Cubbyhole* cubbyhole_at(const CubbyholeTable& table, int index) {
    return table.records && index >= 0 && index < table.count ? &table.records[index] : nullptr;
}

// A null name looks for an empty one. The first match wins, which matters because change_cubbyhole
// can create duplicates.
int find_cubbyhole(const CubbyholeTable& table, LPCSTR name) {
    for (int i = 0; i < table.count && table.records; ++i)
        if (lstrcmpi(table.records[i].name, name ? name : "") == 0) return i;
    return -1;
}

int add_cubbyhole(CubbyholeTable& table, LPCSTR name, LPCSTR path, LPCSTR converter, short file_type,
                  short save_as_extension) {
    char cut[kNameRoom];
    // Cut before the search: a 40-character name is stored as 31 characters, and comparing it
    // uncut would miss the record it duplicates.
    lstrcpyn(cut, name ? name : "", sizeof cut);
    if (table.count >= kMaxCubbyholes || find_cubbyhole(table, cut) >= 0) return -1;
    const CubbyholeWrite write(table);
    if (!write.records()) return -1;
    fill(write.records()[table.count], cut, path, converter, file_type, save_as_extension);
    return table.count++;
}

bool change_cubbyhole(CubbyholeTable& table, LPCSTR name, LPCSTR path, LPCSTR converter, short file_type,
                      short save_as_extension, int index) {
    if (!cubbyhole_at(table, index)) return false;
    const CubbyholeWrite write(table);
    if (!write.records()) return false;
    fill(write.records()[index], name, path, converter, file_type, save_as_extension);
    return true;
}

int remove_cubbyhole(CubbyholeTable& table, int index) {
    if (!cubbyhole_at(table, index)) return 0;
    const CubbyholeWrite write(table);
    if (!write.records()) return 0;
    Cubbyhole* records = write.records();
    // With 5 records and index 1, 5 - 1 - 1 = 3 records move from places 2 to 4 into 1 to 3, and
    // place 4 is cleared below. The ranges overlap, hence memmove.
    std::memmove(&records[index], &records[index + 1], sizeof(Cubbyhole) * static_cast<std::size_t>(table.count - index - 1));
    --table.count;
    std::memset(&records[table.count], 0, sizeof(Cubbyhole));
    return 1;
}

void replace_cubbyholes(CubbyholeTable& table, const Cubbyhole* records, int count) {
    const CubbyholeWrite write(table);
    if (!write.records()) return;
    const int taken = std::clamp(count, 0, kMaxCubbyholes);
    // The block is cleared before the copy, so `records` must not point into it. A count of 40 is
    // taken as 31, a negative one as 0, which leaves an empty table.
    std::memset(write.records(), 0, kCubbyholeBlockSize);
    if (taken > 0) std::memcpy(write.records(), records, sizeof(Cubbyhole) * static_cast<std::size_t>(taken));
    table.count = static_cast<short>(taken);
}

void remove_file_type_from_cubbyholes(CubbyholeTable& table, short type) {
    const CubbyholeWrite write(table);
    if (!write.records()) return;
    for (int i = 0; i < table.count; ++i) {
        short& file_type = write.records()[i].file_type;
        // With type 2 gone, 2 becomes 0, 3 becomes 2, and 1 stays.
        if (file_type == type) file_type = 0;
        else if (file_type > type) --file_type;
    }
}

void remove_extension_from_cubbyholes(CubbyholeTable& table, short type, short extension) {
    const CubbyholeWrite write(table);
    if (!write.records()) return;
    for (int i = 0; i < table.count; ++i) {
        Cubbyhole& c = write.records()[i];
        // kDefaultExtension and kNoExtension are negative and so lie below any index; this test
        // leaves them alone. With extension 3 gone, 3 becomes kDefaultExtension and 4 becomes 3.
        if (c.file_type != type || c.save_as_extension < extension) continue;
        if (c.save_as_extension == extension) c.save_as_extension = kDefaultExtension;
        else --c.save_as_extension;
    }
}

}  // namespace velmfile
