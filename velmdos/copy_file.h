// Copying a file through one buffer, optionally keeping the source's date,
// time and attributes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "win16/types.h"

namespace velmdos {

// The copy's answers. Every failure after the target was created removes
// the target again, so that no partial file looks like a good copy; when
// even that fails, the answer says so.
enum class CopyResult : WORD {
    Done = 0,
    SourceNotOpened = 1,
    TargetNotCreated = 2,
    BufferNotAllocated = 3,
    BufferNotLocked = 4,
    ReadFailed = 5,
    StampNotRead = 6,
    StampNotWritten = 7,
    AttributesNotRead = 8,
    AttributesNotWritten = 9,
    // A write came up short (the disk is full) or failed.
    WriteFailed = 10,
    // The copy failed and its partial target could not be removed.
    TargetNotRemoved = 11,
};

inline constexpr DWORD kCopyBufferSize = 32010;
inline constexpr std::size_t kCopyBlockSize = 32000;

// The file and memory calls the copy makes.
class CopyServices {
public:
    using File = int;
    virtual ~CopyServices() = default;

    // For reading, others denied writing.
    virtual std::optional<File> open_source(const std::string& path) = 0;
    // Created or truncated, for writing, others denied everything.
    virtual std::optional<File> create_target(const std::string& path) = 0;
    // Bytes moved, or -1 on an error.
    virtual long read(File file, BYTE* bytes, std::size_t count) = 0;
    virtual long write(File file, const BYTE* bytes, std::size_t count) = 0;
    virtual bool close(File file) = 0;
    virtual bool remove(const std::string& path) = 0;

    // The DOS date and time stamp of an open file.
    virtual bool get_stamp(File file, WORD& date, WORD& time) = 0;
    virtual bool set_stamp(File file, WORD date, WORD time) = 0;
    // The DOS attributes of a file by path.
    virtual bool get_attributes(const std::string& path, WORD& attributes) = 0;
    virtual bool set_attributes(const std::string& path, WORD attributes) = 0;

    // A movable, zero-filled block of global memory, and its bytes.
    virtual HGLOBAL allocate(DWORD size) = 0;
    virtual BYTE* lock(HGLOBAL block) = 0;
    virtual void unlock(HGLOBAL block) = 0;
    virtual void free(HGLOBAL block) = 0;
};

CopyResult copy_file(CopyServices& services, const std::string& source, const std::string& target, bool keep);

}  // namespace velmdos
