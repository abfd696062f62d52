/*
 * Finds the size by seeking to the end, checks it against the limit before any memory is taken,
 * then goes back and reads.
 */
#include "model/whole_file.h"

#include "win16/kernel/files.h"

namespace winword {

std::string read_whole_file(const char* path, long largest) {
    HFILE handle = _lopen(path, READ);
    if (handle == HFILE_ERROR) return {};
    const LONG size = _llseek(handle, 0, 2);
    std::string text;
    if (size > 0 && size <= largest && _llseek(handle, 0, 0) == 0) {
        text.resize(static_cast<std::size_t>(size));
        const LONG got = _hread(handle, text.data(), size);
        // A short read keeps the bytes that arrived, a failed one none.
        text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    }
    _lclose(handle);
    return text;
}

}  // namespace winword
