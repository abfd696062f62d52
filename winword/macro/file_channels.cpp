/*
 * Keeps a macro's numbered files in memory between opening and closing, and runs its file
 * searches. Opening checks the path and loads what is needed; reading and writing then work on the
 * channel's content alone, and the disk is written when a channel opened for output or append is
 * closed or destroyed. A number must be opened before it is read, written or measured. A search
 * likewise keeps its state between calls, so the first match has to be asked for before the next
 * ones.
 */
#include "macro/file_channels.h"

#include "formats/document_files.h"
#include "macro/macro_error.h"
#include "macro/values.h"

namespace winword::macro {

namespace {

[[noreturn]] void fail(int number, std::string message = {}) { throw make_error(number, 0, std::move(message)); }

// A folder of that name does not count, so opening one for input ends in the missing file error.
bool exists(const std::string& path) {
    UINT attributes = 0;
    return _dos_getfileattr(path.c_str(), &attributes) == 0 && (attributes & _A_SUBDIR) == 0;
}

// Whether the folder a path names its file in exists (a drive's root included).
bool folder_exists(const std::string& path) {
    // For "C:\A.TXT" the search is "C:\*.*", which also works for a root. Finding nothing still
    // proves that the folder is there, as in an empty root, so those two results count as success.
    // Other errors, such as a path not found, mean that it is missing.
    const std::size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos) return true;  // the current folder
    find_t found{};
    const UINT result = _dos_findfirst((path.substr(0, slash) + "\\*.*").c_str(), _A_SUBDIR | _A_HIDDEN | _A_SYSTEM, &found);
    return result == 0 || result == ERROR_NO_MORE_FILES || result == ERROR_FILE_NOT_FOUND;
}

// The error of a path that names no file: a missing folder or a missing file.
[[noreturn]] void fail_missing(const std::string& path) {
    if (!folder_exists(path)) fail(kPathNotFound, "The folder of " + path + " does not exist.");
    fail(kFileNotFound, "The file " + path + " does not exist.");
}

std::string read_whole(const std::string& path) {
    formats::ReadResult failure;
    const std::optional<std::vector<std::uint8_t>> bytes = formats::read_file_bytes(path.c_str(), failure);
    if (!bytes) fail(kFileNotFound, "The file " + path + " cannot be read: " + failure.message);
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

FileChannels::~FileChannels() {
    // An exception leaving a destructor would end the program. The try block sits inside the loop
    // so that one file's failure does not keep the others from being written.
    for (const auto& [number, open] : channels_) {
        try {
            commit(open);
        } catch (const MacroError&) {
            // Nobody is left to tell; close_all() is where failures are reported.
        }
    }
}

void FileChannels::open(int number, const std::string& path, FileMode mode) {
    if (number < 1 || number > kHighestFileNumber) fail(kBadFileNumber, "File numbers run from 1 to 255.");
    if (channels_.contains(number)) fail(kFileAlreadyOpen, "File number " + std::to_string(number) + " is open already.");
    if (path.empty()) fail(kFileNotFound, "No file was named.");
    // Nothing enters the map until every check has passed, so a failed open leaves the number
    // free.
    Channel opened{path, mode, {}, 0};
    if (mode == FileMode::Input) {
        if (!exists(path)) fail_missing(path);
        opened.content = read_whole(path);
    } else if (mode == FileMode::Append && exists(path)) {
        // The old text is loaded first because commit() writes the whole content, not just the
        // added part. Appending to a file that does not exist takes the branch below and starts
        // empty, like output.
        opened.content = read_whole(path);
    } else {
        // A bad name or a missing folder fails here, not only when the file is written.
        OFSTRUCT parsed{};
        // OF_PARSE only checks the name and fills in the full path, without opening or creating a
        // file. The folder test uses that full path, so names relative to a drive or folder are
        // resolved first.
        if (OpenFile(path.c_str(), &parsed, OF_PARSE) == HFILE_ERROR)
            fail(kFileNotFound, "The name " + path + " is not a file name.");
        if (!folder_exists(parsed.szPathName)) fail(kPathNotFound, "The folder of " + path + " does not exist.");
    }
    channels_.emplace(number, std::move(opened));
}

FileChannels::Channel& FileChannels::channel(int number) {
    auto it = channels_.find(number);
    if (it == channels_.end()) fail(kBadFileNumber, "No file is open as number " + std::to_string(number) + ".");
    return it->second;
}

void FileChannels::commit(const Channel& open) {
    // Input channels have nothing to save. The others are written even when nothing was printed,
    // so opening for output and closing at once leaves an empty file.
    if (open.mode == FileMode::Input) return;
    const formats::WriteResult written = formats::write_file_in_place(open.path.c_str(), open.content);
    if (!written.ok()) fail(kPathNotFound, "The file " + open.path + " cannot be written: " + written.message);
}

void FileChannels::close(int number) {
    auto it = channels_.find(number);
    if (it == channels_.end()) return;  // closing a number that is not open does nothing
    // The channel leaves the map before it is written. If commit() throws, the number is free
    // again, and the loop in close_all() still gets shorter with each pass.
    const Channel open = std::move(it->second);
    channels_.erase(it);
    commit(open);
}

void FileChannels::close_all() {
    // A failure does not stop the loop: the remaining files are closed first, and then the
    // earliest error is thrown. Later errors are dropped.
    std::optional<MacroError> first_failure;
    while (!channels_.empty()) {
        try {
            close(channels_.begin()->first);
        } catch (const MacroError& error) {
            if (!first_failure) first_failure = error;
        }
    }
    if (first_failure) throw *first_failure;
}

std::string FileChannels::read_line(int number) {
    Channel& open = channel(number);
    if (open.mode != FileMode::Input) fail(kBadFileMode, "File " + std::to_string(number) + " is not open for input.");
    if (open.position >= open.content.size()) fail(kPastEndOfFile);
    // With "AB\r\nCD" the first call returns "AB" and moves the position from 0 to 4; the second
    // returns "CD" and ends at 6, the size. A line longer than kLongestString is cut, but the
    // position still moves to the line's end.
    const std::size_t end = open.content.find_first_of("\r\n", open.position);
    const std::size_t stop = end == std::string::npos ? open.content.size() : end;
    std::string line = open.content.substr(open.position, std::min(stop - open.position, kLongestString));
    open.position = stop;
    // CR LF, CR or LF is passed as one ending. A file that ends with one therefore yields no extra
    // empty line.
    if (open.position < open.content.size() && open.content[open.position] == '\r') ++open.position;
    if (open.position < open.content.size() && open.content[open.position] == '\n') ++open.position;
    return line;
}

void FileChannels::write(int number, std::string_view text) {
    Channel& open = channel(number);
    if (open.mode == FileMode::Input) fail(kBadFileMode, "File " + std::to_string(number) + " is open for input.");
    // Documents may not grow past what the readers take; neither may a macro's file.
    if (open.content.size() + text.size() > (32u << 20)) fail(kOutOfMemory, "The file grows too large.");
    open.content.append(text);
}

bool FileChannels::at_end(int number) {
    const Channel& open = channel(number);
    // A channel opened for output or append is always at its end; a number that is not open throws
    // in channel().
    return open.mode != FileMode::Input || open.position >= open.content.size();
}

// For output and append this counts text that is not on the disk yet.
std::size_t FileChannels::length(int number) { return channel(number).content.size(); }

std::string FileSearch::first(const std::string& pattern) {
    // Cleared at the start, so that after an early return next() gives an empty string instead of
    // going on with an older search.
    searching_ = false;
    if (pattern == ".") {
        char directory[144] = "";
        return _getcwd(directory, sizeof directory) ? std::string(directory) : std::string();
    }
    // The folder part is made a full path; the name part may hold wildcards.
    const std::size_t split = pattern.find_last_of("\\:");
    // "C:\DOCS\*.DOC" splits into "C:\DOCS\" and "*.DOC". "C:*.DOC" leaves "C:", which becomes
    // "C:." for that drive's current folder, and a bare "*.DOC" is looked for in ".".
    const std::string name = split == std::string::npos ? pattern : pattern.substr(split + 1);
    std::string folder = split == std::string::npos ? std::string(".") : pattern.substr(0, split + 1);
    if (folder.back() == ':') folder += '.';
    OFSTRUCT parsed{};
    if (name.empty() || OpenFile(folder.c_str(), &parsed, OF_PARSE) == HFILE_ERROR) return {};
    folder_ = parsed.szPathName;
    if (folder_.empty() || folder_.back() != '\\') folder_ += '\\';
    // Hidden files, system files and folders are not asked for. found_ also carries the place in
    // the search that _dos_findnext goes on from.
    if (_dos_findfirst((folder_ + name).c_str(), _A_NORMAL | _A_RDONLY | _A_ARCH, &found_) != 0) return {};
    searching_ = true;
    return folder_ + found_.name;
}

std::string FileSearch::next() {
    // Once the matches run out, further calls return an empty string without asking DOS again.
    if (!searching_ || _dos_findnext(&found_) != 0) {
        searching_ = false;
        return {};
    }
    return folder_ + found_.name;
}

}  // namespace winword::macro
