// The add-in's start in the stand-in: Word's window taken over, the state
// file, the definitions file found, and the unloader put in place.
#include <sys/stat.h>

#include "torvin_desktop.h"

namespace torvin_test {
namespace {

class TorvinStart : public TorvinDesktop {
protected:
    std::string unloader_bytes() const { return read_file(module_directory() / "UNLOADTV.EXE"); }
};

// The procedure recorded under [Prop] is the one the window had before, here its class's, since
// that is what must be put back when the add-in goes.
TEST_F(TorvinStart, WordsWindowIsTakenOverAndItsProcedureRecorded) {
    start_word();
    ASSERT_NE(torvin(), 0) << "the add-in is loaded";
    EXPECT_EQ(word_procedure(), torvin_procedure());
    EXPECT_EQ(state_record("Prop", window_key()), std::to_string(word_class_procedure()));
    EXPECT_EQ(state_record("OnOff", window_key()), "1");
    EXPECT_NE(unloader_window(), 0);
    EXPECT_EQ(GetModuleUsage(torvin()), 2) << "held by Word and by the unloader";
    EXPECT_EQ(read_file(drive_c(kTemporaryUnloader)), unloader_bytes());
}

// Round by round the winning file is removed, so the next place becomes the first. In round 2 only
// the last three files exist, and of the five items only &Close may be grey.
TEST_F(TorvinStart, DefinitionsFileIsTheFirstOfFivePlaces) {
    // Each place greys another item of the File menu; the first file found wins.
    struct Place {
        const char* folder;
        const char* item;
        UINT position;
    };
    const Place kPlaces[] = {
        {"", "&New...", 0},                     // the current directory, C:\ .
        {"WINDOWS/", "&Open...", 1},
        {"WINDOWS/SYSTEM/", "&Close", 2},
        {"WINWORD/", "&Save", 4},                // Word's program directory
        {"WINWORD/STARTUP/", "Save &As...", 5},  // the library's own directory
    };
    for (std::size_t first = 0; first < std::size(kPlaces); ++first) {
        for (std::size_t i = first; i < std::size(kPlaces); ++i)
            write_definitions(std::string("[Torvin]\r\n") + kPlaces[i].item + "=1\r\n",
                              std::string(kPlaces[i].folder) + "TORVIN.INI");
        start_word();
        const HMENU file = open_menu('F', kFileMenu);
        // Checks all five items, not just the winner's: a second grey one would mean that two
        // files had been read together.
        for (std::size_t i = 0; i < std::size(kPlaces); ++i)
            EXPECT_EQ(is_grey(file, kPlaces[i].position), i == first) << "first place " << first << ", item " << i;
        close_menus();
        close_word();
        std::filesystem::remove(drive_c(std::string(kPlaces[first].folder) + "TORVIN.INI"));
    }
}

TEST_F(TorvinStart, UnloaderGoesWhereExeLocSaysWhenThatDirectoryExists) {
    std::filesystem::create_directories(drive_c("TOOLS"));
    struct Case {
        const char* location;
        const char* expected;  // relative to C:
    };
    // The directory may be given with or without its closing backslash. One that does not exist,
    // or an empty entry, sends the unloader to the temporary place, and the add-in still starts.
    const Case cases[] = {
        {"C:\\TOOLS", "TOOLS/UNLOADTV.EXE"},
        {"C:\\TOOLS\\", "TOOLS/UNLOADTV.EXE"},
        {"C:\\NOWHERE", kTemporaryUnloader},
        {"", kTemporaryUnloader},
    };
    for (const Case& c : cases) {
        write_definitions(std::string("[Unload Torvin EXE Location]\r\nExeLoc=") + c.location + "\r\n");
        start_word();
        EXPECT_EQ(read_file(drive_c(c.expected)), unloader_bytes()) << c.location;
        EXPECT_NE(unloader_window(), 0) << c.location;
        close_word();
        // Two cases share each target, so a copy left here would let the next case pass without
        // anything being written.
        std::filesystem::remove(drive_c(c.expected));
    }
}

// A file's modification time, to tell whether the add-in wrote it.
std::int64_t modified(const std::filesystem::path& file) {
    // The time is in whole seconds, and -1 stands for a file that cannot be read.
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_mtime) : -1;
}

// Thirty days back, so that a rewrite shows even when it falls in the same second as the test's
// own write.
void make_old(const std::filesystem::path& file) {
    const auto then = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    std::filesystem::last_write_time(file, then);
}

// The copy on disk is kept only if it equals the carried program byte for byte; a matching version
// is not enough. The bytes end up the same in every case, so only the modification time tells a
// kept file from a rewritten one.
TEST_F(TorvinStart, CurrentUnloaderIsStartedAsItIsAndAnyOtherIsWrittenAgain) {
    const std::string current = unloader_bytes();
    struct Case {
        const char* what;
        std::string bytes;
        bool rewritten;
    };
    const Case cases[] = {
        {"the current program", current, false},
        {"another program", read_file(module_directory() / "WINWORD.EXE"), true},
        {"no program at all", "MZ garbage", true},
        {"an empty file", "", true},
        // The version text is right, the program is not the carried one.
        {"a planted program with the right version", current + "planted", true},
    };
    for (const Case& c : cases) {
        write_file(drive_c(kTemporaryUnloader), c.bytes);
        // Has to follow write_file, which sets the time to now.
        make_old(drive_c(kTemporaryUnloader));
        const std::int64_t before = modified(drive_c(kTemporaryUnloader));
        start_word();
        EXPECT_NE(torvin(), 0) << c.what;
        EXPECT_EQ(read_file(drive_c(kTemporaryUnloader)), current) << c.what;
        EXPECT_EQ(modified(drive_c(kTemporaryUnloader)) != before, c.rewritten) << c.what;
        EXPECT_EQ(unloader_copies(), 1) << c.what;
        close_word();
    }
}

// A copy that differs and cannot be overwritten must not be run, so the whole load fails: Word
// keeps its class's procedure, no state file remains, and the status line names the add-in.
TEST_F(TorvinStart, ReadOnlyUnloaderThatIsNotCurrentKeepsTheAddInFromLoading) {
    write_file(drive_c(kTemporaryUnloader), unloader_bytes() + "planted");
    std::filesystem::permissions(drive_c(kTemporaryUnloader), std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::group_read);
    start_word();
    EXPECT_EQ(torvin(), 0) << "the add-in did not load";
    EXPECT_EQ(unloader_window(), 0) << "the planted program was not started";
    EXPECT_EQ(unloader_copies(), 0);
    EXPECT_EQ(word_procedure(), word_class_procedure());
    EXPECT_TRUE(state_files().empty()) << "nothing of the failed start is left";
    char status[160] = "";
    GetWindowText(ui::find_by_class("OpusStatus"), status, sizeof status);
    EXPECT_STREQ(status, "Could not load the add-in C:\\WINWORD\\STARTUP\\TORVIN.WLL.");
}

// Being read-only matters only when the file has to be replaced; one that already matches is
// started without a write.
TEST_F(TorvinStart, ReadOnlyCurrentUnloaderIsStarted) {
    write_file(drive_c(kTemporaryUnloader), unloader_bytes());
    std::filesystem::permissions(drive_c(kTemporaryUnloader), std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::group_read);
    start_word();
    EXPECT_NE(torvin(), 0);
    EXPECT_NE(unloader_window(), 0);
}

TEST_F(TorvinStart, UnloaderThatRunsAlreadyTakesTheReferenceAndTheNewCopyEndsAtOnce) {
    // An unloader started earlier, told no state file: it reads torvin.ini.
    write_file(drive_c(kTemporaryUnloader), unloader_bytes());
    // WinExec answers a value above 32 when the program was started; lower ones are error codes.
    ASSERT_GT(WinExec("C:\\WINDOWS\\TEMP\\UNLOADTV.EXE", SW_SHOWNORMAL), 32u);
    pump();
    const HWND earlier = unloader_window();
    ASSERT_NE(earlier, 0);
    start_word();
    EXPECT_EQ(unloader_window(), earlier);
    EXPECT_EQ(unloader_copies(), 1) << "the second copy ended at once";
    // One reference is Word's and one the unloader's. A count of 3 would mean that the second copy
    // had kept a reference of its own, and the library would then stay loaded after its removal.
    EXPECT_EQ(GetModuleUsage(torvin()), 2) << "the earlier copy took the reference";
    EXPECT_EQ(word_procedure(), torvin_procedure());
    // Told no state file, it finds no [Prop] in torvin.ini and gives Word
    // its class's procedure.
    record_forwarding_procedure();
    remove_in_the_addins_dialog();
    EXPECT_EQ(word_procedure(), word_class_procedure());
    EXPECT_EQ(torvin(), 0);
    EXPECT_EQ(unloader_window(), 0) << "it ends with the library";
}

}  // namespace
}  // namespace torvin_test
