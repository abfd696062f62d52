/*
 * Reads and builds the 512-byte pages that hold runs of text with their properties, and the table
 * that finds those pages. A page fills from both ends: run offsets and entries grow up from the
 * start, property lists grow down from the end, and the last byte holds the run count. Both
 * directions share entry_size and the same page arithmetic, so a change to the layout has to be
 * made in the reader and the writer together.
 */
#include "formatted_pages.h"

namespace winword::formats {

namespace {

constexpr std::size_t kFcSize = 4;
constexpr std::size_t kPageNumberSize = 2;  // Word 6.0 page numbers
constexpr std::size_t kParagraphEntry = 7;  // an offset byte and a 6-byte height record
constexpr std::size_t kCountAt = kPageSize - 1;

// An entry's first byte says where the run's properties lie, and the readers and writers here use
// that byte alone.
std::size_t entry_size(PageKind kind) { return kind == PageKind::Character ? 1 : kParagraphEntry; }

void put_u32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void append_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The stored form of a run's properties: a size byte (bytes for a CHPX,
// words for a PAPX) and the bytes, a PAPX padded to whole words.
Grpprl stored_form(const Grpprl& properties, PageKind kind) {
    Grpprl stored;
    if (kind == PageKind::Character) {
        stored.push_back(static_cast<std::uint8_t>(properties.size()));
        stored.insert(stored.end(), properties.begin(), properties.end());
    } else {
        // Rounds up to whole words: 5 bytes of properties give 3 words, stored as a size byte of 3
        // and 6 bytes, the last one zero.
        const std::size_t words = (properties.size() + 1) / 2;
        stored.push_back(static_cast<std::uint8_t>(words));
        stored.insert(stored.end(), properties.begin(), properties.end());
        stored.resize(1 + 2 * words, 0);
    }
    return stored;
}

}  // namespace

std::vector<FormattedRun> read_formatted_runs(Bytes data, Bytes table, PageKind kind) {
    std::vector<FormattedRun> runs;
    if (table.size() < kFcSize) return runs;
    // The table is n + 1 offsets of 4 bytes, then n page numbers of 2. With 16 bytes n is (16 - 4)
    // / 6 = 2, and the page numbers start at byte 12.
    const std::size_t pages = (table.size() - kFcSize) / (kFcSize + kPageNumberSize);
    for (std::size_t p = 0; p < pages; ++p) {
        const std::size_t page_number = *read_u16(table, (pages + 1) * kFcSize + p * kPageNumberSize);
        if (!fits(data, page_number * kPageSize, kPageSize)) continue;
        Bytes page = data.subspan(page_number * kPageSize, kPageSize);
        const std::size_t count = page[kCountAt];
        const std::size_t entries_at = (count + 1) * kFcSize;
        // Offsets and entries must end before the count byte, which also makes the unchecked reads
        // below fit. At most 101 character runs or 46 paragraph runs pass.
        if (entries_at + count * entry_size(kind) > kCountAt) continue;
        for (std::size_t r = 0; r < count; ++r) {
            FormattedRun run{*read_u32(page, r * kFcSize), *read_u32(page, (r + 1) * kFcSize), {}};
            if (run.end < run.start) continue;
            // The byte counts words from the start of the page, so 253 means byte 506. Zero means
            // the run has no properties.
            const std::size_t offset = 2u * page[entries_at + r * entry_size(kind)];
            if (offset != 0 && offset < kCountAt) {
                const std::size_t size = kind == PageKind::Character ? page[offset] : 2u * page[offset];
                // Properties that would reach the count byte are left out, but the run itself is
                // kept.
                if (fits(page.first(kCountAt), offset + 1, size)) run.properties = page.subspan(offset + 1, size);
            }
            runs.push_back(run);
        }
    }
    return runs;
}

WrittenPages build_formatted_pages(const std::vector<RunToWrite>& runs, PageKind kind, std::uint16_t first_page) {
    WrittenPages written;
    std::vector<std::uint32_t> page_starts;
    std::size_t next = 0;
    while (next < runs.size()) {
        std::vector<std::uint8_t> page(kPageSize, 0);
        std::size_t count = 0;
        std::size_t free_end = kCountAt;  // properties are stored down from here
        std::vector<std::uint8_t> offsets;
        // Take runs while their offsets, entries and properties fit.
        while (next + count < runs.size()) {
            const Grpprl stored = runs[next + count].properties.empty() && kind == PageKind::Character
                                      ? Grpprl{}
                                      : stored_form(runs[next + count].properties, kind);
            std::size_t store_at = free_end;
            // Rounded down to an even place, because the entry stores half of it: 4 bytes below
            // 511 go to 506, not 507.
            if (!stored.empty()) store_at = (free_end - stored.size()) & ~std::size_t{1};
            // The size of offsets and entries with this run added: count + 1 runs need count + 2
            // offsets.
            const std::size_t head = (count + 2) * kFcSize + (count + 1) * entry_size(kind);
            if (stored.size() > free_end || head > store_at) break;
            if (!stored.empty()) {
                std::copy(stored.begin(), stored.end(), page.begin() + static_cast<std::ptrdiff_t>(store_at));
                free_end = store_at;
            }
            offsets.push_back(stored.empty() ? 0 : static_cast<std::uint8_t>(store_at / 2));
            ++count;
        }
        if (count == 0) break;  // a run too large for a page; cannot happen with the lists written
        for (std::size_t r = 0; r < count; ++r) put_u32(&page[r * kFcSize], runs[next + r].start);
        // Each run's end is stored as the next one's start, so just the last end needs a place of
        // its own.
        put_u32(&page[count * kFcSize], runs[next + count - 1].end);
        const std::size_t entries_at = (count + 1) * kFcSize;
        for (std::size_t r = 0; r < count; ++r) page[entries_at + r * entry_size(kind)] = offsets[r];
        page[kCountAt] = static_cast<std::uint8_t>(count);
        page_starts.push_back(runs[next].start);
        written.pages.insert(written.pages.end(), page.begin(), page.end());
        next += count;
    }
    written.count = static_cast<std::uint16_t>(page_starts.size());
    for (std::uint32_t start : page_starts) append_u32(written.table, start);
    append_u32(written.table, runs.empty() ? 0 : runs.back().end);
    for (std::uint16_t p = 0; p < written.count; ++p) {
        written.table.push_back(static_cast<std::uint8_t>(first_page + p));
        written.table.push_back(static_cast<std::uint8_t>((first_page + p) >> 8));
    }
    return written;
}

}  // namespace winword::formats
