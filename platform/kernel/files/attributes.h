// DOS attributes of host files: read-only is the absence of every write bit
// of a file; hidden, system and archive live in the extended attribute
// user.DOSATTRIB as the text "0x<hex>" (or in the side table where the file
// system has no extended attributes). A directory's read-only bit is kept
// with the others, since DOS lets programs create files in such a directory.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "win16/types.h"

namespace plat::dos {

bool host_read_only(const struct stat& status);

// The attributes of an existing entry; empty with the DOS error.
std::optional<WORD> read_attributes(const std::filesystem::path& host, WORD& error);
// Sets read-only, hidden, system and archive; 0 or the DOS error.
WORD write_attributes(const std::filesystem::path& host, WORD attributes);
// Sets the archive bit, as DOS does on every file created or written.
void mark_archive(const std::filesystem::path& host);
// Drops what the side table holds for a file about to be deleted.
void forget_attributes(const struct stat& status);

}  // namespace plat::dos
