// Byte ranges of a document: the stream "WordDocument" of a compound file
// (a Word 6.0 document), or a plain file (Word 2.0).
#pragma once

#include "win16/types.h"

namespace velmfile {

class DocumentBytes {
public:
    virtual ~DocumentBytes() = default;
    // Copies up to `count` bytes from `offset` into `buffer`: the number
    // that came (fewer at the end, 0 past it), or -1 when the read failed.
    virtual long read(DWORD offset, void* buffer, DWORD count) = 0;
};

// Each read opens the storage and its stream, seeks, reads and releases both.
class CompoundDocumentBytes : public DocumentBytes {
public:
    explicit CompoundDocumentBytes(LPCSTR path) : path_(path) {}
    long read(DWORD offset, void* buffer, DWORD count) override;

private:
    LPCSTR path_;
};

// The file is opened for reading once, and read with ordinary seeks.
class PlainDocumentBytes : public DocumentBytes {
public:
    explicit PlainDocumentBytes(LPCSTR path);
    ~PlainDocumentBytes() override;
    PlainDocumentBytes(const PlainDocumentBytes&) = delete;
    PlainDocumentBytes& operator=(const PlainDocumentBytes&) = delete;
    long read(DWORD offset, void* buffer, DWORD count) override;

private:
    HFILE file_;
};

}  // namespace velmfile
