// _dos_findfirst and _dos_findnext, and the platform's wider search that
// lists names longer than 8.3 too. A search lists its directory when it
// starts; the entries still to come wait in a table of searches, whose
// number the search keeps in the record's reserved bytes. DOS has no call
// that ends a search, so the oldest of too many unfinished ones is dropped.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <system_error>
#include <vector>

#include "attributes.h"
#include "dos_path.h"
#include "dos_time.h"
#include "file_replacement.h"
#include "file_table.h"
#include "host_errors.h"
#include "win16/kernel/files.h"

namespace plat::dos {
namespace {

constexpr std::size_t kMaxSearches = 64;
constexpr char kSearchMark[4] = {'V', 'F', 'N', 'D'};
constexpr WORD kSelectiveBits = _A_HIDDEN | _A_SYSTEM | _A_SUBDIR;

struct FoundEntry {
    std::string name;  // upper case
    BYTE attributes = 0;
    DosStamp stamp;
    DWORD size = 0;
};

struct Search {
    std::vector<FoundEntry> entries;
    std::size_t next = 0;
};

class SearchTable {
public:
    DWORD add(Search search) {
        if (searches_.size() >= kMaxSearches) searches_.erase(searches_.begin());
        const DWORD id = ++last_id_;
        searches_.emplace(id, std::move(search));
        return id;
    }
    Search* find(DWORD id) {
        auto it = searches_.find(id);
        return it == searches_.end() ? nullptr : &it->second;
    }
    void remove(DWORD id) { searches_.erase(id); }
    void clear() { searches_.clear(); }

private:
    std::map<DWORD, Search> searches_;  // by id, so the oldest comes first
    DWORD last_id_ = 0;
};

SearchTable& searches() {
    static SearchTable table;
    at_system_shut_down(&table, [] { table.clear(); });
    return table;
}

// Which names a search lists: those that fit 8.3, or every valid name
// that fits the record's name field.
enum class Names { Short, Whole };

template <class Record>
void store_search_id(Record& found, DWORD id) {
    std::memset(found.reserved, 0, sizeof found.reserved);
    std::memcpy(found.reserved, kSearchMark, sizeof kSearchMark);
    std::memcpy(found.reserved + sizeof kSearchMark, &id, sizeof id);
}

template <class Record>
DWORD search_id(const Record& found) {
    if (std::memcmp(found.reserved, kSearchMark, sizeof kSearchMark) != 0) return 0;
    DWORD id = 0;
    std::memcpy(&id, found.reserved + sizeof kSearchMark, sizeof id);
    return id;
}

template <class Record>
void fill(Record& found, const FoundEntry& entry) {
    found.attrib = entry.attributes;
    found.wr_time = entry.stamp.time;
    found.wr_date = entry.stamp.date;
    found.size = entry.size;
    std::memset(found.name, 0, sizeof found.name);
    std::memcpy(found.name, entry.name.data(), std::min(entry.name.size(), sizeof found.name - 1));
}

std::optional<FoundEntry> describe(const std::filesystem::path& host, std::string name) {
    struct stat status {};
    if (::stat(host.c_str(), &status) != 0) return std::nullopt;
    WORD error = 0;
    auto attributes = read_attributes(host, error);
    if (!attributes) return std::nullopt;
    FoundEntry entry;
    entry.name = std::move(name);
    entry.attributes = static_cast<BYTE>(*attributes);
    entry.stamp = dos_stamp_of(status.st_mtime);
    entry.size = S_ISDIR(status.st_mode) ? 0 : static_cast<DWORD>(std::min<off_t>(status.st_size, 0xFFFFFFFF));
    return entry;
}

// A pattern that any name matches ("*", "*.*", "????????.???").
bool matches_everything(std::string_view pattern) {
    return std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '*' || c == '?' || c == '.'; }) &&
           !pattern.empty() && pattern.front() != '.';
}

// Where host names differ only in case, path look-up of the DOS name
// takes the upper-case spelling, then the lower-case one, then the first.
std::pair<int, std::string_view> look_up_order(std::string_view host_name, const std::string& dos_name) {
    const int rank = host_name == dos_name ? 0 : host_name == lower(dos_name) ? 1 : 2;
    return {rank, host_name};
}

// The entries of `directory` that match, one per DOS name, in name order,
// each the host entry that path look-up takes.
std::vector<FoundEntry> list_directory(const std::filesystem::path& directory, const std::filesystem::path& root,
                                       std::string_view pattern, Names names, std::size_t name_room) {
    std::map<std::string, std::string> spellings;  // DOS name -> host name
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::string host_name = it->path().filename().string();
        const bool listed = names == Names::Short ? short_name(host_name)
                                                  : valid_name(host_name) && host_name.size() < name_room;
        if (!listed || !matches_pattern(host_name, pattern) || is_unfinished_write_name(host_name)) continue;
        std::string dos_name = upper(host_name);
        auto [slot, added] = spellings.emplace(dos_name, host_name);
        if (!added && look_up_order(host_name, dos_name) < look_up_order(slot->second, dos_name))
            slot->second = host_name;
    }
    std::vector<FoundEntry> entries;
    for (auto& [dos_name, host_name] : spellings) {
        const std::filesystem::path host = directory / host_name;
        if (!link_stays_inside(host, root)) continue;
        if (auto entry = describe(host, dos_name)) entries.push_back(std::move(*entry));
    }
    return entries;
}

template <class Record>
UINT start_search(LPCSTR path, UINT attributes, Record& found, Names names) {
    // A record that held an unfinished search gives that search up.
    if (const DWORD earlier = search_id(found); earlier != 0) searches().remove(earlier);
    store_search_id(found, 0);
    WORD error = 0;
    auto parsed = parse_path(path != nullptr ? path : "", Wildcards::Allowed, error);
    if (!parsed) return fail_with(error);
    // No volume labels are kept, and the root itself is no entry.
    if (attributes == _A_VOLID || parsed->is_root()) return fail_with(ERROR_NO_MORE_FILES);
    const std::string pattern(parsed->name());
    const DosPath directory = parsed->parent();
    auto host = host_path_of(directory, error);
    if (!host) return fail_with(error);
    struct stat status {};
    if (::stat(host->c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return fail_with(ERROR_PATH_NOT_FOUND);
    const Drive* drive = drives().find(directory.drive);
    const std::filesystem::path root = canonical_or_empty(drive->host);

    Search search;
    if (!directory.is_root() && (attributes & _A_SUBDIR) != 0 && matches_everything(pattern)) {
        if (auto self = describe(*host, ".")) search.entries.push_back(std::move(*self));
        if (auto parent = describe(host->parent_path(), "..")) search.entries.push_back(std::move(*parent));
    }
    for (FoundEntry& entry : list_directory(*host, root, pattern, names, sizeof found.name)) {
        if ((entry.attributes & kSelectiveBits & ~attributes) == 0) search.entries.push_back(std::move(entry));
    }
    if (search.entries.empty()) return fail_with(ERROR_NO_MORE_FILES);

    fill(found, search.entries.front());
    search.next = 1;
    if (search.next < search.entries.size())
        store_search_id(found, searches().add(std::move(search)));
    else
        store_search_id(found, 0);
    return 0;
}

template <class Record>
UINT continue_search(Record& found) {
    const DWORD id = search_id(found);
    Search* search = id != 0 ? searches().find(id) : nullptr;
    if (search == nullptr || search->next >= search->entries.size()) {
        if (id != 0) searches().remove(id);
        return fail_with(ERROR_NO_MORE_FILES);
    }
    fill(found, search->entries[search->next++]);
    if (search->next >= search->entries.size()) {
        searches().remove(id);
        store_search_id(found, 0);
    }
    return 0;
}

}  // namespace
}  // namespace plat::dos

UINT _dos_findfirst(LPCSTR path, UINT attributes, find_t* found) {
    if (found == nullptr) return plat::dos::fail_with(ERROR_INVALID_PARAMETER);
    return plat::dos::start_search(path, attributes, *found, plat::dos::Names::Short);
}

UINT _dos_findnext(find_t* found) {
    if (found == nullptr) return plat::dos::fail_with(ERROR_INVALID_PARAMETER);
    return plat::dos::continue_search(*found);
}

UINT plat::dos::find_first_long(LPCSTR path, UINT attributes, long_find_t* found) {
    if (found == nullptr) return fail_with(ERROR_INVALID_PARAMETER);
    return start_search(path, attributes, *found, Names::Whole);
}

UINT plat::dos::find_next_long(long_find_t* found) {
    if (found == nullptr) return fail_with(ERROR_INVALID_PARAMETER);
    return continue_search(*found);
}
