// VELMFILE.INI read and written back, with the default cubbyholes from
// WINWORD6.INI and bad files read as far as their values are sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/faults.h"
#include "addin/settings.h"
#include "velmfile_test_support.h"

namespace {

using namespace velmfile;

// Writes settings files, has read_settings load them into the shared state() and checks the
// cubbyholes, file types and other values that come out; the later tests also save and read back.
// The fixture supplies Word's own settings, a current directory and an empty cubbyhole block,
// which must be there before a read. Two helpers turn the tables into rows of text so that whole
// tables can be compared at once. These are Word's settings, which supply the default cubbyhole
// paths.
constexpr const char* kWordSettings =
    "[Microsoft Word]\r\n"
    "DOC-PATH=C:\\WINWORD\\DOCS\\\r\n"
    "USER-DOT-PATH=C:\\\r\n"
    "AUTOSAVE-PATH=C:\\WINWORD\\AUTOSAVE\r\n";

class Settings : public velmfile_test::VelmfileTest {
protected:
    void SetUp() override {
        VelmfileTest::SetUp();
        std::filesystem::create_directories(drive_c("WINWORD/STARTUP"));
        std::filesystem::create_directories(drive_c("WORK"));
        write_file(drive_c("WINDOWS/WINWORD6.INI"), kWordSettings);
        // The current directory is the default for the three remembered directories, so it is
        // fixed here for the tests to compare with.
        _chdir("C:\\WORK");
        ASSERT_TRUE(allocate_cubbyholes(state().cubbyholes));
    }
    void TearDown() override {
        // The disk limit is shared by the whole program. Clearing it here keeps it from reaching
        // the next test if this one stops early.
        plat::faults().disk_bytes_left.reset();
        VelmfileTest::TearDown();
    }

    // Replaces the settings file and loads it into the same state. A test that compares the
    // cubbyholes of a second read frees and allocates their block first, so that it starts from an
    // empty table.
    void read(const std::string& text) {
        write_file(settings_file(), text);
        read_settings(state());
    }
    // The cubbyholes as "name|path|converter|type|extension".
    static std::vector<std::string> cubbyholes() {
        std::vector<std::string> rows;
        const CubbyholeTable& table = state().cubbyholes;
        for (int i = 0; i < table.count; ++i) {
            const Cubbyhole& c = *cubbyhole_at(table, i);
            rows.push_back(std::string(c.name) + "|" + c.path + "|" + c.save_as_converter + "|" +
                           std::to_string(c.file_type) + "|" + std::to_string(c.save_as_extension));
        }
        return rows;
    }
    // The file types as "name:ext,ext".
    static std::vector<std::string> file_types() {
        std::vector<std::string> rows;
        const FileTypeTable& table = state().file_types;
        for (int i = 0; i < table.count; ++i) {
            std::string row = std::string(table.records[i].name) + ":";
            // The comma goes before each extension but the first, so a type without extensions
            // reads as its name and a bare colon, such as "Nothing:".
            for (int e = 0; e < table.records[i].extension_count; ++e)
                row += std::string(e ? "," : "") + table.records[i].extensions[e];
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(Settings, WithoutAFileTheDefaultsComeFromWordsSettings) {
    read_settings(state());
    EXPECT_EQ(cubbyholes(), (std::vector<std::string>{
                                "Documents|C:\\WINWORD\\DOCS|Word Document|0|-1",
                                "User Templates|C:\\|Document Template|0|-1",
                                "Clipart Pictures||Word Document|0|-1",
                                "Autosave Files|C:\\WINWORD\\AUTOSAVE|Word Document|0|-1",
                            }));
    EXPECT_EQ(file_types(), (std::vector<std::string>{"All Files:*"}));
    const FileManagerSettings& settings = state().settings;
    EXPECT_STREQ(settings.last_dir, "C:\\WORK") << "the current directory";
    EXPECT_STREQ(settings.last_move_dir, "C:\\WORK");
    EXPECT_STREQ(settings.last_copy_dir, "C:\\WORK");
    EXPECT_EQ(settings.title_threshold, 8);
    EXPECT_EQ(settings.show_titles, 0);
    EXPECT_EQ(settings.keep_it_simple, 0);
    EXPECT_TRUE(state().menus_to_add);
    // The read itself wrote this file. It holds the menus mark and the one default type; the
    // default cubbyholes are in memory only.
    EXPECT_EQ(settings_text(),
              "[VELM File Open]\r\nMenusAdded=1\r\nNumFilters=1\r\nFilter1=All Files\r\n\r\n"
              "[All Files]\r\nNumExtensions=1\r\nExtension1=*\r\n");

    // Stands for a second start: with a new block, the read now finds the file the first read
    // wrote.
    free_cubbyholes(state().cubbyholes);
    ASSERT_TRUE(allocate_cubbyholes(state().cubbyholes));
    read_settings(state());
    EXPECT_FALSE(state().menus_to_add) << "the mark was found";
}

TEST_F(Settings, EntriesAreReadInTheirOrderDroppingDuplicatesAndThe32nd) {
    std::string text =
        "[VELM File Open]\r\nLastDir=C:\\DOCS\r\nLastCopyDir=C:\\COPIES\r\nMenusAdded=1\r\nShowTitles=1\r\n"
        "KeepItSimple=1\r\nAddFileNameWhenTitleLenLessThan=0\r\nNumFilters=3\r\nCurrentFilter=2\r\n"
        "Filter1=All Files\r\nFilter2=Documents\r\nFilter3=Nothing\r\n"
        "[All Files]\r\nNumExtensions=1\r\nExtension1=*\r\n[Documents]\r\nNumExtensions=2\r\nExtension1=doc\r\n"
        "Extension2=DOT\r\n"
        "[Cubbyholes]\r\nNumCubbies=34\r\n";
    // Entry 2 repeats entry 1 in capitals. Of the 34 entries one is dropped as a duplicate, and
    // the 31 places are filled by entry 1 and entries 3 to 32.
    for (int n = 1; n <= 34; ++n) {
        const std::string name = n == 2 ? "LETTERS" : "Place " + std::to_string(n);
        text += "CubbieName" + std::to_string(n) + "=" + (n == 1 ? "Letters" : name) + "\r\n";
        text += "CubbiePath" + std::to_string(n) + "=C:\\P" + std::to_string(n) + "\r\n";
    }
    // These keys still belong to [Cubbyholes], the last section begun. Their numbers are those of
    // the file's entries, not of the rows: key 3 sets "Place 3", which ends up in row 1.
    text += "CubbieFilter1=1\r\nCubbieSaveAsExtension1=-2\r\nCubbieSaveAsConverter1=Text Only\r\n"
            "CubbieSaveAsExtension3=1\r\n";
    read(text);
    const std::vector<std::string> rows = cubbyholes();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[0], "Letters|C:\\P1|Text Only|1|-2");
    EXPECT_EQ(rows[1], "Place 3|C:\\P3|Word Document|0|1") << "the second Letters is dropped";
    EXPECT_EQ(rows[30], "Place 32|C:\\P32|Word Document|0|-1") << "the 33rd and 34th do not fit";
    // A filter without a section of its own stays as a type with no extensions.
    EXPECT_EQ(file_types(), (std::vector<std::string>{"All Files:*", "Documents:doc,DOT", "Nothing:"}));
    const FileManagerSettings& settings = state().settings;
    EXPECT_STREQ(settings.last_dir, "C:\\DOCS");
    EXPECT_STREQ(settings.last_move_dir, "C:\\DOCS") << "LastDir stands in";
    EXPECT_STREQ(settings.last_copy_dir, "C:\\COPIES");
    EXPECT_EQ(settings.show_titles, 1);
    EXPECT_EQ(settings.keep_it_simple, 1);
    // A threshold of 0 is a value in its own right and is not replaced by the default of 8.
    EXPECT_EQ(settings.title_threshold, 0);
    EXPECT_EQ(settings.current_filter, 2);
    EXPECT_FALSE(state().menus_to_add);
}

TEST_F(Settings, NoCubbiesAndNoFiltersGiveTheDefaults) {
    // The count decides what is read: with NumCubbies=0 the name that follows is passed over and
    // the defaults are used.
    read("[VELM File Open]\r\nNumFilters=0\r\n[Cubbyholes]\r\nNumCubbies=0\r\nCubbieName1=Ignored\r\n");
    EXPECT_EQ(cubbyholes().size(), 4u);
    EXPECT_EQ(cubbyholes()[0], "Documents|C:\\WINWORD\\DOCS|Word Document|0|-1");
    EXPECT_EQ(file_types(), (std::vector<std::string>{"All Files:*"}));
    // The default type is also written back, as when there was no file at all.
    EXPECT_NE(settings_text().find("[All Files]\r\nNumExtensions=1\r\nExtension1=*\r\n"), std::string::npos);
}

// Gives each field a value too long, too large or negative. Texts are cut, numbers are held to
// their limits, and an index that points at nothing falls back to its default.
TEST_F(Settings, ValuesThatDoNotFitTheirFieldsAreBounded) {
    std::string text = "[VELM File Open]\r\nLastDir=C:\\" + std::string(400, 'd') +
                       "\r\nAddFileNameWhenTitleLenLessThan=99999\r\nShowTitles=7\r\nKeepItSimple=-3\r\n"
                       "NumFilters=99\r\nCurrentFilter=77\r\n";
    text += "Filter1=" + std::string(50, 'f') + "\r\n";
    for (int n = 2; n <= 40; ++n) text += "Filter" + std::to_string(n) + "=T" + std::to_string(n) + "\r\n";
    // The section is named after the type's cut name, 31 letters, not the 50 written in Filter1;
    // its extensions are looked up by what the table holds.
    text += "[" + std::string(31, 'f') + "]\r\nNumExtensions=65535\r\n";
    for (int m = 1; m <= 20; ++m) text += "Extension" + std::to_string(m) + "=ext" + std::to_string(m) + "\r\n";
    text += "[Cubbyholes]\r\nNumCubbies=4000000000\r\nCubbieName1=" + std::string(60, 'n') + "\r\nCubbiePath1=C:\\" +
            std::string(300, 'p') + "\r\nCubbieFilter1=31\r\nCubbieSaveAsExtension1=12\r\nCubbieSaveAsConverter1=" +
            std::string(40, 'c') + "\r\nCubbieName2=Second\r\nCubbieFilter2=-5\r\nCubbieSaveAsExtension2=-9\r\n"
            "CubbieName3=Third\r\nCubbieFilter3=40\r\nCubbieSaveAsExtension3=garbage\r\n";
    read(text);
    const FileManagerSettings& settings = state().settings;
    // The path is 3 + 400 characters long and keeps 255, which with the closing zero makes 256.
    EXPECT_EQ(std::string(settings.last_dir).size(), 255u);
    EXPECT_EQ(settings.title_threshold, kMaxTitleThreshold);
    // Any value but 0 counts as on, so both 7 and -3 are read as 1.
    EXPECT_EQ(settings.show_titles, 1);
    EXPECT_EQ(settings.keep_it_simple, 1);
    const FileTypeTable& types = state().file_types;
    ASSERT_EQ(types.count, kFileTypeRecords) << "the table's 32 records";
    EXPECT_EQ(std::string(types.records[0].name), std::string(31, 'f'));
    // All twelve extensions are cut to the same "ext" and still kept, so reading does not drop
    // duplicate extensions as add_extension does.
    EXPECT_EQ(types.records[0].extension_count, kMaxExtensions);
    EXPECT_STREQ(types.records[0].extensions[11], "ext") << "cut to three characters";
    EXPECT_STREQ(types.records[31].name, "T32");
    EXPECT_EQ(settings.current_filter, 0) << "no 78th entry";
    const std::vector<std::string> rows = cubbyholes();
    // Past the named entries every one reads empty: the first stays, unlisted, the others are duplicates.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], "||Word Document|0|-1");
    // Type 31 is kept because the table holds records 0 to 31. Extension 12 becomes -1, as the
    // type's slots end at 11. The path keeps 3 + 252 characters, 255 in all.
    EXPECT_EQ(rows[0], std::string(31, 'n') + "|C:\\" + std::string(252, 'p') + "|" + std::string(31, 'c') + "|31|-1");
    EXPECT_EQ(rows[1], "Second||Word Document|0|-1");
    // Type 40 lies past the last record and becomes 0. The extension that is no number becomes -1,
    // not 0, which would be the type's first extension.
    EXPECT_EQ(rows[2], "Third||Word Document|0|-1") << "a type the table does not hold";
}

TEST_F(Settings, GarbageAndEmptyFilesLeaveAWorkingTable) {
    // A section line without its closing bracket, a file of no bytes, and one line of 200000
    // characters without an end.
    for (const std::string& text : {std::string("\x01\x02garbage ][ = \xFF\r\n[VELM File Open\r\nNumFilters"),
                                    std::string(), std::string(200000, 'x')}) {
        free_cubbyholes(state().cubbyholes);
        ASSERT_TRUE(allocate_cubbyholes(state().cubbyholes));
        std::filesystem::remove(settings_file());
        read(text);
        EXPECT_EQ(cubbyholes().size(), 4u);
        EXPECT_EQ(file_types(), (std::vector<std::string>{"All Files:*"}));
    }
    // A settings file that cannot be written still gives the one type every list needs.
    std::filesystem::remove(settings_file());
    // The fixture makes no such directory, so nothing can be written there. The type must come
    // from memory and not from reading back a written file.
    lstrcpy(state().settings_path, "C:\\NOWHERE\\VELMFILE.INI");
    read_settings(state());
    EXPECT_EQ(file_types(), (std::vector<std::string>{"All Files:*"}));
}

// The input also holds a key and a section, [Old Type], that the settings do not use. Neither is
// in the expected text: a save writes the whole file from the state and does not edit the old one.
TEST_F(Settings, WrittenBackInTheirOrderWithoutTheMenusMark) {
    read("[VELM File Open]\r\nMenusAdded=1\r\nLastDir=C:\\DOCS\r\nBad_gCubbyHoles_found=Yes\r\nShowTitles=1\r\n"
         "NumFilters=2\r\nCurrentFilter=1\r\nFilter1=All Files\r\nFilter2=Documents\r\n"
         "[All Files]\r\nNumExtensions=1\r\nExtension1=*\r\n[Documents]\r\nNumExtensions=2\r\nExtension1=doc\r\n"
         "Extension2=dot\r\n[Old Type]\r\nNumExtensions=1\r\nExtension1=old\r\n"
         "[Cubbyholes]\r\nNumCubbies=2\r\nCubbieName1=Letters\r\nCubbiePath1=C:\\DOCS\r\nCubbieFilter1=1\r\n"
         "CubbieSaveAsExtension1=-2\r\nCubbieSaveAsConverter1=Text Only\r\nCubbieName2=Work\r\nCubbiePath2=C:\\WORK\r\n"
         "CubbieSaveAsExtension2=1\r\n");
    ASSERT_TRUE(save_settings(state()));
    // Values the input left out are written in full: the move and copy directories taken from
    // LastDir, the threshold of 8, and the second cubbyhole's type 0 and "Word Document". A blank
    // line parts the sections, with none after the last.
    const std::string expected =
        "[VELM File Open]\r\nLastDir=C:\\DOCS\r\nLastMoveDir=C:\\DOCS\r\nLastCopyDir=C:\\DOCS\r\nVersion=6.0\r\n"
        "ShowTitles=1\r\nAddFileNameWhenTitleLenLessThan=8\r\nKeepItSimple=0\r\nNumFilters=2\r\nCurrentFilter=1\r\n"
        "Filter1=All Files\r\nFilter2=Documents\r\n\r\n"
        "[Cubbyholes]\r\nNumCubbies=2\r\nCubbieName1=Letters\r\nCubbiePath1=C:\\DOCS\r\nCubbieFilter1=1\r\n"
        "CubbieSaveAsExtension1=-2\r\nCubbieSaveAsConverter1=Text Only\r\nCubbieName2=Work\r\nCubbiePath2=C:\\WORK\r\n"
        "CubbieFilter2=0\r\nCubbieSaveAsExtension2=1\r\nCubbieSaveAsConverter2=Word Document\r\n\r\n"
        "[All Files]\r\nNumExtensions=1\r\nExtension1=*\r\n\r\n"
        "[Documents]\r\nNumExtensions=2\r\nExtension1=doc\r\nExtension2=dot\r\n";
    EXPECT_EQ(settings_text(), expected);
    // The save writes under this second name first, so the name must be gone once the save is
    // done.
    EXPECT_FALSE(std::filesystem::exists(drive_c("WINWORD/STARTUP/VFILERC.NEW")));

    const std::vector<std::string> before = cubbyholes();
    free_cubbyholes(state().cubbyholes);
    ASSERT_TRUE(allocate_cubbyholes(state().cubbyholes));
    read_settings(state());
    EXPECT_EQ(cubbyholes(), before) << "-2 and 1 read back as written";
    EXPECT_TRUE(state().menus_to_add) << "no mark after a save";
}

TEST_F(Settings, AFullDiskLeavesTheOldFileAndALoneReplacementIsTaken) {
    read("[VELM File Open]\r\nMenusAdded=1\r\nLastDir=C:\\DOCS\r\n");
    const std::string before = settings_text();
    // Changes the state so that the file would differ if the failed save had touched it. The same
    // value later shows which file was read.
    lstrcpy(state().settings.last_dir, "C:\\ELSEWHERE");
    // Less than the whole settings text needs, so the save runs out of room partway through.
    plat::faults().disk_bytes_left = 300;
    EXPECT_FALSE(save_settings(state()));
    plat::faults().disk_bytes_left.reset();
    EXPECT_EQ(settings_text(), before);
    // The unfinished replacement must be removed, since the next read would take a lone one for a
    // complete file.
    EXPECT_FALSE(std::filesystem::exists(drive_c("WINWORD/STARTUP/VFILERC.NEW")));

    // A save whose last step did not happen: the old file is gone, the new one complete.
    ASSERT_TRUE(save_settings(state()));
    // Moves the complete file to the replacement's name, which is how a save looks when it stops
    // between removing the old file and renaming the new one.
    std::filesystem::rename(settings_file(), drive_c("WINWORD/STARTUP/VFILERC.NEW"));
    free_cubbyholes(state().cubbyholes);
    ASSERT_TRUE(allocate_cubbyholes(state().cubbyholes));
    read_settings(state());
    EXPECT_STREQ(state().settings.last_dir, "C:\\ELSEWHERE");
    // The read does more than load the replacement: afterwards the file no longer has its
    // temporary name.
    EXPECT_FALSE(std::filesystem::exists(drive_c("WINWORD/STARTUP/VFILERC.NEW")));
}

}  // namespace
