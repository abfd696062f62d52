/*
 * Checks directory searches through the DOS pair _dos_findfirst and _dos_findnext and through the
 * wider pair find_first_long and find_next_long. The fixture fills C:\DOCS with entries that
 * differ in case, extension, attributes and name length, and the table tests compare whole lists
 * of names, order included. The caller's record ties a search together: the first call fills it
 * and later calls move it on until they return an error. Other tests look at the details in the
 * record, searches run side by side, error codes and searches given up halfway.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace fs = std::filesystem;

class FilesFindTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        write_file(drive_c("DOCS/Letter.doc"), "12345");
        write_file(drive_c("DOCS/MEMO.DOC"), "1");
        write_file(drive_c("DOCS/memo.txt"), "22");
        write_file(drive_c("DOCS/README"), "333");
        write_file(drive_c("DOCS/SECRET.DOC"), "4");
        write_file(drive_c("DOCS/BOOT.SYS"), "5");
        // Spaces and an eight-letter extension: neither kind of search is expected to list this
        // name.
        write_file(drive_c("DOCS/A Long Host Name.document"), "6");
        // The base name has nine letters, one more than a DOS name can hold, so the wider search
        // lists it and the DOS search does not.
        write_file(drive_c("DOCS/velmstyle.wll"), "77");
        write_file(drive_c("DOCS/" + std::string(130, 'L') + ".DOC"), "8");  // longer than any path
        fs::create_directories(drive_c("DOCS/OLD"));
        // These two calls go through DOS names and so need the files written above. SECRET.DOC and
        // BOOT.SYS then stay out of a search unless it asks for their attribute.
        EXPECT_EQ(_dos_setfileattr("C:\\DOCS\\SECRET.DOC", _A_HIDDEN), 0u);
        EXPECT_EQ(_dos_setfileattr("C:\\DOCS\\BOOT.SYS", _A_SYSTEM | _A_RDONLY), 0u);
    }

    // Every name a search yields, in order.
    std::vector<std::string> find(const char* pattern, UINT attributes) {
        std::vector<std::string> names;
        find_t found{};
        for (UINT error = _dos_findfirst(pattern, attributes, &found); error == 0; error = _dos_findnext(&found)) {
            names.push_back(found.name);
            // Ends a search that would repeat itself for ever; the longest list expected from
            // C:\DOCS has ten names.
            if (names.size() > 100) break;
        }
        return names;
    }
    // Same loop as find, but with the record and calls of the wider search, so that both can be
    // held against one table.
    std::vector<std::string> find_long(const char* pattern, UINT attributes) {
        std::vector<std::string> names;
        plat::dos::long_find_t found{};
        for (UINT error = plat::dos::find_first_long(pattern, attributes, &found); error == 0;
             error = plat::dos::find_next_long(&found)) {
            names.push_back(found.name);
            if (names.size() > 100) break;
        }
        return names;
    }
    using Names = std::vector<std::string>;
};

struct FindCase {
    const char* pattern;
    UINT attributes;
    std::vector<std::string> names;
};

TEST_F(FilesFindTest, WildcardsAndAttributesSelectTheEntries) {
    // The attributes add to the normal files and do not filter them out: _A_HIDDEN yields
    // SECRET.DOC besides the four ordinary files. The read-only bit needs no asking, as BOOT.SYS
    // comes with _A_SYSTEM alone. Names are expected in sorted order and in upper case, whatever
    // the case on the host.
    const FindCase cases[] = {
        {"C:\\DOCS\\*.*", _A_NORMAL, {"LETTER.DOC", "MEMO.DOC", "MEMO.TXT", "README"}},
        {"C:\\DOCS\\*.*", _A_HIDDEN, {"LETTER.DOC", "MEMO.DOC", "MEMO.TXT", "README", "SECRET.DOC"}},
        {"C:\\DOCS\\*.*", _A_HIDDEN | _A_SYSTEM | _A_SUBDIR,
         {".", "..", "BOOT.SYS", "LETTER.DOC", "MEMO.DOC", "MEMO.TXT", "OLD", "README", "SECRET.DOC"}},
        {"C:\\DOCS\\*.DOC", _A_NORMAL, {"LETTER.DOC", "MEMO.DOC"}},
        {"c:/docs/memo.*", _A_NORMAL, {"MEMO.DOC", "MEMO.TXT"}},
        {"C:\\DOCS\\M?MO.?OC", _A_NORMAL, {"MEMO.DOC"}},
        {"C:\\DOCS\\README?", _A_NORMAL, {"README"}},  // ? also stands for no character at the end
        {"C:\\DOCS\\*", _A_SUBDIR, {".", "..", "OLD", "README"}},  // no dot: no extension
        {"C:\\DOCS\\*.", _A_NORMAL, {"README"}},
        {"C:\\DOCS\\L*.D*", _A_NORMAL, {"LETTER.DOC"}},
        {"C:\\DOCS\\letter.doc", _A_NORMAL, {"LETTER.DOC"}},
        {"C:\\DOCS\\OLD", _A_SUBDIR, {"OLD"}},
        {"C:\\DOCS\\OLD", _A_NORMAL, {}},
        {"C:\\DOCS\\*.XLS", _A_NORMAL, {}},
        {"C:\\*.*", _A_SUBDIR, {"DOCS", "WINDOWS"}},  // no "." or ".." in the root
    };
    for (const FindCase& c : cases) EXPECT_EQ(find(c.pattern, c.attributes), c.names) << c.pattern;
}

TEST_F(FilesFindTest, TheWiderSearchListsLongNamesWholeAndTheDosSearchLeavesThemOut) {
    const FindCase cases[] = {
        {"C:\\DOCS\\*.*", _A_NORMAL, {"LETTER.DOC", "MEMO.DOC", "MEMO.TXT", "README", "VELMSTYLE.WLL"}},
        {"C:\\DOCS\\*.WLL", _A_NORMAL, {"VELMSTYLE.WLL"}},
        {"C:\\DOCS\\V*.*", _A_NORMAL, {"VELMSTYLE.WLL"}},
        {"C:\\DOCS\\velmstyle.wll", _A_NORMAL, {"VELMSTYLE.WLL"}},
        {"C:\\DOCS\\*.*", _A_HIDDEN | _A_SYSTEM | _A_SUBDIR,
         {".", "..", "BOOT.SYS", "LETTER.DOC", "MEMO.DOC", "MEMO.TXT", "OLD", "README", "SECRET.DOC", "VELMSTYLE.WLL"}},
        {"C:\\DOCS\\*.XLS", _A_NORMAL, {}},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(find_long(c.pattern, c.attributes), c.names) << c.pattern;
        // The DOS search must give the same list without the nine-letter name, so the case for
        // *.WLL expects one name from the wider search and none from this one.
        Names short_ones = c.names;
        std::erase(short_ones, "VELMSTYLE.WLL");
        EXPECT_EQ(find(c.pattern, c.attributes), short_ones) << c.pattern;
    }
    plat::dos::long_find_t found{};
    ASSERT_EQ(plat::dos::find_first_long("C:\\DOCS\\*.WLL", _A_NORMAL, &found), 0u);
    // The file was written as 77, two bytes, and it is the only match, so the next step ends the
    // search.
    EXPECT_EQ(found.size, 2u);
    EXPECT_EQ(plat::dos::find_next_long(&found), ERROR_NO_MORE_FILES);
    EXPECT_EQ(plat::dos::find_first_long("C:\\NODIR\\*.*", _A_NORMAL, &found), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(plat::dos::find_first_long("C:\\*.*", _A_NORMAL, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(plat::dos::find_next_long(nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(FilesFindTest, EntriesCarryTheirDetails) {
    ASSERT_EQ(_dos_setfileattr("C:\\DOCS\\LETTER.DOC", _A_ARCH), 0u);
    const HFILE file = _lopen("C:\\DOCS\\LETTER.DOC", READ);
    // DOS packs a date as years since 1980, month and day, and a time as hours, minutes and
    // two-second steps. Here that is year 14, month 1, day 3 and 9:30:10, as the low 5 stands for
    // 10 seconds. A handle opened for READ is enough to set it.
    ASSERT_EQ(_dos_setftime(file, (14 << 9) | (1 << 5) | 3, (9 << 11) | (30 << 5) | 5), 0u);
    _lclose(file);
    find_t found{};
    ASSERT_EQ(_dos_findfirst("C:\\DOCS\\LETTER.DOC", _A_NORMAL, &found), 0u);
    EXPECT_STREQ(found.name, "LETTER.DOC");
    EXPECT_EQ(found.attrib, _A_ARCH);
    EXPECT_EQ(found.size, 5u);
    EXPECT_EQ(found.wr_date, (14 << 9) | (1 << 5) | 3);
    EXPECT_EQ(found.wr_time, (9 << 11) | (30 << 5) | 5);
    // A name without wildcards is still a search: it yields its one entry and then ends like the
    // others.
    EXPECT_EQ(_dos_findnext(&found), ERROR_NO_MORE_FILES);

    ASSERT_EQ(_dos_findfirst("C:\\DOCS\\B*.*", _A_SYSTEM, &found), 0u);
    EXPECT_EQ(found.attrib, _A_SYSTEM | _A_RDONLY);
    ASSERT_EQ(_dos_findfirst("C:\\DOCS\\OLD", _A_SUBDIR, &found), 0u);
    EXPECT_EQ(found.attrib, _A_SUBDIR);
    EXPECT_EQ(found.size, 0u);
}

TEST_F(FilesFindTest, RelativePatternsAndSearchesSideBySide) {
    ASSERT_EQ(_chdir("C:\\DOCS"), 0);
    // Each record keeps its own place, so steps in one search must not move or end the other.
    find_t docs{};
    find_t texts{};
    ASSERT_EQ(_dos_findfirst("*.DOC", _A_NORMAL, &docs), 0u);
    ASSERT_EQ(_dos_findfirst("*.TXT", _A_NORMAL, &texts), 0u);
    EXPECT_STREQ(docs.name, "LETTER.DOC");
    EXPECT_STREQ(texts.name, "MEMO.TXT");
    EXPECT_EQ(_dos_findnext(&docs), 0u);
    EXPECT_STREQ(docs.name, "MEMO.DOC");
    EXPECT_EQ(_dos_findnext(&texts), ERROR_NO_MORE_FILES);
    // SECRET.DOC also matches *.DOC but is hidden, so the search ends after MEMO.DOC. Asking once
    // more gives the same error again and does not start over.
    EXPECT_EQ(_dos_findnext(&docs), ERROR_NO_MORE_FILES);
    EXPECT_EQ(_dos_findnext(&docs), ERROR_NO_MORE_FILES);
}

TEST_F(FilesFindTest, FailedSearches) {
    find_t found{};
    struct Case {
        const char* pattern;
        UINT attributes;
        UINT error;
    };
    // An existing directory without a match gives ERROR_NO_MORE_FILES, while a missing directory,
    // or a file used as one, gives ERROR_PATH_NOT_FOUND. A null pattern counts as a bad path.
    const Case cases[] = {
        {"C:\\DOCS\\*.XLS", _A_NORMAL, ERROR_NO_MORE_FILES},
        {"C:\\NODIR\\*.*", _A_NORMAL, ERROR_PATH_NOT_FOUND},
        {"C:\\DOCS\\LETTER.DOC\\*.*", _A_NORMAL, ERROR_PATH_NOT_FOUND},
        {"C:\\D*\\*.*", _A_NORMAL, ERROR_PATH_NOT_FOUND},  // wildcards only in the last name
        {"Q:\\*.*", _A_NORMAL, ERROR_INVALID_DRIVE},
        {"A:\\*.*", _A_NORMAL, ERROR_NOT_READY},
        {"C:\\*.*", _A_VOLID, ERROR_NO_MORE_FILES},
        {nullptr, _A_NORMAL, ERROR_PATH_NOT_FOUND},
    };
    for (const Case& c : cases) EXPECT_EQ(_dos_findfirst(c.pattern, c.attributes, &found), c.error);
    EXPECT_EQ(_dos_findfirst("C:\\*.*", _A_NORMAL, nullptr), ERROR_INVALID_PARAMETER);
    // A record that no search filled ends at once.
    find_t blank{};
    EXPECT_EQ(_dos_findnext(&blank), ERROR_NO_MORE_FILES);
    // A failed search in a record ends the one it held.
    ASSERT_EQ(_dos_findfirst("C:\\DOCS\\*.*", _A_NORMAL, &found), 0u);
    // The earlier search had three names left after LETTER.DOC. If the failed one did not end it,
    // the next call would still yield MEMO.DOC.
    EXPECT_EQ(_dos_findfirst("C:\\DOCS\\*.XLS", _A_NORMAL, &found), ERROR_NO_MORE_FILES);
    EXPECT_EQ(_dos_findnext(&found), ERROR_NO_MORE_FILES);
}

TEST_F(FilesFindTest, ManyAbandonedSearchesDoNotPileUp) {
    find_t found{};
    // None of these searches is run to its end, and the same record is filled anew each time, so a
    // search that kept something until its end would leave it behind 1000 times.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(_dos_findfirst("C:\\DOCS\\*.*", _A_NORMAL, &found), 0u);
    // The newest search still goes on.
    EXPECT_EQ(_dos_findnext(&found), 0u);
    // The last _dos_findfirst gave LETTER.DOC, so its first step onward is MEMO.DOC.
    EXPECT_STREQ(found.name, "MEMO.DOC");
}

}  // namespace
