// The copy's file and memory calls, made through the platform's DOS file
// layer and global heap.
#pragma once

#include "copy_file.h"

namespace velmdos {

// Implements the copy's interface on DOS file handles and global memory handles, so that copy_file
// can work on real files while knowing only CopyServices. The object has no data members: what
// open_source, create_target and allocate hand out lives until the caller gives it back through
// close or free.
class DosCopyServices : public CopyServices {
public:
    std::optional<File> open_source(const std::string& path) override;
    std::optional<File> create_target(const std::string& path) override;
    long read(File file, BYTE* bytes, std::size_t count) override;
    long write(File file, const BYTE* bytes, std::size_t count) override;
    bool close(File file) override;
    bool remove(const std::string& path) override;
    bool get_stamp(File file, WORD& date, WORD& time) override;
    bool set_stamp(File file, WORD date, WORD time) override;
    bool get_attributes(const std::string& path, WORD& attributes) override;
    bool set_attributes(const std::string& path, WORD attributes) override;
    HGLOBAL allocate(DWORD size) override;
    BYTE* lock(HGLOBAL block) override;
    void unlock(HGLOBAL block) override;
    void free(HGLOBAL block) override;
};

}  // namespace velmdos
