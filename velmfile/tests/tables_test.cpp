// The file type, cubbyhole and converter tables: every operation's
// answers and limits, and the guard on the cubbyhole block.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "tables/converters.h"
#include "dos_files.h"
#include "tables/cubbyholes.h"
#include "tables/file_types.h"
#include "platform/faults.h"
#include "velmfile_test_support.h"

namespace {

using namespace velmfile;

// Runs the operations of each table at and past their limits and checks the answers, the order of
// the entries and what is cut. File types and cubbyholes share a fixture because a cubbyhole
// refers to its type and extension by index, so removing either one has to correct the cubbyholes
// as well. Three helpers list a table's names for comparing. The later tests cover converters,
// device names, dialog error texts and the title cache.
std::vector<std::string> type_names(const FileTypeTable& table) {
    std::vector<std::string> names;
    for (int i = 0; i < table.count; ++i) names.push_back(table.records[i].name);
    return names;
}

// The type is an index from 0 and is not checked here, so callers must pass one the table holds.
std::vector<std::string> extensions_of(const FileTypeTable& table, int type) {
    std::vector<std::string> extensions;
    for (int i = 0; i < table.records[type].extension_count; ++i) extensions.push_back(table.records[type].extensions[i]);
    return extensions;
}

std::vector<std::string> cubbyhole_names(const CubbyholeTable& table) {
    std::vector<std::string> names;
    for (int i = 0; i < table.count; ++i) names.push_back(cubbyhole_at(table, i)->name);
    return names;
}

class FileTypes : public ::testing::Test {
protected:
    void SetUp() override {
        clear_file_types(types);
        ASSERT_TRUE(allocate_cubbyholes(cubbyholes));
    }
    // Runs after every test, so a test that spoils the table's fields has to leave them in a state
    // that can be freed.
    void TearDown() override { free_cubbyholes(cubbyholes); }
    FileTypeTable types;
    CubbyholeTable cubbyholes;
};

// add_file_type answers the new number of types, not an index, so the first gives 1. A name
// already there gives -2 and a full table -1.
TEST_F(FileTypes, AddingStopsAt31TypesAndRefusesANameInAnyCase) {
    EXPECT_EQ(add_file_type(types, "All Files"), 1);
    EXPECT_EQ(add_file_type(types, "ALL FILES"), -2);
    EXPECT_EQ(add_file_type(types, "Documents"), 2);
    for (int n = 3; n <= kMaxAddedFileTypes; ++n) EXPECT_EQ(add_file_type(types, ("Type " + std::to_string(n)).c_str()), n);
    EXPECT_EQ(add_file_type(types, "One too many"), -1) << "the 32nd type";
    EXPECT_EQ(add_file_type(types, "Documents"), -1) << "a full table answers -1 first";
    EXPECT_EQ(types.count, 31);
    // The table has 32 records, but adding stops at 31 and leaves the last one empty.
    EXPECT_EQ(types.records[31].name[0], '\0');

    clear_file_types(types);
    add_file_type(types, std::string(40, 'n').c_str());
    EXPECT_EQ(std::string(types.records[0].name), std::string(31, 'n')) << "cut to 31 characters";
    EXPECT_EQ(types.records[0].extension_count, 0);
}

// Here types are given by index from 0, and the answer is 1 when renamed and 0 when refused. The
// record being renamed is left out of the search for duplicates, or a change of case would be
// refused.
TEST_F(FileTypes, RenamingRefusesAnotherTypesNameButNotItsOwn) {
    add_file_type(types, "All Files");
    add_file_type(types, "Letters");
    EXPECT_EQ(rename_file_type(types, 1, "all files"), 0);
    EXPECT_EQ(rename_file_type(types, 1, "LETTERS"), 1) << "a change of case of its own name";
    EXPECT_EQ(rename_file_type(types, 1, "Memos"), 1);
    EXPECT_EQ(rename_file_type(types, 2, "Nothing"), 0) << "no such type";
    EXPECT_EQ(type_names(types), (std::vector<std::string>{"All Files", "Memos"}));
}

TEST_F(FileTypes, RemovingType2Of4ResetsItsCubbyholesAndTheLaterTypesKeepTheirCubbyholes) {
    for (const char* name : {"All Files", "Documents", "Text", "Pictures"}) add_file_type(types, name);
    add_extension(types, 3, "bmp");
    // The type index of each place in turn. Removing type 2 sets the two places that had it to 0,
    // lowers 3 to 2 and leaves 0 and 1 as they are.
    const short kinds[] = {0, 1, 2, 3, 2};
    for (int i = 0; i < 5; ++i)
        add_cubbyhole(cubbyholes, ("Place " + std::to_string(i)).c_str(), "C:\\", "Word Document", kinds[i], -1);

    EXPECT_EQ(remove_file_type(types, cubbyholes, 2), 1);
    EXPECT_EQ(type_names(types), (std::vector<std::string>{"All Files", "Documents", "Pictures"}));
    // The extensions move down with their record: "bmp" was given to type 3 and is now found at 2.
    EXPECT_EQ(extensions_of(types, 2), (std::vector<std::string>{"bmp"}));
    EXPECT_EQ(types.records[3].name[0], '\0') << "the freed record is cleared";
    EXPECT_EQ(types.records[3].extension_count, 0);
    std::vector<short> after;
    for (int i = 0; i < cubbyholes.count; ++i) after.push_back(cubbyhole_at(cubbyholes, i)->file_type);
    EXPECT_EQ(after, (std::vector<short>{0, 1, 0, 2, 0})) << "Place 3 keeps Pictures";

    // Three types are left, at 0 to 2, so index 3 is the first that does not exist.
    EXPECT_EQ(remove_file_type(types, cubbyholes, 3), 0) << "past the end";
    clear_file_types(types);
    EXPECT_EQ(remove_file_type(types, cubbyholes, 0), 0) << "no types";
}

// The answer is the new number of extensions, with -2 for a duplicate, -1 for a full list and 0
// for a type that does not exist. Duplicates are looked for within one type only.
TEST_F(FileTypes, ExtensionsStopAt12AndRefuseOneTheTypeHas) {
    add_file_type(types, "All Files");
    add_file_type(types, "Documents");
    EXPECT_EQ(add_extension(types, 1, "doc"), 1);
    EXPECT_EQ(add_extension(types, 1, "DOC"), -2);
    EXPECT_EQ(add_extension(types, 1, "text"), 2) << "cut to three characters";
    // The duplicate test sees the cut form: "text" was stored as "tex", so this one is already
    // there in another case.
    EXPECT_EQ(add_extension(types, 1, "TEX"), -2);
    for (int n = 3; n <= kMaxExtensions; ++n) EXPECT_EQ(add_extension(types, 1, ("e" + std::to_string(n)).c_str()), n);
    EXPECT_EQ(add_extension(types, 1, "new"), -1) << "the 13th extension";
    EXPECT_EQ(add_extension(types, 2, "doc"), 0) << "no such type";
    EXPECT_EQ(add_extension(types, 0, "doc"), 1) << "another type may have it";

    // Slot 1 holds "tex", so slot 0 may not take it. On the next line slot 0 only changes the case
    // of its own "doc", which is allowed.
    EXPECT_EQ(rename_extension(types, 1, 0, "tex"), 0);
    EXPECT_EQ(rename_extension(types, 1, 0, "Doc"), 1);
    EXPECT_EQ(rename_extension(types, 1, 12, "xyz"), 0) << "no such extension";
    EXPECT_EQ(remove_extension(types, cubbyholes, 1, 0), 1);
    // The later extensions each move down one slot, so "tex" comes from slot 1 to the front and
    // slot 11 falls free.
    EXPECT_EQ(extensions_of(types, 1).front(), "tex");
    EXPECT_EQ(types.records[1].extension_count, 11);
    EXPECT_EQ(types.records[1].extensions[11][0], '\0') << "the freed slot is cleared";
    EXPECT_EQ(remove_extension(types, cubbyholes, 1, 11), 0);
    // Takes away the only extension of type 0, so that the next call meets an empty list.
    remove_extension(types, cubbyholes, 0, 0);
    EXPECT_EQ(remove_extension(types, cubbyholes, 0, 0), 0) << "a type without extensions";
}

TEST_F(FileTypes, RemovingAnExtensionKeepsTheExtensionEachCubbyholeSavesWith) {
    for (const char* name : {"All Files", "Letters", "Notes"}) add_file_type(types, name);
    for (const char* extension : {"doc", "ltr", "txt"}) add_extension(types, 1, extension);
    add_extension(types, 2, "txt");
    // The extension is an index into the type's list or one of two marks; after is what it must be
    // once slot 1 of type 1 is gone.
    struct Place {
        short type, extension, after;
    };
    const Place places[] = {
        {1, 0, 0},                                    // doc stays doc
        {1, 1, kDefaultExtension},                    // ltr is gone: the save-as type's own
        {1, 2, 1},                                    // txt moves down with its extension
        {1, kNoExtension, kNoExtension},              // no extension stays none
        {1, kDefaultExtension, kDefaultExtension},
        {2, 2, 2},                                    // another type's cubbyhole is left alone
    };
    // add_cubbyhole is given no type table, so it stores the indexes unchecked. That lets the last
    // place hold extension 2 of a type that has only one.
    for (std::size_t i = 0; i < std::size(places); ++i)
        add_cubbyhole(cubbyholes, ("Place " + std::to_string(i)).c_str(), "C:\\", "Word Document", places[i].type,
                      places[i].extension);

    EXPECT_EQ(remove_extension(types, cubbyholes, 1, 1), 1);
    EXPECT_EQ(extensions_of(types, 1), (std::vector<std::string>{"doc", "txt"}));
    for (std::size_t i = 0; i < std::size(places); ++i)
        EXPECT_EQ(cubbyhole_at(cubbyholes, static_cast<int>(i))->save_as_extension, places[i].after) << "Place " << i;
}

using Cubbyholes = FileTypes;

// add_cubbyhole answers the new entry's index from 0, unlike add_file_type, which answers a count.
// A duplicate and a full table both give -1.
TEST_F(Cubbyholes, AddingStopsAt31AndRefusesANameInAnyCase) {
    EXPECT_EQ(add_cubbyhole(cubbyholes, "Letters", "C:\\DOCS", "Word Document", 1, -2), 0);
    EXPECT_EQ(add_cubbyhole(cubbyholes, "LETTERS", "C:\\OTHER", "Word Document", 0, -1), -1);
    for (int n = 1; n < kMaxCubbyholes; ++n)
        EXPECT_EQ(add_cubbyhole(cubbyholes, ("Place " + std::to_string(n)).c_str(), "C:\\", "Text Only", 0, -1), n);
    EXPECT_EQ(add_cubbyhole(cubbyholes, "The 32nd", "C:\\", "Text Only", 0, -1), -1);
    EXPECT_EQ(cubbyholes.count, 31);
    const Cubbyhole& first = *cubbyhole_at(cubbyholes, 0);
    EXPECT_STREQ(first.path, "C:\\DOCS");
    EXPECT_EQ(first.file_type, 1);
    EXPECT_EQ(first.save_as_extension, -2);
    // Past the last entry the answer is null, so a caller with an unchecked index must test it.
    EXPECT_EQ(cubbyhole_at(cubbyholes, 31), nullptr);
}

TEST_F(Cubbyholes, TextsAreCutToTheirFieldsAndChangeSkipsTheDuplicateTest) {
    const std::string long_path = "C:\\" + std::string(300, 'p');
    ASSERT_EQ(add_cubbyhole(cubbyholes, std::string(40, 'n').c_str(), long_path.c_str(), std::string(40, 'c').c_str(), 0, -1), 0);
    const Cubbyhole& cut = *cubbyhole_at(cubbyholes, 0);
    EXPECT_EQ(std::string(cut.name), std::string(31, 'n'));
    EXPECT_EQ(std::string(cut.path), long_path.substr(0, 255));
    EXPECT_EQ(std::string(cut.save_as_converter), std::string(31, 'c'));

    add_cubbyhole(cubbyholes, "Second", "C:\\TWO", "Text Only", 0, -1);
    // The last argument is the index to change. "second" is accepted beside "Second", so a caller
    // that wants names to differ has to look for duplicates first.
    EXPECT_TRUE(change_cubbyhole(cubbyholes, "second", "C:\\NEW", "Rich Text Format", 2, 1, 0));
    EXPECT_EQ(cubbyhole_names(cubbyholes), (std::vector<std::string>{"second", "Second"}));
    EXPECT_FALSE(change_cubbyhole(cubbyholes, "x", "C:\\", "x", 0, -1, 2));

    EXPECT_EQ(remove_cubbyhole(cubbyholes, 0), 1);
    EXPECT_EQ(cubbyhole_names(cubbyholes), (std::vector<std::string>{"Second"}));
    // One entry is left, at index 0, so index 1 is refused and the entry stays for the next call
    // to remove.
    EXPECT_EQ(remove_cubbyhole(cubbyholes, 1), 0);
    EXPECT_EQ(remove_cubbyhole(cubbyholes, 0), 1);
    EXPECT_EQ(remove_cubbyhole(cubbyholes, 0), 0) << "none left";
    EXPECT_EQ(find_cubbyhole(cubbyholes, "Second"), -1);
}

TEST_F(Cubbyholes, TheTableIsFoundAgainFromTheSecondCopyOfItsAddress) {
    add_cubbyhole(cubbyholes, "Letters", "C:\\DOCS", "Word Document", 0, -1);
    EXPECT_TRUE(cubbyholes_usable(cubbyholes));
    static const Cubbyhole elsewhere{};
    // An address that is not null but wrong: a test for null alone would not notice it.
    cubbyholes.records = &elsewhere;
    EXPECT_TRUE(cubbyholes_usable(cubbyholes));
    EXPECT_STREQ(cubbyhole_at(cubbyholes, 0)->name, "Letters");
    // With both copies of the address wrong there is nothing to find the table by, and the guard
    // must answer false.
    cubbyholes.records_copy = &elsewhere;
    cubbyholes.records = nullptr;
    EXPECT_FALSE(cubbyholes_usable(cubbyholes));
    // Two of the fields no longer point at the block. They are emptied so that free_cubbyholes in
    // TearDown is not handed the address of elsewhere.
    cubbyholes.records = cubbyholes.records_copy = nullptr;
    cubbyholes.block = 0;
}

// A write that goes around the operations faults at once, also right after one of them.
TEST(CubbyholeBlockDeathTest, AStrayWriteBetweenUpdatesFaults) {
    // In this style the child process starts the test program again and runs this test from its
    // beginning, so it allocates a table of its own before the fatal write.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CubbyholeTable table;
    ASSERT_TRUE(allocate_cubbyholes(table));
    ASSERT_EQ(add_cubbyhole(table, "Letters", "C:\\DOCS", "Word Document", 0, -1), 0);
    // The records are reached through a pointer to const, so only a cast like this gets past the
    // compiler. The write is then stopped by the block itself.
    auto* stray = const_cast<Cubbyhole*>(table.records);
    EXPECT_EQ(stray[0].name[0], 'L') << "the block can be read";
    EXPECT_DEATH(stray[0].name[0] = 'X', "");
    // Only entry 0 is in use; the unused entries are guarded as well.
    EXPECT_DEATH(stray[5].file_type = 3, "");
    free_cubbyholes(table);
}

TEST(SaveAsConverters, NameBeforeTheFirstCommaExtensionAfterTheLastBlankOrComma) {
    struct Case {
        const char* value;
        const char* name;
        const char* extension;
    };
    // "Works" has neither comma nor blank, so the whole value is the name and its first three
    // letters the extension. "Lotus 1-2-3 wk1" has no comma and keeps its full name, while the
    // last blank still gives "wk1". Names are cut to 31 characters.
    const Case cases[] = {
        {"Word for Windows 2.0,C:\\WINDOWS\\MSAPPS\\TEXTCONV\\WORDWIN.CNV,doc", "Word for Windows 2.0", "doc"},
        {"WordPerfect 5.1, C:\\CONV\\WPFT5.CNV, wpd", "WordPerfect 5.1", "wpd"},
        {"Works", "Works", "Wor"},
        {"Lotus 1-2-3 wk1", "Lotus 1-2-3 wk1", "wk1"},
        {"A name much longer than thirty-one characters,C:\\X.CNV,html", "A name much longer than thirty-", "htm"},
        {"", "", ""},
        {"Trailing,", "Trailing", ""},
    };
    for (const Case& c : cases) {
        const SaveAsConverter converter = converter_of_value(c.value);
        EXPECT_STREQ(converter.name, c.name) << c.value;
        EXPECT_STREQ(converter.extension, c.extension) << c.value;
    }
}

using velmfile_test::VelmfileTest;

// Word's 40 converters come first and take records 0 to 39. The system's fill 40 to 63, so only 24
// of its 30 find room.
TEST_F(VelmfileTest, ConvertersComeFromWordsListThenTheSystemsUpTo64) {
    std::string word = "[MSWord Text Converters]\r\n";
    for (int i = 1; i <= 40; ++i) word += "Key" + std::to_string(i) + "=Word Format " + std::to_string(i) + ",C:\\C.CNV,w" + std::to_string(i) + "\r\n";
    std::string system_list = "[MS Text Converters]\r\n";
    for (int i = 1; i <= 30; ++i) system_list += "Sys" + std::to_string(i) + "=System Format " + std::to_string(i) + ", C:\\S.CNV, s" + std::to_string(i) + "\r\n";
    write_file(drive_c("WINDOWS/WINWORD6.INI"), word);
    // The old contents are read and written back in front, because the other sections of WIN.INI
    // must stay.
    write_file(drive_c("WINDOWS/WIN.INI"), read_file(drive_c("WINDOWS/WIN.INI")) + "\r\n" + system_list);
    ConverterTable& table = state().converters;
    fill_converters(table);
    ASSERT_EQ(table.count, kMaxConverters);
    EXPECT_STREQ(table.records[0].name, "Word Format 1");
    EXPECT_STREQ(table.records[0].extension, "w1");
    EXPECT_STREQ(table.records[39].name, "Word Format 40");
    EXPECT_STREQ(table.records[40].name, "System Format 1");
    EXPECT_STREQ(table.records[40].extension, "s1");
    EXPECT_STREQ(table.records[63].name, "System Format 24");

    // Makes the next GlobalAlloc fail. The table still holds 64 entries here, so a count of 0
    // shows that a failed fill does not leave the old list behind. The fault is lifted before the
    // check, as it is shared by the whole program.
    plat::faults().global_alloc_successes = 0;
    fill_converters(table);
    plat::faults().global_alloc_successes.reset();
    EXPECT_EQ(table.count, 0) << "without the key list's block the table stays empty";
}

}  // namespace

namespace {

TEST(DeviceNames, TheLastComponentCutAtItsFirstDotNamesADevice) {
    struct Case {
        const char* path;
        bool device;
    };
    // Only what follows the last backslash or colon counts, so a directory called CON does no
    // harm. "com4.x.y" is cut to "com4" and is a device; ".con" is cut to nothing and is not.
    // Numbers count too: "com4" is on the list and "com5" is not.
    const Case cases[] = {
        {"con", true},           {"C:\\DOCS\\CON.TXT", true}, {"c:\\docs\\Lpt1.doc", true}, {"A:nul", true},
        {"prn.", true},          {"com4.x.y", true},          {"C:\\CON\\LETTER.DOC", false}, {"console", false},
        {"com5", false},         {"lpt", false},              {"C:\\DOCS\\", false},          {"", false},
        {".con", false},         {nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(velmfile::is_reserved_device_name(c.path), c.device) << (c.path ? c.path : "null");
}

}  // namespace

#include "dialog/dialog_run.h"

namespace {

TEST(ExtendedErrors, EachCommonDialogErrorHasItsText) {
    struct Case {
        DWORD error;
        UINT text;
    };
    // The answer is a text number, 0 where there is none. The numbers run on from one group of
    // errors to the next: the general ones end at 12, the print errors go from 13 to 23, then come
    // 24 and 25. Error 12 itself has no text, though 12 is a text number.
    const Case cases[] = {
        {0, 0},           {CDERR_DIALOGFAILURE, 1}, {CDERR_STRUCTSIZE, 2},       {CDERR_NOHOOK, 12},
        {12, 0},          {PDERR_SETUPFAILURE, 13}, {PDERR_PRINTERNOTFOUND, 23}, {0x100C, 0},
        {CFERR_NOFONTS, 24}, {FNERR_SUBCLASSFAILURE, 25}, {FNERR_BUFFERTOOSMALL, 27}, {0x3004, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(velmfile::extended_error_text(c.error), c.text) << c.error;
}

}  // namespace

#include "dialog/title_cache.h"

namespace {

// add() answers a pointer to the entry's length byte, with the characters right after it. " Memo"
// takes 1 + 5 bytes, so the next entry begins at first + 6.
TEST(TitleCache, EntriesFollowOneAnotherUntilTheBlockIsFull) {
    velmfile::TitleCache cache;
    ASSERT_TRUE(cache.take());
    const BYTE* first = cache.add(" Memo");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first[0], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first + 1), 5), " Memo");
    const BYTE* second = cache.add(std::string(300, 't').c_str());
    EXPECT_EQ(second, first + 6) << "right after the first";
    EXPECT_EQ(second[0], 255) << "cut to what a length byte holds";
    int added = 2;
    while (cache.add(std::string(255, 'x').c_str())) ++added;
    // The two entries take 6 and 256 bytes and one byte is kept for the closing zero. The
    // remaining 64737 bytes hold 252 more entries of 256, which makes 254.
    EXPECT_EQ(added, 2 + (65000 - 6 - 256 - 1) / 256) << "only whole entries that fit within 65000 bytes";
    // The first entry and 253 of 256 bytes end at 64774, where the closing zero must stand.
    EXPECT_EQ(first[6 + 256 * (added - 1)], 0) << "the cache still reads as one string";
    cache.clear();
    // clear() keeps the block and only starts over in it, so the address is the same; entries
    // handed out earlier are overwritten. After release() there is no block and add() answers
    // null.
    EXPECT_EQ(cache.add(" Again"), first) << "cleared, it starts again";
    cache.release();
    EXPECT_EQ(cache.add(" Gone"), nullptr);
}

}  // namespace
