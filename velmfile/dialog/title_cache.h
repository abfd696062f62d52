// The titles read for one filling of the File Manager's file list, kept in
// one block: each entry a length byte and that many characters, one after
// the other, so that the block reads as one string up to its first zero.
#pragma once

#include "win16/types.h"

namespace velmfile {

inline constexpr DWORD kTitleCacheSize = 65000;
inline constexpr int kLongestTitleEntry = 255;

class TitleCache {
public:
    // Takes the zero-filled block, or empties the one already taken; false
    // when it cannot be had.
    bool take();
    void release();
    // Starts again from an empty block.
    void clear();
    // Appends the entry for `text` (cut to 255 characters) and answers its
    // address, or null when it does not fit.
    const BYTE* add(LPCSTR text);
    bool taken() const { return bytes_ != nullptr; }

private:
    HGLOBAL block_ = 0;
    BYTE* bytes_ = nullptr;
    DWORD end_ = 0;
};

}  // namespace velmfile
