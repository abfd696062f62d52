/*
 * Runs the set-up of a root against temporary folders and then reads back what is on the disk. The
 * root is filled with its settings, folders and sample text first, and the modules of a build
 * folder are copied into it after that. Both steps are repeated on a root that already exists, to
 * show what is replaced and what is kept. Injected disk faults show that a failed write is
 * reported and that a later run completes the work. Where the build can write documents, the
 * sample documents go through the same checks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/faults.h"
#include "root_setup.h"
#include "testing/failing_writes.h"
#include "testing/test_system.h"
#if VELM_HAVE_DOCUMENT_WRITER
#include "formats/document_files.h"
#endif

namespace velm::desktop {
namespace {

namespace fs = std::filesystem;

// Reads the file in binary, so \r\n comes back unchanged. A file that cannot be opened gives an
// empty string, which is why a test for non-empty contents also proves that the file exists.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the parent folders as needed and replaces an existing file. The stream is a temporary, so
// the file is written and closed by the end of the statement and can be read by the next one.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class RootSetupTest : public ::testing::Test {
protected:
    // The process number and the test's name keep tests that run side by side out of each other's
    // folders. Whatever an earlier run left under the same name is removed first. The root and the
    // build folder are named here but not made, so a test starts without either.
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("velm_root_setup_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        root_ = base_ / "root";
        build_ = base_ / "modules";
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path base_, root_, build_;
};

TEST_F(RootSetupTest, ANewRootHasTheSettingsFoldersAndSampleText) {
    const RootSetup setup = fill_root(root_);
    EXPECT_TRUE(setup.ok()) << setup.problem;
    EXPECT_TRUE(setup.made_new);
    const fs::path c = root_ / "drive_c";
    const std::string win_ini = contents(c / "WINDOWS" / "WIN.INI");
    EXPECT_NE(win_ini.find("[intl]"), std::string::npos);
    EXPECT_NE(win_ini.find("sShortDate="), std::string::npos);
    const std::string word_ini = contents(c / "WINDOWS" / "WINWORD6.INI");
    // The first entry is checked with its value, the other four only up to the equals sign.
    for (const char* key : {"STARTUP-PATH=C:\\WINWORD\\STARTUP", "DOC-PATH=", "USER-DOT-PATH=", "PICTURE-PATH=",
                            "AUTOSAVE-PATH="})
        EXPECT_NE(word_ini.find(key), std::string::npos) << key;
    for (const char* folder : {"WINDOWS/SYSTEM", "WINWORD/STARTUP", "WINWORD/DOCS", "TAMSEL"})
        EXPECT_TRUE(fs::is_directory(c / folder)) << folder;
    EXPECT_FALSE(contents(c / "WINWORD" / "DOCS" / "README.TXT").empty());
    // Drive A: starts without a disk; the default disk waits beside it.
    EXPECT_FALSE(fs::exists(root_ / "drive_a"));
    EXPECT_TRUE(fs::is_directory(root_ / "disks" / "A"));
}

TEST_F(RootSetupTest, TheSuitesFilesGoWhereTheirCallersLookAndNothingElse) {
    // The last two names are the ones that must not be installed: a library that is not part of
    // the suite, and a plain text file.
    for (const char* file : {"WINWORD.EXE", "ORTHIX.WLL", "DATIMO.DLL", "TAMSEL.EXE", "TAMHOOK2.DLL", "DEFAULT.WAV",
                             "LDRBAD.DLL", "notes.txt"})
        write(build_ / file, std::string("image of ") + file);
    ASSERT_TRUE(fill_root(root_).ok());
    const std::vector<InstalledModule> modules = install_modules(root_, build_);

    const fs::path c = root_ / "drive_c";
    EXPECT_EQ(contents(c / "WINWORD" / "WINWORD.EXE"), "image of WINWORD.EXE");
    EXPECT_TRUE(fs::exists(c / "WINWORD" / "STARTUP" / "ORTHIX.WLL"));
    EXPECT_TRUE(fs::exists(c / "WINDOWS" / "SYSTEM" / "DATIMO.DLL"));
    for (const char* file : {"TAMSEL.EXE", "TAMHOOK2.DLL", "DEFAULT.WAV"}) EXPECT_TRUE(fs::exists(c / "TAMSEL" / file));
    EXPECT_FALSE(fs::exists(c / "WINDOWS" / "SYSTEM" / "LDRBAD.DLL"));

    // Folds path and library flag into one string, so a single comparison covers both along with
    // the order, which is by file name: DATIMO, ORTHIX, TAMHOOK2, TAMSEL, WINWORD. DEFAULT.WAV was
    // copied but is not reported as a module, and the .WLL is reported without the library flag.
    std::vector<std::string> paths;
    for (const InstalledModule& module : modules) paths.push_back(module.dos_path + (module.library ? " lib" : ""));
    EXPECT_EQ(paths, (std::vector<std::string>{"C:\\WINDOWS\\SYSTEM\\DATIMO.DLL lib", "C:\\WINWORD\\STARTUP\\ORTHIX.WLL",
                                               "C:\\TAMSEL\\TAMHOOK2.DLL lib", "C:\\TAMSEL\\TAMSEL.EXE",
                                               "C:\\WINWORD\\WINWORD.EXE"}));
}

TEST_F(RootSetupTest, ARebuiltModuleReplacesTheInstalledOneAtTheNextStart) {
    write(build_ / "ORTHIX.WLL", "first build");
    install_modules(root_, build_);
    const fs::path installed = root_ / "drive_c" / "WINWORD" / "STARTUP" / "ORTHIX.WLL";
    ASSERT_EQ(contents(installed), "first build");

    write(build_ / "ORTHIX.WLL", "second build");
    // The two builds are written so close together that their file times could be equal. Setting
    // the new one five seconds after the installed copy makes it newer beyond doubt.
    fs::last_write_time(build_ / "ORTHIX.WLL", fs::last_write_time(installed) + std::chrono::seconds(5));
    install_modules(root_, build_);
    EXPECT_EQ(contents(installed), "second build");
    // No file with the ending .new may stay beside the module once it has been replaced.
    EXPECT_FALSE(fs::exists(installed.string() + ".new"));
}

TEST_F(RootSetupTest, EveryStartFillsInWhatIsMissingAndKeepsWhatTheUserChanged) {
    ASSERT_TRUE(fill_root(root_).ok());
    const fs::path c = root_ / "drive_c";
    // This text lacks entries that a new WIN.INI has, such as sShortDate, so adding them to the
    // user's file would show up in the comparison below.
    write(c / "WINDOWS" / "WIN.INI", "[intl]\r\nsDate=.\r\n");  // the user's own
    fs::remove(c / "WINDOWS" / "WINWORD6.INI");
    fs::remove(c / "WINWORD" / "DOCS" / "README.TXT");
    fs::remove_all(c / "TAMSEL");
    // An empty settings file counts as missing and is written again, unlike the changed WIN.INI,
    // which is kept.
    write(c / "WINDOWS" / "SYSTEM.INI", "");  // as a full disk left it

    const RootSetup again = fill_root(root_);
    EXPECT_TRUE(again.ok()) << again.problem;
    EXPECT_FALSE(again.made_new);
    EXPECT_EQ(contents(c / "WINDOWS" / "WIN.INI"), "[intl]\r\nsDate=.\r\n");
    EXPECT_NE(contents(c / "WINDOWS" / "WINWORD6.INI").find("STARTUP-PATH="), std::string::npos);
    EXPECT_FALSE(contents(c / "WINWORD" / "DOCS" / "README.TXT").empty());
    EXPECT_TRUE(fs::is_directory(c / "TAMSEL"));
    EXPECT_EQ(contents(c / "WINDOWS" / "SYSTEM.INI"), "[boot]\r\n");
}

// Each write of the set-up fails in turn; each time the set-up says what it
// could not write, in one line, and leaves no file half written. The next
// start finishes the root.
TEST_F(RootSetupTest, AFailedWriteIsNamedInOneLineAndTheNextStartFinishesTheRoot) {
    const fs::path windows = root_ / "drive_c" / "WINDOWS";
    for (const velm::testing::FailingWrite& step : velm::testing::failing_writes()) {
        int successes = 0;
        // The counter is the number of writes that succeed before the fault strikes. If a set-up
        // made three such writes, the rounds with 0, 1 and 2 would fail one after the other, and
        // the round with 3 would get through and leave the loop.
        for (;; ++successes) {
            fs::remove_all(root_);
            step.fail_after(plat::faults(), successes);
            const RootSetup setup = fill_root(root_);
            // The faults are cleared before anything else touches the disk, or the second
            // fill_root() below would fail as well.
            plat::faults() = plat::Faults{};
            if (setup.ok()) break;
            EXPECT_NE(setup.problem.find("cannot write"), std::string::npos) << step.name << ": " << setup.problem;
            EXPECT_EQ(setup.problem.find('\n'), std::string::npos) << step.name;
            // Looks through everything the failed run left behind. A file must have its contents,
            // and a name that begins with a dot would be a temporary file not cleaned up.
            for (const auto& entry : fs::recursive_directory_iterator(root_)) {
                if (!entry.is_regular_file()) continue;
                EXPECT_GT(fs::file_size(entry.path()), 0u) << entry.path();
                EXPECT_NE(entry.path().filename().string().front(), '.') << "left beside: " << entry.path();
            }
            // The same root is filled again without being emptied, as at the next start after a
            // failure.
            ASSERT_TRUE(fill_root(root_).ok()) << step.name;
            EXPECT_NE(contents(windows / "WIN.INI").find("[intl]"), std::string::npos) << step.name;
            EXPECT_NE(contents(windows / "WINWORD6.INI").find("STARTUP-PATH="), std::string::npos) << step.name;
            // Ends the loop if the fault still strikes after twenty successful writes, where it
            // would otherwise run on without end.
            ASSERT_LT(successes, 20) << step.name << " never got through";
        }
        // Zero would mean that the very first round got through, so this kind of fault was not met
        // and the loop checked nothing.
        EXPECT_GT(successes, 0) << step.name << " failed no write of the set-up";
    }
}

TEST_F(RootSetupTest, ARootThatCannotBeMadeIsNamedAndNothingIsInstalled) {
    // A regular file takes the place of the parent folder, so no folder can be made below it.
    write(base_ / "blocked", "a file where the root's folder would go");
    const RootSetup setup = fill_root(base_ / "blocked" / "root");
    EXPECT_FALSE(setup.ok());
    EXPECT_NE(setup.problem.find("cannot make the folder"), std::string::npos) << setup.problem;
    EXPECT_NE(setup.problem.find("blocked"), std::string::npos) << setup.problem;

    // With a module ready to install, the empty result comes from the unusable root and not from
    // an empty build folder.
    write(build_ / "ORTHIX.WLL", "a module");
    EXPECT_TRUE(install_modules(base_ / "blocked" / "root", build_).empty());
}

TEST_F(RootSetupTest, AMissingBuildFolderInstallsNothing) {
    EXPECT_TRUE(install_modules(root_, base_ / "nowhere").empty());
}

#if VELM_HAVE_DOCUMENT_WRITER
// The samples are written to and read from C: paths, so these tests need the emulated drive that
// SystemTest supplies and not the bare folders used above.
class SampleDocumentsTest : public velm::testing::SystemTest {};

TEST_F(SampleDocumentsTest, MissingSamplesAreWrittenAndTheUsersOwnAreKept) {
    fs::create_directories(drive_c("WINWORD/DOCS"));
    // The result is the problem in words, and it is empty when there was none.
    EXPECT_EQ(write_missing_samples(), "");
    struct Sample {
        const char* path;
        winword::formats::Format format;
    };
    for (const Sample sample : {Sample{"C:\\WINWORD\\DOCS\\SAMPLE.DOC", winword::formats::Format::Word6},
                                Sample{"C:\\WINWORD\\DOCS\\SAMPLE.RTF", winword::formats::Format::Rtf}}) {
        const winword::formats::ReadResult read = winword::formats::read_document(sample.path);
        ASSERT_TRUE(read.ok()) << sample.path << ": " << read.message;
        EXPECT_EQ(read.format, sample.format) << sample.path;
        ASSERT_FALSE(read.content.paragraphs.empty()) << sample.path;
        EXPECT_EQ(read.content.paragraphs.front().text, "A sample document") << sample.path;
        EXPECT_EQ(read.content.paragraphs.front().style, "Heading 1") << sample.path << ": the heading looks like one";
    }
    // Sets up both cases at once: the .RTF now belongs to the user, and the .DOC is missing and
    // has to be written again.
    write_file(drive_c("WINWORD/DOCS/SAMPLE.RTF"), "{\\rtf1 mine}");
    fs::remove(drive_c("WINWORD/DOCS/SAMPLE.DOC"));
    // A hundred bytes are too few for the document, so writing it fails partway.
    plat::faults().disk_bytes_left = 100;
    const std::string problem = write_missing_samples();
    plat::faults() = plat::Faults{};
    EXPECT_NE(problem.find("SAMPLE.DOC"), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos);
    // The failed write leaves no partial document, which the next call would otherwise take for
    // one that is already there.
    EXPECT_FALSE(fs::exists(drive_c("WINWORD/DOCS/SAMPLE.DOC")));
    EXPECT_EQ(write_missing_samples(), "");
    EXPECT_TRUE(winword::formats::read_document("C:\\WINWORD\\DOCS\\SAMPLE.DOC").ok());
    // The user's file has come through both the failed and the successful call unchanged.
    EXPECT_EQ(read_file(drive_c("WINWORD/DOCS/SAMPLE.RTF")), "{\\rtf1 mine}");
}
#endif

}  // namespace
}  // namespace velm::desktop
