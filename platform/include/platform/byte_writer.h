// Little-endian bytes of a binary layout being written (module images,
// compiled resources, dialog templates built in code).
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace plat {

class ByteWriter {
public:
    void u8(BYTE v) { bytes.push_back(v); }
    void u16(WORD v) {
        u8(static_cast<BYTE>(v));
        u8(static_cast<BYTE>(v >> 8));
    }
    void u32(DWORD v) {
        u16(static_cast<WORD>(v));
        u16(static_cast<WORD>(v >> 16));
    }
    // A text and its terminating zero.
    void text(const std::string& s) {
        raw(s);
        u8(0);
    }
    void raw(const std::string& s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
    void raw(const std::vector<BYTE>& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    void align4() {
        while (bytes.size() % 4) u8(0);
    }
    void patch_u16(std::size_t at, WORD v) {
        bytes[at] = static_cast<BYTE>(v);
        bytes[at + 1] = static_cast<BYTE>(v >> 8);
    }
    std::size_t size() const { return bytes.size(); }

    std::vector<BYTE> bytes;
};

}  // namespace plat
