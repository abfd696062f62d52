/*
 * Exercises DOS file attributes through the calls a program makes and compares them with the state
 * of the host files behind them. The fixture tests set or create a file by its DOS path, read the
 * attributes back, and look at host permissions, extended attributes or contents where these
 * matter. The last test uses the side table directly and needs no booted system.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <filesystem>

#include "../files/attribute_side_table.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace fs = std::filesystem;

class FilesAttributesTest : public SystemTest {
protected:
    // The attributes, or 0x10000 plus the DOS error.
    unsigned attributes_of(const char* path) {
        UINT attributes = 0xFFFF;
        const UINT error = _dos_getfileattr(path, &attributes);
        return error == 0 ? attributes : 0x10000u | error;
    }
    // Looks at the host's owner write permission itself, to show that the read-only attribute
    // reaches the real file.
    static bool host_writable(const fs::path& path) {
        return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
    }
};

TEST_F(FilesAttributesTest, EveryCombinationRoundTrips) {
    write_file(drive_c("FILE.TXT"), "x");
    const unsigned combinations[] = {_A_NORMAL, _A_RDONLY, _A_HIDDEN, _A_SYSTEM, _A_ARCH, _A_RDONLY | _A_HIDDEN,
                                     _A_HIDDEN | _A_SYSTEM | _A_ARCH, _A_RDONLY | _A_HIDDEN | _A_SYSTEM | _A_ARCH,
                                     _A_NORMAL};
    // All rounds use the same file, so a bit left over from the round before would show. The
    // closing _A_NORMAL follows a round with all four bits set and proves that they can be
    // cleared.
    for (unsigned attributes : combinations) {
        // Set through a lower-case path and read through an upper-case one: both must reach the
        // same file.
        ASSERT_EQ(_dos_setfileattr("c:\\file.txt", static_cast<UINT>(attributes)), 0u) << attributes;
        EXPECT_EQ(attributes_of("C:\\FILE.TXT"), attributes);
        EXPECT_EQ(host_writable(drive_c("FILE.TXT")), (attributes & _A_RDONLY) == 0) << attributes;
    }
}

TEST_F(FilesAttributesTest, TheHostKeepsThemWhereOthersCanSeeThem) {
    write_file(drive_c("FILE.TXT"), "x");
    ASSERT_EQ(_dos_setfileattr("C:\\FILE.TXT", _A_HIDDEN | _A_SYSTEM), 0u);
    char text[16] = {};
    // getxattr adds no terminating zero. Reading one byte less than the zeroed buffer holds keeps
    // the text terminated for the comparison below.
    const ssize_t length = ::getxattr(drive_c("FILE.TXT").c_str(), "user.DOSATTRIB", text, sizeof text - 1);
    if (length < 0) GTEST_SKIP() << "the temporary directory takes no extended attributes";
    // Hidden is 2 and system is 4, together 6, stored as hexadecimal text.
    EXPECT_STREQ(text, "0x6");
    // A file made read-only outside is read-only here too.
    fs::permissions(drive_c("FILE.TXT"), fs::perms::owner_read | fs::perms::group_read);
    // The read-only bit comes from the host permissions and the other two from the stored
    // attributes; the result joins them.
    EXPECT_EQ(attributes_of("C:\\FILE.TXT"), _A_RDONLY | _A_HIDDEN | _A_SYSTEM);
}

// A host superuser passes ordinary permission checks, so the refusals here cannot rest on the
// host's file mode alone.
TEST_F(FilesAttributesTest, ReadOnlyFilesRefuseWritesEvenToTheAdministrator) {
    write_file(drive_c("FILE.TXT"), "keep");
    ASSERT_EQ(_dos_setfileattr("C:\\FILE.TXT", _A_RDONLY), 0u);
    EXPECT_EQ(_lopen("C:\\FILE.TXT", WRITE), HFILE_ERROR);
    EXPECT_EQ(plat::dos::last_error(), ERROR_ACCESS_DENIED);
    // Creating over an existing file would empty it; the contents check at the end shows that the
    // refused call left it alone.
    EXPECT_EQ(_lcreat("C:\\FILE.TXT", 0), HFILE_ERROR);
    EXPECT_EQ(_unlink("C:\\FILE.TXT"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_ACCESS_DENIED);
    const HFILE reader = _lopen("C:\\FILE.TXT", READ);
    EXPECT_NE(reader, HFILE_ERROR);
    _lclose(reader);
    EXPECT_EQ(read_file(drive_c("FILE.TXT")), "keep");
}

TEST_F(FilesAttributesTest, CreatingAndWritingSetTheArchiveBit) {
    const HFILE file = _lcreat("C:\\NEW.TXT", _A_HIDDEN);
    ASSERT_NE(file, HFILE_ERROR);
    _lclose(file);
    EXPECT_EQ(attributes_of("C:\\NEW.TXT"), _A_HIDDEN | _A_ARCH);

    // Clears the archive bit, so that the steps below show which kind of access sets it again.
    ASSERT_EQ(_dos_setfileattr("C:\\NEW.TXT", _A_NORMAL), 0u);
    HFILE reader = _lopen("C:\\NEW.TXT", READ);
    _lclose(reader);
    EXPECT_EQ(attributes_of("C:\\NEW.TXT"), _A_NORMAL);  // reading changes nothing
    HFILE writer = _lopen("C:\\NEW.TXT", WRITE);
    _lwrite(writer, "x", 1);
    _lclose(writer);
    EXPECT_EQ(attributes_of("C:\\NEW.TXT"), _A_ARCH);

    // A read-only file is created read-only but its handle still writes.
    const HFILE locked = _lcreat("C:\\LOCKED.TXT", _A_RDONLY);
    ASSERT_NE(locked, HFILE_ERROR);
    // The attribute governs later opens, not the handle that created the file; otherwise a program
    // could not fill a read-only file it makes.
    EXPECT_EQ(_lwrite(locked, "data", 4), 4u);
    _lclose(locked);
    EXPECT_EQ(attributes_of("C:\\LOCKED.TXT"), _A_RDONLY | _A_ARCH);
    EXPECT_EQ(read_file(drive_c("LOCKED.TXT")), "data");
}

TEST_F(FilesAttributesTest, Directories) {
    fs::create_directories(drive_c("WINWORD"));
    // A directory reports its own bit without any attribute having been set.
    EXPECT_EQ(attributes_of("C:\\WINWORD"), _A_SUBDIR);
    // The directory bit may be given where it holds, not set on a file.
    ASSERT_EQ(_dos_setfileattr("C:\\WINWORD", _A_SUBDIR | _A_HIDDEN | _A_RDONLY), 0u);
    EXPECT_EQ(attributes_of("C:\\WINWORD"), _A_SUBDIR | _A_HIDDEN | _A_RDONLY);
    // A read-only directory still takes new files, as on DOS.
    const HFILE file = _lcreat("C:\\WINWORD\\NEW.DOC", 0);
    EXPECT_NE(file, HFILE_ERROR);
    _lclose(file);
    write_file(drive_c("FILE.TXT"), "x");
    // FILE.TXT is a plain file, so the directory bit that WINWORD accepted above is refused here.
    EXPECT_EQ(_dos_setfileattr("C:\\FILE.TXT", _A_SUBDIR), ERROR_ACCESS_DENIED);
    EXPECT_EQ(_dos_setfileattr("C:\\FILE.TXT", _A_VOLID), ERROR_ACCESS_DENIED);
    EXPECT_EQ(_dos_setfileattr("C:\\FILE.TXT", 0x100), ERROR_ACCESS_DENIED);
}

TEST_F(FilesAttributesTest, BadPaths) {
    struct Case {
        const char* path;
        UINT error;
    };
    // A missing last name gives "file not found", while a missing directory on the way gives "path
    // not found". Boot maps no Q: at all; it maps A: but does not create the host directory behind
    // it, so that drive is known but not ready.
    const Case cases[] = {
        {"C:\\MISSING.TXT", ERROR_FILE_NOT_FOUND}, {"C:\\NODIR\\FILE.TXT", ERROR_PATH_NOT_FOUND},
        {"Q:\\FILE.TXT", ERROR_INVALID_DRIVE},     {"A:\\FILE.TXT", ERROR_NOT_READY},
        {"C:\\BAD|NAME", ERROR_PATH_NOT_FOUND},    {nullptr, ERROR_PATH_NOT_FOUND},
    };
    for (const Case& c : cases) {
        UINT attributes = 0;
        // Reading and setting must report the same error for the same path.
        EXPECT_EQ(_dos_getfileattr(c.path, &attributes), c.error) << (c.path ? c.path : "null");
        EXPECT_EQ(_dos_setfileattr(c.path, _A_HIDDEN), c.error) << (c.path ? c.path : "null");
    }
    // The path is good here, since boot creates WIN.INI; only the missing result pointer is at
    // fault.
    EXPECT_EQ(_dos_getfileattr("C:\\WINDOWS\\WIN.INI", nullptr), ERROR_INVALID_PARAMETER);
}

TEST(FilesAttributeSideTable, KeepsBitsPerFileAndDropsEmptyEntries) {
    plat::dos::AttributeSideTable table;
    // Entries are keyed by both numbers: (1, 10), (1, 11) and (2, 10) each share a number with
    // another and must still stay apart.
    table.set(1, 10, _A_HIDDEN);
    table.set(1, 11, _A_SYSTEM | _A_ARCH);
    table.set(2, 10, _A_ARCH);
    EXPECT_EQ(table.get(1, 10), _A_HIDDEN);
    EXPECT_EQ(table.get(1, 11), _A_SYSTEM | _A_ARCH);
    EXPECT_EQ(table.get(2, 10), _A_ARCH);
    EXPECT_EQ(table.get(3, 10), 0);
    // Setting no bits and erasing must look the same to a reader: both entries give 0 afterwards,
    // as does (3, 10), which was never set. The neighbour (1, 11) keeps its bits.
    table.set(1, 10, 0);
    table.erase(2, 10);
    EXPECT_EQ(table.get(1, 10), 0);
    EXPECT_EQ(table.get(2, 10), 0);
    EXPECT_EQ(table.get(1, 11), _A_SYSTEM | _A_ARCH);
}

}  // namespace
