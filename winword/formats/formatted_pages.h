// The formatted disk pages of a Word 6.0 document (FKPs) and the tables
// that find them (PLCFBTE): 512-byte pages of runs of text, each run with
// its character properties (CHPX) or the properties of the paragraph it
// ends (PAPX: a style index and a property list).
#pragma once

#include <cstdint>
#include <vector>

#include "byte_view.h"
#include "word_sprms.h"

namespace winword::formats {

inline constexpr std::size_t kPageSize = 512;

enum class PageKind { Character, Paragraph };

// A run of text between two file offsets, with its properties (empty for
// none): a CHPX's property list, or a PAPX's style index and list.
struct FormattedRun {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    Bytes properties;
};

// The runs of every page the table names, in order. Pages outside the
// data and runs that go backwards are passed over.
std::vector<FormattedRun> read_formatted_runs(Bytes data, Bytes table, PageKind kind);

// A run to write: its properties as the page stores them.
struct RunToWrite {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    Grpprl properties;  // CHPX: a property list; PAPX: style index then list
};

struct WrittenPages {
    std::vector<std::uint8_t> pages;  // whole pages, to be placed at `first_page`
    std::vector<std::uint8_t> table;  // the PLCFBTE
    std::uint16_t count = 0;
};

// Runs must be in order and touch; the pages are numbered from `first_page`.
WrittenPages build_formatted_pages(const std::vector<RunToWrite>& runs, PageKind kind, std::uint16_t first_page);

}  // namespace winword::formats
