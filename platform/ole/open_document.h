// An open compound file: the host file held with its share mode, the tree
// of its elements and what has changed since it was last written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "element_tree.h"

namespace plat::ole {

class OpenDocument {
public:
    OpenDocument(HFILE file, std::string dos_path, DWORD mode, std::shared_ptr<Element> root);
    ~OpenDocument();
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    const std::string& path() const { return path_; }
    DWORD mode() const { return mode_; }
    bool writable() const;
    bool transacted() const;
    const std::shared_ptr<Element>& root() const { return root_; }

    // Objects opened from the document are stale once it is closed or
    // reverted: their generation no longer matches.
    unsigned generation() const { return closed_ ? 0 : generation_; }

    void mark_changed() { changed_ = true; }
    // Writes the tree to the file when something changed.
    HRESULT write_out();
    // Throws away the changes since the last write (transacted mode).
    HRESULT revert();
    // Writes the changes of direct mode and closes the file.
    void close();

private:
    // Writes `bytes` beside the file, then renames them over it, so that
    // the file holds its old content or the new one, whole.
    HRESULT replace_file(const std::vector<BYTE>& bytes);
    HRESULT write_in_place(const std::vector<BYTE>& bytes);

    HFILE file_;
    std::string path_;
    DWORD mode_;
    std::shared_ptr<Element> root_;
    std::shared_ptr<Element> committed_;  // the tree as last written (transacted mode)
    unsigned generation_ = 1;
    bool changed_ = false;
    bool closed_ = false;
};

// The mode of the file calls that holds a storage's file: for reading, or
// for reading and writing, with the storage's share mode (STGM_SHARE_* and
// OF_SHARE_* share their values).
int file_mode_of(DWORD mode);

// Reads the whole of an open host file; empty with the error on failure.
std::optional<std::vector<BYTE>> read_whole_file(HFILE file, HRESULT& error);

}  // namespace plat::ole
