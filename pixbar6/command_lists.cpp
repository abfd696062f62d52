/*
 * Builds two lists in global memory, whose handles are kept in the add-in state: the built-in
 * commands, and a full list of macros, built-ins, fonts, styles and AutoText entries.
 * build_builtin_list should run before build_command_list, which copies the built-ins and takes
 * their number from the state. Word is asked for the built-in names when no cache file can be
 * opened, and the result is then written to the cache if there is a path for it. A list already
 * built is left alone until its free function clears the handle.
 */
#include "command_lists.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "addin_state.h"
#include "settings.h"
#include "win16/win16.h"
#include "word_calls.h"

namespace pixbar6 {

namespace {

// The sizes Word gives of its command list: the macros the list takes (A),
// the entries before them (B) and the whole list with the built-ins (T).
struct CommandCounts {
    short macros;
    short before;
    short built_ins;
};

CommandCounts command_counts() {
    const short macros = command_count({0, 0, 1});
    const short before = command_count({});
    const short whole = command_count({0, 1});
    // The built-ins are what remains of the whole: with T = 500, B = 20 and A = 30 there are 450.
    // A negative remainder becomes 0.
    return {macros, before, static_cast<short>(std::max(0, whole - before - macros))};
}

void cache_path(char* path, int size) { path_beside(state().help_path, "DAT", "PIXBAR6.DAT", path, size); }

bool has_cache_path() { return lstrlen(state().help_path) >= 4; }

void fill(CommandEntry& entry, WORD type, const std::string& name) {
    entry.type = type;
    lstrcpyn(entry.name, name.c_str(), sizeof entry.name);
}

// A block of `entries` + 1 zero-filled entries, locked while this lives.
class EntryBlock {
public:
    explicit EntryBlock(int entries)
        : block_(GlobalAlloc(GHND, static_cast<DWORD>(entries + 1) * sizeof(CommandEntry))),
          entries_(block_ != 0 ? static_cast<CommandEntry*>(GlobalLock(block_)) : nullptr) {}
    EntryBlock(const EntryBlock&) = delete;
    EntryBlock& operator=(const EntryBlock&) = delete;
    ~EntryBlock() {
        if (entries_ != nullptr) GlobalUnlock(block_);
        if (block_ != 0) GlobalFree(block_);
    }
    CommandEntry* entries() const { return entries_; }
    // Hands the block over, unlocked.
    HGLOBAL release() {
        // May be called only after entries() was found not null. Clearing both members keeps the
        // destructor from unlocking or freeing what the caller now owns.
        GlobalUnlock(block_);
        entries_ = nullptr;
        return std::exchange(block_, 0);
    }

private:
    HGLOBAL block_;
    CommandEntry* entries_;
};

// The cached entries read back into `entries`, at most `room` of them; a
// short file gives fewer, and nothing but whole built-in commands with
// their zero is taken. -1 when there is no cache file.
int read_cache(CommandEntry* entries, int room) {
    char path[kPathRoom] = "";
    cache_path(path, sizeof path);
    const HFILE file = _lopen(path, READ);
    if (file == HFILE_ERROR) return -1;
    std::vector<CommandEntry> read(static_cast<std::size_t>(room));
    const LONG bytes = room > 0 ? _hread(file, read.data(), static_cast<LONG>(read.size() * sizeof(CommandEntry))) : 0;
    _lclose(file);
    int kept = 0;
    // A failed read counts as no bytes, and the division drops an entry cut off at the end of the
    // file.
    for (int i = 0; i < std::max<LONG>(0, bytes) / static_cast<LONG>(sizeof(CommandEntry)); ++i) {
        CommandEntry entry = read[static_cast<std::size_t>(i)];
        // The name comes from a file, so its terminator is set here before the name is used as a
        // string.
        entry.name[kCommandNameRoom - 1] = '\0';
        if (entry.name[0] == '\0') continue;
        entry.type = kBuiltInCommand;
        entries[kept++] = entry;
    }
    return kept;
}

void write_cache(const CommandEntry* entries, int count) {
    char path[kPathRoom] = "";
    cache_path(path, sizeof path);
    plat::dos::replace_file(path, entries, static_cast<DWORD>(count) * sizeof(CommandEntry));
}

}  // namespace

WORD category_of(WORD type) {
    switch (type) {
    case kAutoTextEntry: return kAutoTextCategory;
    case kBuiltInCommand: return kBuiltInCategory;
    case kFontEntry: return kFontCategory;
    case kStyleEntry: return kStyleCategory;
    // Macros and add-in commands both end up here.
    default: return kMacroCategory;
    }
}

bool build_builtin_list() {
    AddinState& s = state();
    if (s.builtin_list != 0) return true;
    const CommandCounts counts = command_counts();
    EntryBlock block(counts.built_ins);
    if (block.entries() == nullptr) return false;
    int count = has_cache_path() ? read_cache(block.entries(), counts.built_ins) : -1;
    // A cache file that opens but yields no entries gives 0, which is accepted; Word is asked only
    // on -1.
    if (count < 0) {
        for (int k = 0; k < counts.built_ins; ++k)
            fill(block.entries()[k], kBuiltInCommand,
                 command_name({static_cast<short>(k + counts.before + counts.macros + 1), 0, 1}));
        count = counts.built_ins;
        if (has_cache_path()) write_cache(block.entries(), count);
    }
    s.builtin_count = static_cast<WORD>(count);
    s.builtin_list = block.release();
    return true;
}

bool build_command_list() {
    AddinState& s = state();
    if (s.command_list != 0) return true;
    const short macros = command_count({0, 0, 1});
    const short fonts = font_count();
    const short styles = style_count();
    const short autotext = autotext_count();
    // Counts below zero must not shrink the block. The loops below run no times for them, so the
    // room and the entries written still agree.
    const auto positive = [](short n) { return std::max<int>(0, n); };
    EntryBlock block(positive(macros) + s.builtin_count + positive(fonts) + positive(styles) + positive(autotext));
    if (block.entries() == nullptr) return false;
    CommandEntry* next = block.entries();
    for (short i = 1; i <= macros; ++i) {
        const std::string name = command_name({i, 0, 0, 1});
        // A macro without a description is listed as an add-in command.
        fill(*next++, macro_description(name.c_str()).empty() ? kAddinCommand : kMacro, name);
    }
    // If the built-in list cannot be locked, the entries that follow move up and the unused room
    // stays zero at the end.
    if (const auto* built_ins = static_cast<const CommandEntry*>(GlobalLock(s.builtin_list))) {
        std::copy(built_ins, built_ins + s.builtin_count, next);
        next += s.builtin_count;
        GlobalUnlock(s.builtin_list);
    }
    for (short i = 1; i <= fonts; ++i) fill(*next++, kFontEntry, font_name(i));
    for (short i = 1; i <= styles; ++i) fill(*next++, kStyleEntry, style_name(i));
    for (short i = 1; i <= autotext; ++i) fill(*next++, kAutoTextEntry, autotext_name(i));
    s.command_list = block.release();
    return true;
}

void free_builtin_list() {
    AddinState& s = state();
    if (s.builtin_list != 0) GlobalFree(s.builtin_list);
    s.builtin_list = 0;
    // Has to be cleared with the handle, because build_command_list sizes its block by this count.
    s.builtin_count = 0;
}

void free_command_list() {
    AddinState& s = state();
    if (s.command_list != 0) GlobalFree(s.command_list);
    s.command_list = 0;
}

CommandList::CommandList()
    : entries_(state().command_list != 0 ? static_cast<const CommandEntry*>(GlobalLock(state().command_list)) : nullptr) {}

CommandList::~CommandList() {
    // Unlocks through the state's handle rather than a copy, so the command list must not be freed
    // or rebuilt while a CommandList lives.
    if (entries_ != nullptr) GlobalUnlock(state().command_list);
}

}  // namespace pixbar6
