/*
 * Cuts and joins paths purely as text, without asking the disk. split_path works from the left,
 * taking off the drive and then the directory, so that the dot is sought in the file name alone.
 */
#include "path_parts.h"

namespace selbox {

namespace {

constexpr std::size_t kRootLength = 3;  // "c:\"

}  // namespace

PathParts split_path(std::string_view path) {
    PathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const std::size_t last_separator = path.find_last_of("\\/");
    if (last_separator != std::string_view::npos) {
        parts.directory = path.substr(0, last_separator + 1);
        path.remove_prefix(last_separator + 1);
    }
    const std::size_t dot = path.find_last_of('.');
    // Without a dot, npos makes substr take the whole rest as the name. "a.b.doc" is cut at its
    // last dot into "a.b" and ".doc".
    parts.name = path.substr(0, dot);
    if (dot != std::string_view::npos) parts.extension = path.substr(dot);
    return parts;
}

std::string join_path(std::string_view directory, std::string_view name) {
    std::string joined(directory);
    if (joined.empty() || joined.back() != '\\') joined += '\\';
    joined += name;
    return joined;
}

std::string with_trailing_backslash(std::string_view directory) {
    std::string result(directory);
    if (result.size() > kRootLength && result.back() != '\\') result += '\\';
    return result;
}

std::string filter_for(std::string_view extension) { return "*" + std::string(extension); }

}  // namespace selbox
