// Macros and the files and settings on the drives.
#include <gtest/gtest.h>

#include <filesystem>

#include "macro_test_host.h"
#include "testing/test_system.h"

namespace {

using namespace macro_testing;

// The macros work on the test system's own drives, so each test can lay out files from the host
// side with write_file, run a macro and compare what it left there with what it printed.
class MacroFilesTest : public velm::testing::SystemTest {
protected:
    // For macros that must succeed. It uses EXPECT because ASSERT cannot return from a function
    // with a result; the caller still gets the outcome. The error is dereferenced only in the
    // failure message, when there is one.
    Outcome run(const std::string& body) {
        RecordingHost host;
        const Outcome outcome = run_macro(host, main_with(body));
        EXPECT_FALSE(outcome.error) << body << "\n-> line " << outcome.error->line << ": " << outcome.error->message;
        return outcome;
    }
};

TEST_F(MacroFilesTest, LinesPrintedToAFileAreReadBackLineByLine) {
    // A semicolon at the end of Print # keeps the line open, so "second 2 " and "joined" become
    // one line. The # before a file number may be left out, and Close without a number closes what
    // is open. Lof counts bytes with both line-end characters: 7 + 17 + 7 = 31.
    const Outcome outcome = run(
        "Open \"C:\\NOTES.TXT\" For Output As #1\n"
        "Print #1, \"first\"\n"
        "Print #1, \"second \"; 2; \" \";\n"
        "Print #1, \"joined\"\n"
        "Close #1\n"
        "Open \"C:\\NOTES.TXT\" For Append As 2\n"
        "Print #2, \"third\"\n"
        "Close\n"
        "Open \"C:\\NOTES.TXT\" For Input As #3\n"
        "Print Lof(3)\n"
        "While Not Eof(3)\n"
        "Line Input #3, line$\n"
        "Print \"<\" + line$ + \">\"\n"
        "Wend\n"
        "Close #3");
    EXPECT_EQ(read_file(drive_c("NOTES.TXT")), "first\r\nsecond 2 joined\r\nthird\r\n");
    EXPECT_EQ(outcome.shown, (std::vector<std::string>{"31", "<first>", "<second 2 joined>", "<third>"}));
}

TEST_F(MacroFilesTest, AFileOpenForOutputIsWrittenOnlyWhenClosedAndKeepsTheOldOneMeanwhile) {
    write_file(drive_c("KEEP.TXT"), "old\r\n");
    RecordingHost host;
    // The Check command runs inside the macro, after Print # and before the file is closed, which
    // is the only moment when the old contents can be seen to survive.
    host.commands["Check"] = [&](const CommandArguments&) {
        EXPECT_EQ(read_file(drive_c("KEEP.TXT")), "old\r\n") << "the old file is whole while the new one is written";
        return Value::of(0);
    };
    // There is no Close here; the end of the macro closes the file and puts the new text in place.
    const Outcome outcome = run_macro(host, main_with("Open \"C:\\KEEP.TXT\" For Output As #1\nPrint #1, \"new\"\nCheck"));
    ASSERT_FALSE(outcome.error) << outcome.error->message;
    EXPECT_EQ(read_file(drive_c("KEEP.TXT")), "new\r\n") << "written when the macro ended";
}

TEST_F(MacroFilesTest, BadFileNumbersAndModesAreErrors) {
    // File numbers run from 1 to 255, so 0 and 256 are both refused. An unopened number is a bad
    // number as well, but reading from a file opened for output is a bad mode. The case that
    // closes an empty file and reads it shows that the first Line Input already runs past the end.
    constexpr struct {
        const char* body;
        int number;
    } kCases[] = {
        {"Open \"C:\\A.TXT\" For Output As #0", kBadFileNumber},
        {"Open \"C:\\A.TXT\" For Output As #256", kBadFileNumber},
        {"Open \"C:\\A.TXT\" For Output As #1\nOpen \"C:\\B.TXT\" For Output As #1", kFileAlreadyOpen},
        {"Print #4, \"x\"", kBadFileNumber},
        {"Open \"C:\\A.TXT\" For Output As #1\nLine Input #1, a$", kBadFileMode},
        {"Open \"C:\\A.TXT\" For Output As #1\nClose\nOpen \"C:\\A.TXT\" For Input As #1\nLine Input #1, a$", kPastEndOfFile},
        {"Open \"C:\\NO\\A.TXT\" For Output As #1", kPathNotFound},
    };
    for (const auto& item : kCases) {
        const Outcome outcome = run_macro(main_with(item.body));
        // The error is read in the next line, so a case that runs without one has to stop the test
        // here.
        ASSERT_TRUE(outcome.error) << item.body;
        EXPECT_EQ(outcome.error->number, item.number) << item.body << ": " << outcome.error->message;
    }
}

TEST_F(MacroFilesTest, FoldersAndFilesAreMadeListedAndRemoved) {
    std::filesystem::create_directories(drive_c("WORK"));
    write_file(drive_c("WORK/A.DOC"), "a");
    write_file(drive_c("WORK/B.DOC"), "b");
    write_file(drive_c("WORK/C.TXT"), "c");
    // After ChDir the bare names and patterns refer to C:\WORK. Files$ with a pattern starts a
    // search and gives the first match as a full path, Files$() gives the next, and an empty
    // string ends the loop. The comparison with "" prints -1 for true, and "." gives the current
    // folder itself.
    const Outcome outcome = run(
        "ChDir \"C:\\WORK\"\n"
        "Print CurDir$()\n"
        "f$ = Files$(\"*.DOC\")\n"
        "While f$ <> \"\"\n"
        "Print f$\n"
        "f$ = Files$()\n"
        "Wend\n"
        "Print Files$(\"*.XLS\") = \"\"\n"
        "Kill \"A.DOC\"\n"
        "MkDir \"C:\\WORK\\NEW\"\n"
        "RmDir \"C:\\WORK\\NEW\"\n"
        "MkDir \"C:\\WORK\\KEPT\"\n"
        "Print Files$(\".\")");
    EXPECT_EQ(outcome.shown, (std::vector<std::string>{"C:\\WORK", "C:\\WORK\\A.DOC", "C:\\WORK\\B.DOC", "-1", "C:\\WORK"}));
    EXPECT_FALSE(std::filesystem::exists(drive_c("WORK/A.DOC")));
    EXPECT_TRUE(std::filesystem::is_directory(drive_c("WORK/KEPT")));
    // NEW is gone while KEPT stands, so RmDir did remove a folder that MkDir had made.
    EXPECT_FALSE(std::filesystem::exists(drive_c("WORK/NEW")));

    for (const char* body : {"Kill \"C:\\WORK\\NONE.DOC\"", "ChDir \"C:\\NOWHERE\"", "MkDir \"C:\\NO\\DEEPER\""}) {
        const Outcome failed = run_macro(main_with(body));
        ASSERT_TRUE(failed.error) << body;
        // Either code will do, as this test asks only that a missing target is an error.
        EXPECT_TRUE(failed.error->number == kFileNotFound || failed.error->number == kPathNotFound)
            << body << ": " << failed.error->message;
    }
}

TEST_F(MacroFilesTest, SettingsAreWrittenAndReadInSettingsFiles) {
    // The value is written under "Menus" and "&Open..." and read with small letters, so sections
    // and names match without regard to case. A missing name reads as an empty string.
    // SetProfileString and GetProfileString$ take a section in front or leave it out, and then
    // both use the same default section.
    const Outcome outcome = run(
        "ok = SetPrivateProfileString(\"Menus\", \"&Open...\", \"1\", \"TORVIN.INI\")\n"
        "Print ok\n"
        "Print GetPrivateProfileString$(\"menus\", \"&open...\", \"TORVIN.INI\")\n"
        "Print \"[\" + GetPrivateProfileString$(\"Menus\", \"missing\", \"TORVIN.INI\") + \"]\"\n"
        "SetProfileString \"Macro Test\", \"Answer\", \"42\"\n"
        "SetProfileString \"NoSection\", \"yes\"\n"
        "Print GetProfileString$(\"Macro Test\", \"Answer\") + GetProfileString$(\"NoSection\")");
    EXPECT_EQ(outcome.shown, (std::vector<std::string>{"-1", "1", "[]", "42yes"}));
    // A settings file named without a folder lands in WINDOWS, with names spelled as they were
    // first written.
    const std::string torvin = read_file(drive_c("WINDOWS/TORVIN.INI"));
    EXPECT_NE(torvin.find("[Menus]"), std::string::npos);
    EXPECT_NE(torvin.find("&Open...=1"), std::string::npos);
    const std::string win_ini = read_file(drive_c("WINDOWS/WIN.INI"));
    EXPECT_NE(win_ini.find("[Microsoft Word]"), std::string::npos) << "the default section";
}

}  // namespace
