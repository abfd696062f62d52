/*
 * Writes debug strings to stderr and keeps the latest ones in memory for debug_output to return.
 * One mutex guards the kept list.
 */
#include "win16/kernel/debug_output.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/debug_output.h"

namespace plat {

namespace {

// The most texts kept; older ones give way.
constexpr std::size_t kKeptTexts = 256;
// The longest text kept whole.
constexpr std::size_t kMaxText = 1024;

struct DebugRecord {
    std::mutex mutex;
    std::vector<std::string> texts;
};

DebugRecord& record() {
    static DebugRecord the_record;
    return the_record;
}

}  // namespace

std::vector<std::string> debug_output() {
    std::lock_guard lock(record().mutex);
    // The copy is made while the lock is held, so the caller's list is independent of later calls.
    return record().texts;
}

void clear_debug_output() {
    std::lock_guard lock(record().mutex);
    record().texts.clear();
}

}  // namespace plat

void OutputDebugString(LPCSTR text) {
    if (!text) return;
    // Cuts at kMaxText and reads no further: 1500 characters become 1024.
    const std::string kept(text, strnlen(text, plat::kMaxText));
    std::fputs(kept.c_str(), stderr);
    std::lock_guard lock(plat::record().mutex);
    auto& texts = plat::record().texts;
    // Drops the oldest first, so the list stays at 256.
    if (texts.size() == plat::kKeptTexts) texts.erase(texts.begin());
    texts.push_back(kept);
}
