/*
 * Translates DOS attribute bits to and from what a host file can hold. A file's read-only bit
 * comes from its mode bits and the rest from a stored hex text; a directory has all four bits in
 * that text. Reading and writing both start with a stat, which tells the two kinds apart and gives
 * the device and inode that key the side table when extended attributes are not supported. Setting
 * the archive bit is a read followed by a write of the same bits plus one.
 */
#include "attributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "attribute_side_table.h"
#include "host_errors.h"
#include "win16/kernel/files.h"

namespace plat::dos {

namespace {

constexpr const char* kAttributeName = "user.DOSATTRIB";
constexpr WORD kStoredBits = _A_HIDDEN | _A_SYSTEM | _A_ARCH;
constexpr WORD kSettableBits = _A_RDONLY | _A_HIDDEN | _A_SYSTEM | _A_ARCH;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr std::size_t kTextSize = 64;

bool no_extended_attributes(int host_errno) { return host_errno == ENOTSUP || host_errno == EOPNOTSUPP; }

WORD parse_stored(std::string_view text) {
    if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return 0;
    unsigned value = 0;
    // from_chars takes no "0x" prefix, hence the two skipped characters. It stops at the first
    // character that is no hex digit, so the end is checked too: "0x22" gives 0x22, while "0x2g"
    // or an overflowing number gives 0, as if nothing were stored.
    auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    return static_cast<WORD>(value & 0xFFFF);
}

// The bits kept beside the write bits: hidden, system, archive, and the
// read-only bit of a directory.
WORD read_stored(const std::filesystem::path& host, const struct stat& status) {
    char text[kTextSize];
    const ssize_t length = ::getxattr(host.c_str(), kAttributeName, text, sizeof text);
    if (length >= 0) return parse_stored(std::string_view(text, static_cast<std::size_t>(length)));
    // errno still belongs to getxattr here, so no other call may come between. Other failures,
    // such as a file without the attribute, count as no bits set.
    if (no_extended_attributes(errno)) return attribute_side_table().get(status.st_dev, status.st_ino);
    return 0;
}

// 0 or the DOS error.
WORD write_stored(const std::filesystem::path& host, const struct stat& status, WORD bits) {
    char text[kTextSize];
    const int length = std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(bits));
    if (::setxattr(host.c_str(), kAttributeName, text, static_cast<std::size_t>(length), 0) == 0) return 0;
    if (!no_extended_attributes(errno)) return dos_error_from_errno(errno, host);
    attribute_side_table().set(status.st_dev, status.st_ino, bits);
    return 0;
}

}  // namespace

bool host_read_only(const struct stat& status) { return (status.st_mode & kWriteBits) == 0; }

std::optional<WORD> read_attributes(const std::filesystem::path& host, WORD& error) {
    struct stat status {};
    if (::stat(host.c_str(), &status) != 0) {
        error = dos_error_from_errno(errno, host);
        return std::nullopt;
    }
    const WORD stored = read_stored(host, status);
    if (S_ISDIR(status.st_mode)) return static_cast<WORD>(_A_SUBDIR | (stored & kSettableBits));
    WORD attributes = stored & kStoredBits;
    if (host_read_only(status)) attributes |= _A_RDONLY;
    return attributes;
}

WORD write_attributes(const std::filesystem::path& host, WORD attributes) {
    struct stat status {};
    if (::stat(host.c_str(), &status) != 0) return dos_error_from_errno(errno, host);
    const bool directory = S_ISDIR(status.st_mode);
    WORD wanted = attributes;
    // read_attributes reports _A_SUBDIR for a directory, so a caller may hand it back; on a file
    // the same bit is refused below.
    if (directory) wanted &= static_cast<WORD>(~_A_SUBDIR);
    if ((wanted & ~kSettableBits) != 0) return ERROR_ACCESS_DENIED;
    if (directory) return write_stored(host, status, wanted);

    // Extended attributes of a file take write access, so a read-only file
    // is made writable for the change and read-only again after it.
    const bool was_read_only = host_read_only(status);
    if (was_read_only && ::chmod(host.c_str(), status.st_mode | S_IWUSR) != 0)
        return dos_error_from_errno(errno, host);
    WORD error = write_stored(host, status, wanted & kStoredBits);
    mode_t mode = status.st_mode & 07777;
    // Setting read-only turns 0644 into 0444. Clearing it turns 0444 into 0644, as just the
    // owner's write bit is added; a file that was writable keeps its mode.
    if ((wanted & _A_RDONLY) != 0)
        mode &= ~kWriteBits;
    else if (was_read_only)
        mode |= S_IWUSR;
    // Runs even when write_stored failed, because the file may have been made writable above. The
    // first error is the one returned.
    if (::chmod(host.c_str(), mode) != 0 && error == 0) error = dos_error_from_errno(errno, host);
    return error;
}

void mark_archive(const std::filesystem::path& host) {
    WORD error = 0;
    if (auto attributes = read_attributes(host, error); attributes && (*attributes & _A_ARCH) == 0)
        write_attributes(host, *attributes | _A_ARCH);
}

void forget_attributes(const struct stat& status) { attribute_side_table().erase(status.st_dev, status.st_ino); }

}  // namespace plat::dos
