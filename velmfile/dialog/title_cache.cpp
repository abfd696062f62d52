/*
 * Stores titles one after the other in a single global block. take must succeed before add can
 * store anything, and clear or release ends the use of all addresses given out.
 */
#include "dialog/title_cache.h"

#include <algorithm>

#include <cstring>

#include "win16/kernel.h"

namespace velmfile {

bool TitleCache::take() {
    if (!block_) block_ = GlobalAlloc(GHND, kTitleCacheSize);
    if (!block_) return false;
    // The block stays locked until release, so the entry addresses kept as item data do not move.
    if (!bytes_) bytes_ = static_cast<BYTE*>(GlobalLock(block_));
    if (!bytes_) {
        GlobalFree(block_);
        block_ = 0;
        return false;
    }
    clear();
    return true;
}

void TitleCache::release() {
    if (bytes_) GlobalUnlock(block_);
    if (block_) GlobalFree(block_);
    block_ = 0;
    bytes_ = nullptr;
    end_ = 0;
}

void TitleCache::clear() {
    if (bytes_) std::memset(bytes_, 0, kTitleCacheSize);
    end_ = 0;
}

const BYTE* TitleCache::add(LPCSTR text) {
    if (!bytes_ || !text) return nullptr;
    const auto length = static_cast<DWORD>(std::min<std::size_t>(std::strlen(text), kLongestTitleEntry));
    // The cache stays one string: its last byte is never used.
    if (end_ + 1 + length >= kTitleCacheSize) return nullptr;
    BYTE* entry = bytes_ + end_;
    entry[0] = static_cast<BYTE>(length);
    std::memcpy(entry + 1, text, length);
    // From 64988, a title of 10 characters brings end_ to 64999, the highest value the test
    // allows.
    end_ += 1 + length;
    return entry;
}

}  // namespace velmfile
