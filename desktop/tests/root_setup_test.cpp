#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "root_setup.h"
#include "testing/test_system.h"
#if VELM_HAVE_DOCUMENT_WRITER
#include "formats/document_files.h"
#endif

namespace velm::desktop {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class RootSetupTest : public ::testing::Test {
protected:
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
    fill_new_root(root_);
    const fs::path c = root_ / "drive_c";
    const std::string win_ini = contents(c / "WINDOWS" / "WIN.INI");
    EXPECT_NE(win_ini.find("[intl]"), std::string::npos);
    EXPECT_NE(win_ini.find("sShortDate="), std::string::npos);
    const std::string word_ini = contents(c / "WINDOWS" / "WINWORD6.INI");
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
    for (const char* file : {"WINWORD.EXE", "ORTHIX.WLL", "DATIMO.DLL", "TAMSEL.EXE", "TAMHOOK2.DLL", "DEFAULT.WAV",
                             "LDRBAD.DLL", "notes.txt"})
        write(build_ / file, std::string("image of ") + file);
    fill_new_root(root_);
    const std::vector<InstalledModule> modules = install_modules(root_, build_);

    const fs::path c = root_ / "drive_c";
    EXPECT_EQ(contents(c / "WINWORD" / "WINWORD.EXE"), "image of WINWORD.EXE");
    EXPECT_TRUE(fs::exists(c / "WINWORD" / "STARTUP" / "ORTHIX.WLL"));
    EXPECT_TRUE(fs::exists(c / "WINDOWS" / "SYSTEM" / "DATIMO.DLL"));
    for (const char* file : {"TAMSEL.EXE", "TAMHOOK2.DLL", "DEFAULT.WAV"}) EXPECT_TRUE(fs::exists(c / "TAMSEL" / file));
    EXPECT_FALSE(fs::exists(c / "WINDOWS" / "SYSTEM" / "LDRBAD.DLL"));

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
    fs::last_write_time(build_ / "ORTHIX.WLL", fs::last_write_time(installed) + std::chrono::seconds(5));
    install_modules(root_, build_);
    EXPECT_EQ(contents(installed), "second build");
    EXPECT_FALSE(fs::exists(installed.string() + ".new"));
}

TEST_F(RootSetupTest, AMissingBuildFolderInstallsNothing) {
    EXPECT_TRUE(install_modules(root_, base_ / "nowhere").empty());
}

#if VELM_HAVE_DOCUMENT_WRITER
class SampleDocumentsTest : public velm::testing::SystemTest {};

TEST_F(SampleDocumentsTest, TheSamplesReadBackAsWordAndRichText) {
    fs::create_directories(drive_c("WINWORD/DOCS"));
    write_sample_documents();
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
    }
}
#endif

}  // namespace
}  // namespace velm::desktop
