// Reading bytes at offsets of a file opened through the platform.
#pragma once

#include "exe_description.h"

namespace velmdos {

class DosByteReader : public ByteReader {
public:
    explicit DosByteReader(HFILE file) : file_(file) {}
    long read_at(DWORD offset, BYTE* out, std::size_t count) override;

private:
    HFILE file_;
};

}  // namespace velmdos
