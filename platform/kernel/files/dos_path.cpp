/*
 * Turns the path a program gives into a checked DOS path and then into a host path, and can go
 * back the other way. Parsing works on text and the task's current drive and directory; the second
 * step walks the host directories one component at a time, finding each spelling and checking
 * links. The walk runs under one look-up, which it shares with the check that the drive is ready.
 * Functions that fail return an empty result and report a DOS error where the caller gave a place
 * for it.
 */
#include "dos_path.h"

#include <algorithm>
#include <memory>
#include <iterator>
#include <system_error>

#include "directory_listings.h"
#include "platform/system.h"
#include "win16/kernel/files.h"

namespace plat::dos {

namespace {

constexpr int kDefaultDrive = 2;  // C:
constexpr int kDriveCount = 26;

// Null when there is no system or no running task. The getters below then fall back to drive 2 and
// an empty directory, and the setters do nothing.
Task* current_task() {
    System* system = System::get();
    return system != nullptr ? system->scheduler().current() : nullptr;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

std::vector<std::string_view> split_components(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end to add the last part. Empty parts are kept so that parse_path can
    // see doubled and trailing separators: "A\\B" gives "A", "" and "B", and an empty text gives
    // one empty part.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || is_separator(text[i])) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Applies one component to `components`; false when it is no valid name.
bool apply_component(std::string_view part, Wildcards wildcards, std::vector<std::string>& components) {
    if (part == ".") return true;
    if (part == "..") {
        // Above the root DOS stays at the root.
        if (!components.empty()) components.pop_back();
        return true;
    }
    // Drops a lone dot at the end, so "README." becomes "README". "A.B." has an earlier dot, is
    // left whole and then fails valid_name.
    if (part.size() > 1 && part.back() == '.' && part.find('.') == part.size() - 1) part.remove_suffix(1);
    if (!valid_name(part, wildcards)) return false;
    components.emplace_back(part);
    return true;
}

std::optional<DosPath> fail(WORD& error, WORD code) {
    error = code;
    return std::nullopt;
}

bool inside(const std::filesystem::path& path, const std::filesystem::path& root) {
    if (root.empty()) return false;
    auto p = path.begin();
    // Compares whole components and not characters, so /srv/cd is not taken to lie inside /srv/c.
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path canonical_or_empty(const std::filesystem::path& path) {
    std::error_code ec;
    auto result = std::filesystem::canonical(path, ec);
    return ec ? std::filesystem::path{} : result;
}

bool link_stays_inside(const std::filesystem::path& entry, const std::filesystem::path& root) {
    std::error_code ec;
    // An entry that is missing or is no link passes here; the status is that of the link itself,
    // not of its target.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(entry, ec))) return true;
    const std::filesystem::path target = canonical_or_empty(entry);
    return !target.empty() && inside(target, root);
}

std::string DosPath::text() const {
    // The root is "C:\" and other paths have no separator at the end. The result is at least three
    // characters long, which callers that cut off the first three depend on.
    std::string result{drive, ':', '\\'};
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) result += '\\';
        result += upper(components[i]);
    }
    return result;
}

DosPath DosPath::parent() const {
    DosPath result = *this;
    if (!result.components.empty()) result.components.pop_back();
    return result;
}

int current_drive_number() {
    Task* task = current_task();
    return task != nullptr ? task->current_drive : kDefaultDrive;
}

std::string current_directory(int drive_number) {
    Task* task = current_task();
    if (task == nullptr || drive_number < 0 || drive_number >= kDriveCount) return {};
    return task->current_dirs[static_cast<std::size_t>(drive_number)];
}

void set_current_drive(int drive_number) {
    if (Task* task = current_task(); task != nullptr) task->current_drive = drive_number;
}

void set_current_directory(int drive_number, const DosPath& directory) {
    Task* task = current_task();
    if (task == nullptr || drive_number < 0 || drive_number >= kDriveCount) return;
    std::string text = directory.text();
    task->current_dirs[static_cast<std::size_t>(drive_number)] = text.substr(3);
}

const Drive* ready_drive(char letter, WORD& error) {
    HostLookup lookup;
    return ready_drive(letter, error, lookup);
}

const Drive* ready_drive(char letter, WORD& error, HostLookup& lookup) {
    const Drive* drive = drives().find(letter);
    if (drive == nullptr) {
        error = ERROR_INVALID_DRIVE;
        return nullptr;
    }
    // A drive can be in the table while its host directory is gone or cannot be read; that is
    // reported as not ready.
    if (!lookup.readable_directory(drive->host)) {
        error = ERROR_NOT_READY;
        return nullptr;
    }
    return drive;
}

std::optional<DosPath> parse_path(std::string_view path, Wildcards last, WORD& error) {
    // The limit counts the terminating zero, so 127 characters is the longest path accepted.
    if (path.empty() || path.size() >= kMaxPath) return fail(error, ERROR_PATH_NOT_FOUND);
    DosPath result;
    std::string_view rest = path;
    if (rest.size() >= 2 && rest[1] == ':') {
        const char letter = upper_char(rest[0]);
        if (letter < 'A' || letter > 'Z') return fail(error, ERROR_INVALID_DRIVE);
        result.drive = letter;
        // What is left may still be relative: "C:X.TXT" starts from the current directory of C,
        // and "C:" alone means that directory itself.
        rest.remove_prefix(2);
    } else {
        result.drive = static_cast<char>('A' + current_drive_number());
    }
    if (drives().find(result.drive) == nullptr) return fail(error, ERROR_INVALID_DRIVE);

    if (!rest.empty() && is_separator(rest.front())) {
        rest.remove_prefix(1);
        // A second leading separator would be a network name.
        if (!rest.empty() && is_separator(rest.front())) return fail(error, ERROR_PATH_NOT_FOUND);
    } else {
        const std::string current = current_directory(result.drive - 'A');
        for (std::string_view part : split_components(current)) {
            // At the root the current directory is empty and splits into one empty part, which
            // must not become a component.
            if (!part.empty()) result.components.emplace_back(part);
        }
    }

    const std::vector<std::string_view> parts = split_components(rest);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool is_last = i + 1 == parts.size();
        if (parts[i].empty()) {
            if (is_last) break;  // a trailing separator, or no path at all
            return fail(error, ERROR_PATH_NOT_FOUND);
        }
        // Wildcards are accepted in the last component at most, so "A*\B" is refused whatever the
        // caller allows.
        const Wildcards wildcards = is_last ? last : Wildcards::Refused;
        if (!apply_component(parts[i], wildcards, result.components)) return fail(error, ERROR_PATH_NOT_FOUND);
    }
    // Checked again because the current directory may have lengthened a short relative path beyond
    // the limit.
    if (result.text().size() >= kMaxPath) return fail(error, ERROR_PATH_NOT_FOUND);
    return result;
}

std::optional<std::filesystem::path> host_path_of(const DosPath& path, WORD& error) {
    HostLookup lookup;
    // Passes its own look-up on; the overload without one would start a second and block on the
    // keeper's mutex.
    const Drive* drive = ready_drive(path.drive, error, lookup);
    if (drive == nullptr) return std::nullopt;
    std::filesystem::path root;  // canonical, taken when a link needs it

    std::filesystem::path result = drive->host;
    // Stays true while components are found on the host. After the first one that is missing,
    // nothing below it can exist, so the rest is added without searching.
    bool existing = true;
    for (const std::string& component : path.components) {
        if (existing) {
            if (auto entry = lookup.find(result, component)) {
                result /= entry->name;
                if (entry->link) {
                    if (root.empty()) root = canonical_or_empty(drive->host);
                    // Checked at each link on the way, not just at the end, so that components
                    // after a link are not looked up outside the drive.
                    if (root.empty() || !link_stays_inside(result, root)) {
                        error = ERROR_ACCESS_DENIED;
                        return std::nullopt;
                    }
                }
                continue;
            }
            existing = false;
        }
        // A name made on the host is stored as DOS shows it: in upper case.
        result /= upper(component);
    }
    return result;
}

std::optional<ResolvedPath> resolve(const char* path, WORD& error, Wildcards last) {
    if (path == nullptr) {
        error = ERROR_PATH_NOT_FOUND;
        return std::nullopt;
    }
    auto parsed = parse_path(path, last, error);
    if (!parsed) return std::nullopt;
    auto host = host_path_of(*parsed, error);
    if (!host) return std::nullopt;
    // The drive letter can still be read after the move, since moving a DosPath merely copies that
    // char.
    return ResolvedPath{std::move(*parsed), std::move(*host), drives().find(parsed->drive)};
}

std::optional<std::string> full_path(std::string_view path, WORD* error) {
    WORD code = 0;
    auto parsed = parse_path(path, Wildcards::Refused, code);
    if (parsed) {
        if (ready_drive(parsed->drive, code) != nullptr) return parsed->text();
    }
    if (error != nullptr) *error = code;
    return std::nullopt;
}

std::optional<std::filesystem::path> host_path(std::string_view path, WORD* error) {
    WORD code = 0;
    if (auto parsed = parse_path(path, Wildcards::Refused, code)) {
        if (auto host = host_path_of(*parsed, code)) return host;
    }
    if (error != nullptr) *error = code;
    return std::nullopt;
}

std::optional<std::string> dos_path_of(const std::filesystem::path& host) {
    std::error_code ec;
    // Resolves links in the part that exists and accepts a missing rest, so a file yet to be
    // created can be translated too.
    const std::filesystem::path wanted = std::filesystem::weakly_canonical(host, ec);
    if (ec) return std::nullopt;
    for (const Drive& drive : drives().all()) {
        const std::filesystem::path root = canonical_or_empty(drive.host);
        // The first drive whose root contains the path decides, so with nested roots the order of
        // the table matters.
        if (root.empty() || !inside(wanted, root)) continue;
        DosPath result;
        result.drive = drive.letter;
        for (const auto& part : wanted.lexically_relative(root)) {
            const std::string name = part.string();
            // The drive's root itself is relative to the root as ".", which adds no component and
            // gives "C:\".
            if (name == "." || name.empty()) continue;
            // A host name DOS could not accept, such as one with two dots, leaves the whole path
            // without a DOS form.
            if (!valid_name(name)) return std::nullopt;
            result.components.push_back(name);
        }
        std::string text = result.text();
        if (text.size() >= kMaxPath) return std::nullopt;
        return text;
    }
    return std::nullopt;
}

}  // namespace plat::dos
