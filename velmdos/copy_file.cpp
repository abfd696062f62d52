#include "copy_file.h"

namespace velmdos {

namespace {

// An open file, closed when it goes; `close_now` reports how the close went.
class OpenFile {
public:
    OpenFile(CopyServices& services, CopyServices::File file) : services_(services), file_(file) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close_now(); }

    CopyServices::File get() const { return *file_; }
    bool close_now() {
        if (!file_) return true;
        const bool closed = services_.close(*file_);
        file_.reset();
        return closed;
    }

private:
    CopyServices& services_;
    std::optional<CopyServices::File> file_;
};

// The copy buffer, unlocked and freed when it goes.
class CopyBuffer {
public:
    CopyBuffer(CopyServices& services, HGLOBAL block) : services_(services), block_(block) {}
    CopyBuffer(const CopyBuffer&) = delete;
    CopyBuffer& operator=(const CopyBuffer&) = delete;
    ~CopyBuffer() { release(); }

    bool lock() { return (bytes_ = services_.lock(block_)) != nullptr; }
    BYTE* bytes() const { return bytes_; }
    void release() {
        if (!block_) return;
        if (bytes_) services_.unlock(block_);
        services_.free(block_);
        block_ = 0;
        bytes_ = nullptr;
    }

private:
    CopyServices& services_;
    HGLOBAL block_;
    BYTE* bytes_ = nullptr;
};

// Moves the data block by block; a short write fails the copy.
CopyResult copy_blocks(CopyServices& services, CopyServices::File from, CopyServices::File to, BYTE* buffer) {
    long got = 0;
    do {
        got = services.read(from, buffer, kCopyBlockSize);
        if (got < 0) return CopyResult::ReadFailed;
        if (got > 0 && services.write(to, buffer, static_cast<std::size_t>(got)) != got) return CopyResult::WriteFailed;
    } while (got == static_cast<long>(kCopyBlockSize));
    return CopyResult::Done;
}

CopyResult copy_stamp(CopyServices& services, CopyServices::File from, CopyServices::File to) {
    WORD date = 0, time = 0;
    if (!services.get_stamp(from, date, time)) return CopyResult::StampNotRead;
    if (!services.set_stamp(to, date, time)) return CopyResult::StampNotWritten;
    return CopyResult::Done;
}

CopyResult copy_attributes(CopyServices& services, const std::string& source, const std::string& target) {
    WORD attributes = 0;
    if (!services.get_attributes(source, attributes)) return CopyResult::AttributesNotRead;
    if (!services.set_attributes(target, attributes)) return CopyResult::AttributesNotWritten;
    return CopyResult::Done;
}

// Everything from the created target on; the caller removes the target
// when this fails.
CopyResult copy_into(CopyServices& services, OpenFile& from, OpenFile& to, const std::string& source,
                     const std::string& target, bool keep) {
    const HGLOBAL block = services.allocate(kCopyBufferSize);
    if (!block) return CopyResult::BufferNotAllocated;
    CopyBuffer buffer(services, block);
    if (!buffer.lock()) return CopyResult::BufferNotLocked;

    if (CopyResult moved = copy_blocks(services, from.get(), to.get(), buffer.bytes()); moved != CopyResult::Done)
        return moved;
    // The stamp goes on while both files are open.
    if (keep) {
        if (CopyResult stamped = copy_stamp(services, from.get(), to.get()); stamped != CopyResult::Done)
            return stamped;
    }
    buffer.release();
    from.close_now();
    // Closing writes the last of the data: a failure there is a failed write.
    if (!to.close_now()) return CopyResult::WriteFailed;
    if (!keep) return CopyResult::Done;
    return copy_attributes(services, source, target);
}

}  // namespace

CopyResult copy_file(CopyServices& services, const std::string& source, const std::string& target, bool keep) {
    std::optional<CopyServices::File> source_file = services.open_source(source);
    if (!source_file) return CopyResult::SourceNotOpened;
    OpenFile from(services, *source_file);
    std::optional<CopyServices::File> target_file = services.create_target(target);
    if (!target_file) return CopyResult::TargetNotCreated;
    OpenFile to(services, *target_file);

    CopyResult result = copy_into(services, from, to, source, target, keep);
    if (result != CopyResult::Done) {
        from.close_now();
        to.close_now();
        // The source's attributes may have reached the target in part, read-only
        // among them, and a read-only file is not removed.
        services.set_attributes(target, 0);
        if (!services.remove(target)) return CopyResult::TargetNotRemoved;
    }
    return result;
}

}  // namespace velmdos
