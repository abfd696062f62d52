// Replacing host files whole. The new content goes into a temporary file
// beside the old one, is flushed to the disk and is then renamed over it,
// so that the file holds its old content or the new one, whole, whatever
// happens on the way (a full disk, a failing call, the process killed).
//
// A temporary file is named ".<name>.<pid>.<n>.tmp" after the file it
// replaces; its writer holds a lock on it until it is renamed, so that the
// leftovers of writers that are gone can be told from work in progress.
#pragma once

#include <filesystem>
#include <string_view>

namespace plat::dos {

// Writes `bytes` as the new content of `host`. The new file keeps the old
// one's mode and DOS attributes and is marked for archiving; a read-only
// file is not replaced (EACCES). 0, or the errno of the step that failed;
// the file is untouched then and no temporary file is left.
int replace_host_file(const std::filesystem::path& host, std::string_view bytes);

// Flushes the finished file `finished` to the disk and renames it over
// `target` (or to it, where there is none), which keeps its DOS
// attributes. A read-only target is not replaced (EACCES). 0 or the errno.
int rename_host_file_over(const std::filesystem::path& finished, const std::filesystem::path& target);

// Whether `name` (a file name without directory) is that of the platform's
// temporary files of unfinished writes: the replacements above, and the
// save files that documents are written to before they take the old
// document's place ("~WWSAVE.TMP", and "~STGnnnn.TMP" of earlier
// versions of the storage calls). They are never listed to DOS programs.
bool is_unfinished_write_name(std::string_view name);

// Removes, below `directory`, the temporary files of unfinished writes
// whose writer is gone (no process holds them open). Symbolic links are
// not followed.
void remove_unfinished_writes(const std::filesystem::path& directory);

// Holds a lock on an open file that a sweep of unfinished writes respects.
void mark_in_progress(int fd);

}  // namespace plat::dos
