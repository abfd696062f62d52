/*
 * Builds a compound file in memory whose directory entries all start at the same chain of data
 * sectors, so the claimed size grows with each stream while the data does not. The file is a
 * header followed by FAT, directory and data sectors, numbered from 0 after the header. The sector
 * counts are settled first, because the header, the table and the entries all depend on them.
 */
#include "testing/shared_sector_file.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace velm::testing {

namespace {

constexpr std::uint32_t kSectorBytes = 512;
constexpr std::uint32_t kEntriesPerFatSector = kSectorBytes / 4;
constexpr std::uint32_t kEntryBytes = 128;
constexpr std::uint32_t kEntriesPerDirectorySector = kSectorBytes / kEntryBytes;
// No further FAT list is written, so these slots limit the file to 109 * 128 = 13952 sectors.
constexpr std::uint32_t kHeaderFatSlots = 109;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::uint32_t kMiniStreamCutoff = 4096;

void put16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Rounds up: 5 entries at 4 per sector take 2 sectors.
std::uint32_t sectors_for(std::uint32_t items, std::uint32_t per_sector) { return (items + per_sector - 1) / per_sector; }

void put_entry(std::string& sector_bytes, std::size_t at, const std::string& name, std::uint8_t type,
               std::uint32_t right, std::uint32_t child, std::uint32_t start, std::uint32_t size) {
    for (std::size_t i = 0; i < name.size(); ++i) put16(sector_bytes, at + 2 * i, static_cast<unsigned char>(name[i]));
    // The length is in bytes and includes the terminating zero, so "S0001" gives 12.
    put16(sector_bytes, at + 64, static_cast<std::uint16_t>((name.size() + 1) * 2));
    sector_bytes[at + 66] = static_cast<char>(type);
    sector_bytes[at + 67] = 1;  // black
    // No entry has a left sibling; the streams hang together through their right links alone.
    put32(sector_bytes, at + 68, kNoEntry);
    put32(sector_bytes, at + 72, right);
    put32(sector_bytes, at + 76, child);
    put32(sector_bytes, at + 116, start);
    put32(sector_bytes, at + 120, size);
}

}  // namespace

std::string shared_sector_file(int streams, int data_sectors) {
    const auto stream_count = static_cast<std::uint32_t>(streams);
    const auto data = static_cast<std::uint32_t>(data_sectors);
    const std::uint32_t directory = sectors_for(stream_count + 1, kEntriesPerDirectorySector);
    // The FAT also describes its own sectors, so it grows until it covers them. For 4 streams and
    // 200 data sectors the directory takes 2; one FAT sector holds 128 entries, fewer than 203,
    // while two hold 256, enough for 204.
    std::uint32_t fat = 1;
    while (fat * kEntriesPerFatSector < fat + directory + data) ++fat;
    const std::uint32_t total = fat + directory + data;
    const std::uint32_t first_directory = fat;
    const std::uint32_t first_data = fat + directory;

    std::string file((1 + total) * kSectorBytes, '\0');
    const std::string signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    file.replace(0, signature.size(), signature);
    put16(file, 24, 0x003E);  // minor version
    put16(file, 26, 0x0003);  // major version: 512-byte sectors
    put16(file, 28, 0xFFFE);  // little-endian
    put16(file, 30, 9);       // sector shift
    put16(file, 32, 6);       // mini-sector shift
    put32(file, 44, fat);
    put32(file, 48, first_directory);
    put32(file, 56, kMiniStreamCutoff);
    put32(file, 60, kEndOfChain);  // no mini FAT
    put32(file, 68, kEndOfChain);  // no further FAT list
    // The FAT comes first in the file, so a slot's number is also its sector's number.
    for (std::uint32_t slot = 0; slot < kHeaderFatSlots; ++slot) put32(file, 76 + 4 * slot, slot < fat ? slot : kFreeSector);

    // The header takes the first 512 bytes, so sector 0 starts at 512.
    auto sector_at = [](std::uint32_t sector) { return static_cast<std::size_t>(sector + 1) * kSectorBytes; };
    std::vector<std::uint32_t> table(fat * kEntriesPerFatSector, kFreeSector);
    for (std::uint32_t s = 0; s < fat; ++s) table[s] = kFatSector;
    // In the example above sector 2 leads to 3, which ends the directory chain; the data chain
    // runs from 4 to 203.
    for (std::uint32_t s = first_directory; s < first_data; ++s) table[s] = s + 1 < first_data ? s + 1 : kEndOfChain;
    for (std::uint32_t s = first_data; s < total; ++s) table[s] = s + 1 < total ? s + 1 : kEndOfChain;
    // Entry 130 goes to FAT sector 1 at byte 8.
    for (std::uint32_t i = 0; i < table.size(); ++i) put32(file, sector_at(i / kEntriesPerFatSector) + 4 * (i % kEntriesPerFatSector), table[i]);

    std::string entries(directory * kSectorBytes, '\0');
    // Unused entries of the last sector need these links too, because a zero would point at entry
    // 0, the root.
    for (std::uint32_t e = 0; e < directory * kEntriesPerDirectorySector; ++e) {
        put32(entries, e * kEntryBytes + 68, kNoEntry);
        put32(entries, e * kEntryBytes + 72, kNoEntry);
        put32(entries, e * kEntryBytes + 76, kNoEntry);
    }
    put_entry(entries, 0, "Root Entry", 5, kNoEntry, stream_count > 0 ? 1 : kNoEntry, kEndOfChain, 0);
    // Entry 0 is the root, so stream i is entry i and links to i + 1 until the last.
    for (std::uint32_t i = 1; i <= stream_count; ++i) {
        char name[8];
        // The remainder keeps the number to four digits, so names repeat after 10000 streams.
        std::snprintf(name, sizeof name, "S%04u", i % 10000);
        // A size below the 4096-byte cutoff would belong to the mini stream, which this file does
        // not have, so data_sectors should be at least 8.
        put_entry(entries, i * kEntryBytes, name, 2, i < stream_count ? i + 1 : kNoEntry, kNoEntry, first_data,
                  data * kSectorBytes);
    }
    file.replace(sector_at(first_directory), entries.size(), entries);
    return file;
}

}  // namespace velm::testing
