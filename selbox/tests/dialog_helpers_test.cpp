// What the dialogs build on: the name box's requests, the current place
// kept across a dialog and the result directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "current_place.h"
#include "name_box.h"
#include "testing/test_system.h"

namespace {

using selbox::NameRequest;
using velm::testing::SystemTest;
namespace fs = std::filesystem;

// Tests the parts beneath the dialogs without opening one. read_name_box sorts a typed text into a
// request and returns the text to act on, adding the filter where only a place was typed. The
// other two tests work on the current drive and directory: they move there with _chdir, then look
// at what CurrentPlaceKeeper restores or take_result_directory returns. That place is shared
// state, so each step depends on the move before it.
TEST(NameBox, TypedTextsAndWhatTheyAskFor) {
    struct Case {
        const char* typed;
        NameRequest request;
        const char* text;
    };
    // Order matters among the blanks: "   " counts as a leading blank, while a tab and a return
    // count as blank. Trailing white space is dropped from a file name, but refused texts come
    // back unchanged.
    const Case cases[] = {
        {"", NameRequest::RestoreFilter, "*.DOC"},
        {"*.TXT", NameRequest::Pattern, "*.TXT"},
        {"LET?ER.DOC", NameRequest::Pattern, "LET?ER.DOC"},
        {"SUB\\", NameRequest::Pattern, "SUB\\*.DOC"},
        {"a:", NameRequest::Pattern, "a:*.DOC"},
        {" LETTER.DOC", NameRequest::LeadingBlank, " LETTER.DOC"},
        {"   ", NameRequest::LeadingBlank, "   "},
        {"\t\r", NameRequest::Blank, "\t\r"},
        {"LETTER.DOC", NameRequest::FileName, "LETTER.DOC"},
        {"LETTER.DOC \t", NameRequest::FileName, "LETTER.DOC"},
        {"c:\\docs\\letter.doc", NameRequest::FileName, "c:\\docs\\letter.doc"},
    };
    for (const auto& c : cases) {
        const selbox::NameBoxText read = selbox::read_name_box(c.typed, "*.DOC");
        EXPECT_EQ(read.request, c.request) << c.typed;
        EXPECT_EQ(read.text, c.text) << c.typed;
    }
}

class CurrentPlace : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        fs::create_directories(drive_c("DATA/SUB"));
        fs::create_directories(root() / "drive_a" / "DISK");
    }
    // A directory of 94 characters: more than 80 bytes hold.
    std::string make_deep_directory() {
        // The length adds up as 8 for "C:\DATA\", 40, 1 for the backslash and 45, which makes 94.
        const std::string first(40, 'D'), second(45, 'E');
        fs::create_directories(drive_c("DATA/" + first + "/" + second));
        return "C:\\DATA\\" + first + "\\" + second;
    }
    static std::string current() {
        char text[OFS_MAXPATHNAME];
        return _getcwd(text, sizeof text) ? text : "";
    }
};

TEST_F(CurrentPlace, KeeperRestoresDriveAndDirectory) {
    ASSERT_EQ(_chdir("C:\\DATA\\SUB"), 0);
    {
        selbox::CurrentPlaceKeeper keeper;
        ASSERT_EQ(_chdrive(1), 0);
        ASSERT_EQ(_chdir("A:\\DISK"), 0);
        // Changes the directory of C: while A: is current. Restoring the drive alone would then
        // end in C:\DATA, so the keeper has to put back the directory as well.
        ASSERT_EQ(_chdir("C:\\DATA"), 0);
        EXPECT_EQ(current(), "A:\\DISK");
    }
    EXPECT_EQ(_getdrive(), 3);
    EXPECT_EQ(current(), "C:\\DATA\\SUB");

    // A directory deeper than the dialogs' 80-byte buffers comes back too.
    const std::string dos_deep = make_deep_directory();
    ASSERT_EQ(_chdir(dos_deep.c_str()), 0);
    {
        selbox::CurrentPlaceKeeper keeper;
        ASSERT_EQ(_chdir("C:\\"), 0);
    }
    EXPECT_EQ(current(), dos_deep);
}

TEST_F(CurrentPlace, ResultDirectoryEndsInABackslash) {
    selbox::ExchangeBuffer result;
    ASSERT_EQ(_chdir("C:\\DATA"), 0);
    selbox::take_result_directory(result);
    EXPECT_EQ(result.view(), "C:\\DATA\\");
    // The root already ends in a backslash and must not get a second one.
    ASSERT_EQ(_chdir("C:\\"), 0);
    selbox::take_result_directory(result);
    EXPECT_EQ(result.view(), "C:\\");

    // Too deep for 80 bytes: nothing rather than a cut path.
    const std::string dos_deep = make_deep_directory();
    ASSERT_EQ(_chdir(dos_deep.c_str()), 0);
    selbox::take_result_directory(result);
    // The buffer still held "C:\" from the step before, so an empty result shows that the old text
    // is cleared as well.
    EXPECT_TRUE(result.empty());
}

}  // namespace
