// Opening host files for the file calls, with the checks DOS makes.
#pragma once

#include <optional>

#include "dos_path.h"
#include "file_table.h"
#include "win16/kernel/files.h"

namespace plat::dos {

enum class Creation { OpenExisting, CreateOrTruncate };

struct OpenRequest {
    int access = READ;
    int share = OF_SHARE_COMPAT;
    Creation creation = Creation::OpenExisting;
    WORD attributes = 0;  // of a created file, besides archive
};

// Splits a mode word of _lopen or OpenFile; ERROR_INVALID_ACCESS for an
// access or share mode that does not exist.
std::optional<OpenRequest> request_of_mode(UINT mode, WORD& error);

// Opens `path` into the file table; HFILE_ERROR with the DOS error.
HFILE open_resolved(const ResolvedPath& path, const OpenRequest& request, WORD& error);

// The identity of an existing host entry; empty when it does not exist.
std::optional<FileIdentity> identity_of(const std::filesystem::path& host);

}  // namespace plat::dos
