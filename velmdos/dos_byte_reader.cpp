#include "dos_byte_reader.h"

#include <limits>

#include "win16/kernel.h"

namespace velmdos {

long DosByteReader::read_at(DWORD offset, BYTE* out, std::size_t count) {
    // Offsets past what a DOS file can hold are past the end of this one.
    if (offset > static_cast<DWORD>(std::numeric_limits<LONG>::max())) return 0;
    if (_llseek(file_, static_cast<LONG>(offset), 0) == HFILE_ERROR) return -1;
    const UINT got = _lread(file_, out, static_cast<UINT>(count));
    return got == static_cast<UINT>(HFILE_ERROR) ? -1 : static_cast<long>(got);
}

}  // namespace velmdos
