// What the built-ins of one running macro share: the program's services,
// the files it has open, its file search, its random numbers and the
// libraries it declared. Everything is given back when the run ends.
#pragma once

#include <memory>
#include <random>

#include "macro/file_channels.h"
#include "macro/library_calls.h"
#include "macro/macro_host.h"

namespace winword::macro {

class Runtime {
public:
    explicit Runtime(MacroHost& host);

    MacroHost& host() { return host_; }
    FileChannels& files() { return files_; }
    LibraryCalls& libraries() { return libraries_; }
    // The search that Files$ continues when it is called without a pattern.
    FileSearch& file_search() { return search_; }
    // From 0 up to (not including) 1.
    double random();

private:
    MacroHost& host_;
    FileChannels files_;
    LibraryCalls libraries_;
    FileSearch search_;
    std::minstd_rand random_;
};

}  // namespace winword::macro
