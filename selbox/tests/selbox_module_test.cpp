// SELBOX.DLL loaded as a macro's declaration loads it, its utilities called
// through their ordinals on a test root.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "platform/dos_paths.h"
#include "selbox/selbox.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace fs = std::filesystem;

constexpr WORD kIsDirectory = 2;
constexpr WORD kIsFile = 3;
constexpr WORD kCheckDrive = 4;
constexpr WORD kTrim = 5;
constexpr WORD kLeftTrim = 6;
constexpr WORD kRightTrim = 7;
constexpr WORD kIsValidFileName = 8;

// "CAFE.TXT" with an e acute: byte 0x82 in the DOS character set, 0xE9 in
// the Windows one.
const std::string kOemAccented = "CAF\x82.TXT";
const std::string kAnsiAccented = "CAF\xE9.TXT";

using TextCall = short(LPSTR);

class SelboxModule : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        fs::create_directories(drive_c("VELM"));
        fs::copy_file(fs::path(VELM_MODULE_DIR) / "SELBOX.DLL", drive_c("VELM/SELBOX.DLL"));
        module_ = LoadLibrary("C:\\VELM\\SELBOX.DLL");
        ASSERT_GT(module_, 32);
        fs::create_directories(drive_c("DATA"));
    }
    void TearDown() override {
        if (module_ > 32) FreeLibrary(module_);
        SystemTest::TearDown();
    }

    TextCall* export_at(WORD ordinal) {
        TextCall* fn = ProcPointerAs<TextCall>(GetProcAddress(module_, MAKEINTRESOURCE(ordinal)));
        EXPECT_NE(fn, nullptr) << "ordinal " << ordinal;
        return fn;
    }
    short call(WORD ordinal, const std::string& text) {
        std::string copy = text;
        return export_at(ordinal)(copy.data());
    }
    std::set<std::string> names_in(const fs::path& directory) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
        return names;
    }

    HINSTANCE module_ = 0;
};

TEST_F(SelboxModule, ExportsAreFoundByName) {
    const struct {
        const char* name;
        WORD ordinal;
    } exports[] = {{"ISDIRECTORY", kIsDirectory}, {"ISFILE", kIsFile},   {"CHECKDRIVE", kCheckDrive},
                   {"TRIM", kTrim},               {"LTRIM", kLeftTrim}, {"RTRIM", kRightTrim},
                   {"ISVALIDFILENAME", kIsValidFileName}, {"CHOOSEDIRBOX", 9},
                   {"CHOOSEFILEBOX", 10},         {"COPYMOVEFILEBOX", 11}};
    for (const auto& e : exports)
        EXPECT_EQ(GetProcAddress(module_, e.name), GetProcAddress(module_, MAKEINTRESOURCE(e.ordinal))) << e.name;
}

TEST_F(SelboxModule, TrimsInPlaceAndAlwaysAnswersOne) {
    struct Case {
        WORD ordinal;
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {kRightTrim, "   ", ""},
        {kRightTrim, "x\t ", "x"},
        {kRightTrim, "caf\xE9", "caf\xE9"},          // an accented letter stays
        {kRightTrim, "a\x7F\x01\r\n", "a"},          // delete and control characters go
        {kRightTrim, "a\xA0", "a\xA0"},              // nothing from 128 up goes
        {kRightTrim, "  a  b  ", "  a  b"},
        {kRightTrim, "", ""},
        {kLeftTrim, "  a b", "a b"},
        {kLeftTrim, "\tx", "\tx"},                  // only spaces lead out
        {kLeftTrim, "   ", ""},
        {kLeftTrim, "a  ", "a  "},
        {kLeftTrim, "", ""},
        {kTrim, "   ", ""},
        {kTrim, "  a b \r\n", "a b"},
        {kTrim, " \tx\t", "\tx"},
        {kTrim, "", ""},
    };
    for (const auto& c : cases) {
        char text[SELBOX_TEXT_ROOM];
        std::strcpy(text, c.text);
        EXPECT_EQ(export_at(c.ordinal)(text), 1) << c.ordinal << " '" << c.text << "'";
        EXPECT_STREQ(text, c.trimmed) << c.ordinal << " '" << c.text << "'";
    }
    for (WORD ordinal : {kTrim, kLeftTrim, kRightTrim}) EXPECT_EQ(export_at(ordinal)(nullptr), 1);
}

TEST_F(SelboxModule, ValidFileNamesLeaveNoFileBehind) {
    write_file(drive_c("DATA/OLD.TXT"), "keep me");
    const auto old_time = fs::last_write_time(drive_c("DATA/OLD.TXT"));
    const std::set<std::string> before = names_in(drive_c("DATA"));
    ASSERT_EQ(_chdir("C:\\DATA"), 0);
    ASSERT_EQ(_chdrive(3), 0);

    struct Case {
        std::string name;
        short valid;
    };
    const Case cases[] = {
        {"C:\\DATA\\NEW.TXT", 1},
        {"c:\\data\\lower.doc", 1},
        {"RELATIVE.TXT", 1},                                  // in the current directory
        {"C:\\DATA\\OLD.TXT", 1},                             // exists: answered without touching it
        {"C:\\NODIR\\NEW.TXT", 0},
        {"C:\\DATA\\*.TXT", 0},
        {"C:\\DATA\\A|B.TXT", 0},
        {"C:\\DATA", 0},                                      // a directory is no file name
        {"", 0},
        {"C:\\DATA\\" + std::string(SELBOX_LONGEST_TEXT, 'L'), 0},  // longer than 79: not examined
        {"A:\\NEW.TXT", 0},                                   // no disk
    };
    for (const auto& c : cases) EXPECT_EQ(call(kIsValidFileName, c.name), c.valid) << c.name;
    EXPECT_EQ(export_at(kIsValidFileName)(nullptr), 0);

    EXPECT_EQ(names_in(drive_c("DATA")), before);
    EXPECT_EQ(read_file(drive_c("DATA/OLD.TXT")), "keep me");
    EXPECT_EQ(fs::last_write_time(drive_c("DATA/OLD.TXT")), old_time);
}

TEST_F(SelboxModule, ValidFileNameDeletesOnlyItsOwnProbe) {
    // The probe is made under the converted name; a file that carries the
    // name as passed is somebody else's and must survive.
    write_file(drive_c("DATA") / kOemAccented, "another file");
    EXPECT_EQ(call(kIsValidFileName, "C:\\DATA\\" + kOemAccented), 1);
    EXPECT_EQ(read_file(drive_c("DATA") / kOemAccented), "another file");
    EXPECT_FALSE(fs::exists(drive_c("DATA") / kAnsiAccented));
    EXPECT_EQ(names_in(drive_c("DATA")), std::set<std::string>{kOemAccented});
}

TEST_F(SelboxModule, FilesAndDirectories) {
    write_file(drive_c("DATA/FILE.TXT"), "x");
    write_file(drive_c("DATA") / kAnsiAccented, "x");
    fs::create_directories(drive_c("DATA/SUB"));
    const std::string deep_dir = "DATA/" + std::string(40, 'D');
    const std::string deep_file = deep_dir + "/" + std::string(40, 'F');
    write_file(drive_c(deep_file), "x");

    struct Case {
        std::string path;
        short is_file;
        short is_directory;
    };
    const Case cases[] = {
        {"C:\\DATA\\FILE.TXT", -1, 0},
        {"c:\\data\\file.txt", -1, 0},
        {"C:\\DATA\\" + kOemAccented, -1, 0},  // mapped to the Windows character set first
        {"C:\\DATA\\SUB", 0, -1},
        {"C:\\DATA", 0, -1},
        {"c:\\", 0, -1},
        {"C:\\", 0, -1},
        {"C:\\DATA\\NONE.TXT", 0, 0},
        {"C:\\NODIR\\FILE.TXT", 0, 0},
        {"C:\\DATA\\FILE.TXT\\X", 0, 0},
        {"C:\\DATA\\*.TXT", 0, 0},
        {"A:\\", 0, 0},  // no disk in the drive
        {"Z:\\", 0, 0},
        {"", 0, 0},
        // An existing file whose path is longer than 79 characters.
        {"C:\\" + deep_file, 0, 0},
    };
    ASSERT_GT(std::string("C:\\" + deep_file).size(), static_cast<std::size_t>(SELBOX_LONGEST_TEXT));
    for (const auto& c : cases) {
        EXPECT_EQ(call(kIsFile, c.path), c.is_file) << c.path;
        EXPECT_EQ(call(kIsDirectory, c.path), c.is_directory) << c.path;
    }
    EXPECT_EQ(export_at(kIsFile)(nullptr), 0);
    EXPECT_EQ(export_at(kIsDirectory)(nullptr), 0);

    // With a disk in A: its root is a directory.
    fs::create_directories(root() / "drive_a");
    EXPECT_EQ(call(kIsDirectory, "a:\\"), -1);
    EXPECT_EQ(call(kIsFile, "a:\\"), 0);
}

TEST_F(SelboxModule, DrivesWithAndWithoutDisks) {
    fs::create_directories(root() / "drive_d");
    fs::create_directories(root() / "drive_b");
    plat::dos::drives().set('D', root() / "drive_d", false);
    plat::dos::drives().set('B', root() / "drive_b", true);
    plat::dos::drives().set('E', root() / "drive_e", false);  // a fixed drive's folder need not exist

    struct Case {
        std::string drive;
        short usable;
    };
    const Case cases[] = {
        {"c:", 1},
        {"d:", 1},
        {"e:", 1},
        {"b:", 1},   // removable, disk in
        {"a:", 0},   // removable, no disk
        {"a", 0},
        {"C:", 0},   // an upper-case letter names no drive
        {"z:", 0},
        {"f:", 0},
        {"", 0},
        {"b:" + std::string(200, 'x'), 0},  // far too long: refused, not overrun
    };
    for (const auto& c : cases) EXPECT_EQ(call(kCheckDrive, c.drive), c.usable) << c.drive;
    EXPECT_EQ(export_at(kCheckDrive)(nullptr), 0);

    // The disk goes into A:, and out of B:.
    fs::create_directories(root() / "drive_a");
    fs::remove_all(root() / "drive_b");
    EXPECT_EQ(call(kCheckDrive, "a:"), 1);
    EXPECT_EQ(call(kCheckDrive, "b:"), 0);
}

}  // namespace
