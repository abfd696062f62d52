// The files a macro opens by number (Open ... As #n) and its Files$
// search. A file opened for input is read whole; one opened for output or
// append is written when it is closed, beside the old file first, so that
// nothing is left half written.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "win16/kernel.h"

namespace winword::macro {

enum class FileMode { Input = 0, Output = 1, Append = 2 };

// File numbers run from 1 to this.
inline constexpr int kHighestFileNumber = 255;

class FileChannels {
public:
    FileChannels() = default;
    // Files still open are written as Close writes them.
    ~FileChannels();
    FileChannels(const FileChannels&) = delete;
    FileChannels& operator=(const FileChannels&) = delete;

    // Each throws the language's error when it fails.
    void open(int number, const std::string& path, FileMode mode);
    void close(int number);
    void close_all();
    std::string read_line(int number);
    void write(int number, std::string_view text);
    bool at_end(int number);
    std::size_t length(int number);

private:
    struct Channel {
        std::string path;
        FileMode mode = FileMode::Input;
        std::string content;
        std::size_t position = 0;
    };
    Channel& channel(int number);
    static void commit(const Channel& channel);

    std::map<int, Channel> channels_;
};

// Files$: the first file matching a pattern, then the next ones.
class FileSearch {
public:
    // The full path of the first match; empty when none.
    std::string first(const std::string& pattern);
    std::string next();

private:
    std::string folder_;
    find_t found_{};
    bool searching_ = false;
};

}  // namespace winword::macro
