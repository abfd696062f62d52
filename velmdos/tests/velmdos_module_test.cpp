// VELMDOS.DLL loaded as the file manager loads it, with DATIMO.DLL beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/dos_paths.h"
#include "platform/faults.h"
#include "platform/module_image.h"
#include "testing/test_system.h"
#include "velmdos/velmdos.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace fs = std::filesystem;

// Packed as years since 1980, month and day: 14 * 512 + 1 * 32 + 3 = 7203.
constexpr UINT kStampDate1994 = (14 << 9) | (1 << 5) | 3;  // 3 January 1994
// The seconds field counts in steps of two, so 4 stands for 8 seconds and an odd second cannot be
// stored.
constexpr UINT kStampTime = (14 << 11) | (5 << 5) | 4;     // 14:05:08

// The first term alone repeats every 256 bytes, so the second shifts it by one every 977 bytes.
// Byte 0 is 0, while byte 32000 is 32 (32000 * 13 is a multiple of 256, and 32000 / 977 gives 32).
// A copy that repeats, drops or swaps a block therefore compares unequal.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 + i / 977);
    return bytes;
}

class VelmdosModule : public SystemTest {
protected:
    // Both libraries have to be in place before LoadLibrary, because loading VELMDOS brings in
    // DATIMO as its import. A handle of 32 or less is an error code of the loader, and the ASSERT
    // then keeps the test body from running.
    void SetUp() override {
        SystemTest::SetUp();
        for (const char* file : {"DATIMO.DLL", "VELMDOS.DLL"}) install_module(file, "VELM");
        module_ = LoadLibrary("C:\\VELM\\VELMDOS.DLL");
        ASSERT_GT(module_, 32);
        fs::create_directories(drive_c("DATA"));
    }
    void TearDown() override {
        // A test that ends at a failed ASSERT does not reach its own reset, so the disk limit is
        // lifted here as well. The memory limits are not, so a test that sets those has to reset
        // them itself.
        plat::faults().disk_bytes_left.reset();
        // TearDown also runs after a failed SetUp, when module_ may hold an error code instead of
        // a handle.
        if (module_ > 32) FreeLibrary(module_);
        SystemTest::TearDown();
    }

    // The caller names the function type with decltype of the declaration in velmdos.h, so a
    // changed signature there shows up when the tests are compiled. The ordinal is not checked
    // against the type: the two have to be paired correctly in the wrappers below.
    template <class Fn>
    Fn* export_at(WORD ordinal) {
        Fn* fn = ProcPointerAs<Fn>(GetProcAddress(module_, MAKEINTRESOURCE(ordinal)));
        // ASSERT needs a function that returns void, so a missing export is recorded with EXPECT.
        EXPECT_NE(fn, nullptr) << "ordinal " << ordinal;
        return fn;
    }
    WORD copy(const char* source, const char* target, WORD keep) {
        return export_at<decltype(VELMDOS_COPYFILE)>(2)(source, target, keep);
    }
    WORD attributes_of(const char* path, WORD& attributes) {
        return export_at<decltype(VELMDOS_GETFILEATTRIB)>(3)(path, &attributes);
    }
    WORD set_attributes(const char* path, WORD attributes) {
        return export_at<decltype(VELMDOS_SETFILEATTRIB)>(4)(path, attributes);
    }
    WORD date_time(const char* path, char* date, char* time) {
        return export_at<decltype(VELMDOS_GETFILEDATETIME)>(5)(path, date, time);
    }
    WORD describe(const char* path, char* text) { return export_at<decltype(VELMDOS_GETDEFFILESTUFF)>(6)(path, text); }

    // Sets the packed date and time through an open handle. The file is opened for writing, so
    // this has to come before a test makes it read-only.
    static void stamp(const char* path, UINT date, UINT time) {
        HFILE file = _lopen(path, READ_WRITE);
        ASSERT_NE(file, HFILE_ERROR);
        EXPECT_EQ(_dos_setftime(file, date, time), 0u);
        _lclose(file);
    }
    // Returns the packed values, date first, so that tests compare stamps without going through
    // DATIMO's formatting.
    static std::pair<UINT, UINT> stamp_of(const char* path) {
        UINT date = 0, time = 0;
        HFILE file = _lopen(path, READ);
        EXPECT_NE(file, HFILE_ERROR);
        _dos_getftime(file, &date, &time);
        _lclose(file);
        return {date, time};
    }

    HINSTANCE module_ = 0;
};

TEST_F(VelmdosModule, ReportsVersionOneZero) {
    // The major version is in the high word and the minor in the low word, so 1.0 is 0x00010000.
    EXPECT_EQ(export_at<decltype(VELMDOS_GETVERSION)>(7)(), 0x00010000u);
    EXPECT_NE(GetProcAddress(module_, MAKEINTRESOURCE(1)), 0u);  // the exit procedure
    // DATIMO came in with it, as its import.
    EXPECT_NE(GetModuleHandle("DATIMO"), 0);
}

TEST_F(VelmdosModule, ImportsDatimosFormatCallsByOrdinal) {
    auto image = plat::read_module_image_file(fs::path(VELM_MODULE_DIR) / "VELMDOS.DLL");
    ASSERT_TRUE(image);
    // The count is exact: a further import added to VELMDOS fails here even when both DATIMO
    // entries are right.
    ASSERT_EQ(image->imports.size(), 2u);
    for (const auto& [symbol, ordinal] : {std::pair<std::string, WORD>{"TIMEFORMATDATE", 7}, {"TIMEFORMATTIME", 8}}) {
        const std::string& wanted = symbol;  // a lambda cannot take a structured binding in C++20
        auto it = std::find_if(image->imports.begin(), image->imports.end(),
                               [&](const plat::ImportEntry& entry) { return entry.symbol == wanted; });
        ASSERT_NE(it, image->imports.end()) << symbol;
        EXPECT_EQ(it->module, "DATIMO");
        EXPECT_EQ(it->ordinal, ordinal);
    }
    // Callers bind by number, so the ordinals 1 to 8 all have to resolve; the wrappers above rely
    // on 2 to 6.
    for (WORD ordinal = 1; ordinal <= 8; ++ordinal) EXPECT_NE(GetProcAddress(module_, MAKEINTRESOURCE(ordinal)), 0u);
}

TEST_F(VelmdosModule, CopiesFilesOfEverySizeByteForByte) {
    // Covers an empty file, sizes on and just below a multiple of 32000, and 3145745 bytes, a
    // length no 16-bit count can hold and that ends in a partial block of 9745 bytes if divided by
    // 32000.
    for (std::size_t size : {std::size_t{0}, std::size_t{31999}, std::size_t{32000}, std::size_t{64000},
                             std::size_t{3 * 1024 * 1024 + 17}}) {
        const std::string bytes = pattern(size);
        write_file(drive_c("DATA/SOURCE.BIN"), bytes);
        // TARGET.BIN stays from one round to the next, so from the second size on the copy also
        // replaces an existing file.
        ASSERT_EQ(copy("C:\\DATA\\SOURCE.BIN", "C:\\DATA\\TARGET.BIN", 0), VELMDOS_COPY_DONE) << size;
        EXPECT_EQ(read_file(drive_c("DATA/TARGET.BIN")), bytes) << size;
    }
    // An existing target is replaced, not appended to.
    write_file(drive_c("DATA/SOURCE.BIN"), "short");
    // The target is the same file in lower case and still holds 3145745 bytes, so reading back
    // just five characters shows that the old contents were cut off.
    ASSERT_EQ(copy("C:\\DATA\\SOURCE.BIN", "c:\\data\\target.bin", 0), VELMDOS_COPY_DONE);
    EXPECT_EQ(read_file(drive_c("DATA/TARGET.BIN")), "short");
}

TEST_F(VelmdosModule, MissingSourceCreatesNothingAndUnwritableTargetFails) {
    // The source has to be opened before the target is created; in the other order a mistyped
    // source name would leave an empty target behind.
    EXPECT_EQ(copy("C:\\DATA\\NONE.TXT", "C:\\DATA\\TARGET.TXT", 1), VELMDOS_COPY_SOURCE_NOT_OPENED);
    EXPECT_FALSE(fs::exists(drive_c("DATA/TARGET.TXT")));

    write_file(drive_c("DATA/SOURCE.TXT"), "text");
    // A missing target directory is reported, not created.
    EXPECT_EQ(copy("C:\\DATA\\SOURCE.TXT", "C:\\MISSING\\TARGET.TXT", 0), VELMDOS_COPY_TARGET_NOT_CREATED);
    write_file(drive_c("DATA/LOCKED.TXT"), "keep me");
    ASSERT_EQ(set_attributes("C:\\DATA\\LOCKED.TXT", _A_RDONLY), 0);
    // A read-only target has to be refused before it is truncated, which the unchanged text on the
    // next line confirms.
    EXPECT_EQ(copy("C:\\DATA\\SOURCE.TXT", "C:\\DATA\\LOCKED.TXT", 0), VELMDOS_COPY_TARGET_NOT_CREATED);
    EXPECT_EQ(read_file(drive_c("DATA/LOCKED.TXT")), "keep me");
    // A file copied onto itself is refused by the sharing rules, not emptied.
    EXPECT_EQ(copy("C:\\DATA\\SOURCE.TXT", "C:\\DATA\\SOURCE.TXT", 0), VELMDOS_COPY_TARGET_NOT_CREATED);
    EXPECT_EQ(read_file(drive_c("DATA/SOURCE.TXT")), "text");
}

TEST_F(VelmdosModule, KeepFlagCarriesDateTimeAndAttributesOfAReadOnlySource) {
    write_file(drive_c("DATA/SOURCE.TXT"), "read only");
    // The stamp comes before the read-only attribute, since stamp() opens the file for writing and
    // a read-only file would refuse that.
    stamp("C:\\DATA\\SOURCE.TXT", kStampDate1994, kStampTime);
    ASSERT_EQ(set_attributes("C:\\DATA\\SOURCE.TXT", _A_RDONLY | _A_ARCH), 0);

    ASSERT_EQ(copy("C:\\DATA\\SOURCE.TXT", "C:\\DATA\\KEPT.TXT", 1), VELMDOS_COPY_DONE);
    WORD attributes = 0;
    ASSERT_EQ(attributes_of("C:\\DATA\\KEPT.TXT", attributes), 0);
    EXPECT_EQ(attributes, _A_RDONLY | _A_ARCH);
    EXPECT_EQ(stamp_of("C:\\DATA\\KEPT.TXT"), std::make_pair(kStampDate1994, kStampTime));
    EXPECT_EQ(read_file(drive_c("DATA/KEPT.TXT")), "read only");

    // Without the flag the copy is a new, writable file of today.
    ASSERT_EQ(copy("C:\\DATA\\SOURCE.TXT", "C:\\DATA\\PLAIN.TXT", 0), VELMDOS_COPY_DONE);
    ASSERT_EQ(attributes_of("C:\\DATA\\PLAIN.TXT", attributes), 0);
    EXPECT_FALSE(attributes & _A_RDONLY);
    // Compares the date alone, the first of the pair; the time of day of a new file could match by
    // chance.
    EXPECT_NE(stamp_of("C:\\DATA\\PLAIN.TXT").first, kStampDate1994);
}

TEST_F(VelmdosModule, FullDiskFailsTheCopyAndLeavesNoPartialTarget) {
    const std::string bytes = pattern(100000);
    write_file(drive_c("DATA/SOURCE.BIN"), bytes);
    // The 100000 bytes cannot fit in 40000, so the copy may already have written part of the
    // target when it fails. That part has to be deleted, and the source has to stay whole.
    plat::faults().disk_bytes_left = 40000;
    EXPECT_EQ(copy("C:\\DATA\\SOURCE.BIN", "C:\\DATA\\TARGET.BIN", 1), VELMDOS_COPY_WRITE_FAILED);
    EXPECT_FALSE(fs::exists(drive_c("DATA/TARGET.BIN")));
    EXPECT_EQ(read_file(drive_c("DATA/SOURCE.BIN")), bytes);

    // Once there is room again the same copy succeeds.
    plat::faults().disk_bytes_left.reset();
    EXPECT_EQ(copy("C:\\DATA\\SOURCE.BIN", "C:\\DATA\\TARGET.BIN", 1), VELMDOS_COPY_DONE);
    EXPECT_EQ(read_file(drive_c("DATA/TARGET.BIN")), bytes);
}

TEST_F(VelmdosModule, MemoryFailuresHaveTheirCodes) {
    write_file(drive_c("DATA/SOURCE.TXT"), "text");
    // Zero successes makes the very first allocation fail.
    plat::faults().global_alloc_successes = 0;
    EXPECT_EQ(copy("C:\\DATA\\SOURCE.TXT", "C:\\DATA\\TARGET.TXT", 0), VELMDOS_COPY_NO_BUFFER);
    // The allocation limit is lifted before the lock limit is set; otherwise the second copy would
    // end at the allocation and not reach the lock. The checks are EXPECTs, so a failure does not
    // skip the resets.
    plat::faults().global_alloc_successes.reset();
    plat::faults().global_lock_successes = 0;
    EXPECT_EQ(copy("C:\\DATA\\SOURCE.TXT", "C:\\DATA\\TARGET.TXT", 0), VELMDOS_COPY_BUFFER_NOT_LOCKED);
    plat::faults().global_lock_successes.reset();
    // Checked once for both copies: neither failure may leave a target behind.
    EXPECT_FALSE(fs::exists(drive_c("DATA/TARGET.TXT")));
}

TEST_F(VelmdosModule, AttributesAreReadAndWrittenByPath) {
    write_file(drive_c("DATA/FILE.TXT"), "x");
    // The preset has all bits set, so bits the call failed to store would show up in the
    // comparison.
    WORD attributes = 0xFFFF;
    ASSERT_EQ(set_attributes("C:\\DATA\\FILE.TXT", _A_HIDDEN | _A_SYSTEM | _A_ARCH), 0);
    ASSERT_EQ(attributes_of("C:\\DATA\\FILE.TXT", attributes), 0);
    EXPECT_EQ(attributes, _A_HIDDEN | _A_SYSTEM | _A_ARCH);

    attributes = 0xFFFF;
    EXPECT_EQ(attributes_of("C:\\DATA\\NONE.TXT", attributes), ERROR_FILE_NOT_FOUND);
    // On an error the export stores 0, so the 0xFFFF preset must be gone.
    EXPECT_EQ(attributes, 0);
    EXPECT_EQ(set_attributes("C:\\DATA\\NONE.TXT", 0), ERROR_FILE_NOT_FOUND);
}

TEST_F(VelmdosModule, FileDateAndTimeAreInternationalTexts) {
    struct Case {
        UINT date, time;
        const char* date_text;
        const char* time_text;
    };
    // The edges of the packed format: year 0 is 1980 and hour 0 shows as 12 AM; year 20 is 2000, a
    // leap year shown as 00; second 29 shows as 58.
    const Case cases[] = {
        {(0 << 9) | (1 << 5) | 1, 0, "01/01/80", "12:00:00 AM"},
        {kStampDate1994, kStampTime, "01/03/94", "02:05:08 PM"},
        {(20 << 9) | (2 << 5) | 29, (23 << 11) | (59 << 5) | 29, "02/29/00", "11:59:58 PM"},
        {(46 << 9) | (12 << 5) | 31, (9 << 11) | (7 << 5), "12/31/26", "09:07:00 AM"},
    };
    write_file(drive_c("DATA/FILE.TXT"), "x");
    for (const auto& c : cases) {
        stamp("C:\\DATA\\FILE.TXT", c.date, c.time);
        char date[VELMDOS_DATE_ROOM] = {}, time[VELMDOS_TIME_ROOM] = {};
        ASSERT_EQ(date_time("C:\\DATA\\FILE.TXT", date, time), 0);
        EXPECT_STREQ(date, c.date_text);
        EXPECT_STREQ(time, c.time_text);
    }

    // Leading zeros are forced on a single-digit day and month, whatever the picture.
    WriteProfileString("intl", "sShortDate", "d.M.yyyy");
    // 1 selects the 24-hour clock, so the expected time below carries no PM.
    WriteProfileString("intl", "iTime", "1");
    // Has to come after the profile is changed and before the texts are asked for. DATIMO is
    // reached by module name because it was loaded as VELMDOS's import, not by this test.
    ProcPointerAs<void()>(GetProcAddress(GetModuleHandle("DATIMO"), MAKEINTRESOURCE(9)))();
    stamp("C:\\DATA\\FILE.TXT", kStampDate1994, kStampTime);
    char date[VELMDOS_DATE_ROOM] = {}, time[VELMDOS_TIME_ROOM] = {};
    ASSERT_EQ(date_time("C:\\DATA\\FILE.TXT", date, time), 0);
    EXPECT_STREQ(date, "03.01.1994");
    EXPECT_STREQ(time, "14:05:08");
}

// The open fails before any formatting, so neither buffer is written. The code tells a missing
// file from a missing directory.
TEST_F(VelmdosModule, DateOfAMissingFileIsAnErrorAndLeavesTheBuffers) {
    char date[VELMDOS_DATE_ROOM] = "old date", time[VELMDOS_TIME_ROOM] = "old time";
    EXPECT_EQ(date_time("C:\\DATA\\NONE.TXT", date, time), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(date_time("C:\\NODIR\\NONE.TXT", date, time), ERROR_PATH_NOT_FOUND);
    EXPECT_STREQ(date, "old date");
    EXPECT_STREQ(time, "old time");
}

TEST_F(VelmdosModule, DescribesTextFilesAndMissingFiles) {
    char text[VELMDOS_DESCRIPTION_ROOM];
    write_file(drive_c("DATA/README.TXT"), "Read me first.\r\n");
    // The result 0 does not mean that there is no text: the description is filled in either way,
    // and the tests look at both.
    EXPECT_EQ(describe("C:\\DATA\\README.TXT", text), 0);
    EXPECT_STREQ(text, "Read me first.\r\n");
    EXPECT_EQ(describe("C:\\DATA\\NONE.EXE", text), 0);
    EXPECT_STREQ(text, "C:\\DATA\\NONE.EXE (Non-Windows App)");

    // A path too long for the room is cut, never written past it.
    char guarded[VELMDOS_DESCRIPTION_ROOM + 8];
    // The eight bytes after the room act as a guard: the path has 308 characters, the text must
    // stop one short of the room for its zero, and the byte right after the room must still be
    // '#'.
    std::memset(guarded, '#', sizeof guarded);
    const std::string long_path = "C:\\DATA\\" + std::string(300, 'N');
    EXPECT_EQ(describe(long_path.c_str(), guarded), 0);
    EXPECT_EQ(std::strlen(guarded), static_cast<std::size_t>(VELMDOS_DESCRIPTION_ROOM - 1));
    EXPECT_EQ(guarded[VELMDOS_DESCRIPTION_ROOM], '#');
}

TEST_F(VelmdosModule, DescribesRealPrograms) {
    const fs::path programs = fixtures() / "programs";
    VELM_NEED_FIXTURE(programs);
    // The programs are read in place, through a drive of their own.
    plat::dos::drives().set('F', programs, false);
    struct Case {
        const char* path;
        WORD described;
        const char* text;  // null: not looked at
    };
    // UNZIP.EXE gets the same wording as a missing file but the result 1, so callers have to tell
    // the two apart by the result and not by the text.
    const Case cases[] = {
        {"F:\\ANIM8.EXE", 1, "ANIM8"},
        {"F:\\UNZIP.EXE", 1, "F:\\UNZIP.EXE (Non-Windows App)"},
        {"F:\\A.EXE", 0, nullptr},
        {"F:\\GCC.EXE", 0, nullptr},
    };
    for (const auto& c : cases) {
        char text[VELMDOS_DESCRIPTION_ROOM] = {};
        EXPECT_EQ(describe(c.path, text), c.described) << c.path;
        if (c.text) {
            EXPECT_STREQ(text, c.text) << c.path;
        }
        // Holds for the programs without an expected text too: whatever was read from the file,
        // the description ends inside its room.
        EXPECT_LT(std::strlen(text), static_cast<std::size_t>(VELMDOS_DESCRIPTION_ROOM));
    }
}

TEST_F(VelmdosModule, FreeSpaceOfDrives) {
    auto free_space = export_at<decltype(VELMDOS_GETDISKFREESPACE)>(8);
    EXPECT_GT(free_space(3), 0u);  // C:
    EXPECT_EQ(free_space(26), 0u);  // no Z:
    // A disk with 3 MiB left answers exactly that.
    plat::faults().disk_bytes_left = 3u << 20;
    // The export multiplies free clusters by the cluster size, so an exact match needs a limit
    // that is a whole number of clusters. Keep to that when changing the 3145728 bytes.
    EXPECT_EQ(free_space(3), 3u << 20);
    plat::faults().disk_bytes_left.reset();
}

}  // namespace
