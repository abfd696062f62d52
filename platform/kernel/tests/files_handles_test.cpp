/*
 * Checks the calls that work on file handles, from _lcreat and _lopen through reading, writing and
 * seeking to _lclose, and the actions of OpenFile. Tests set up and inspect files on the host with
 * write_file and read_file, so what a call did is seen from outside the platform. A failed call
 * returns HFILE_ERROR and leaves its code in plat::dos::last_error(); OpenFile also stores the
 * code in its record. Handles come from one table that starts at 5 and hands out the lowest free
 * number, and some tests rely on the exact value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/faults.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

class FilesHandlesTest : public SystemTest {
protected:
    // Reads from the current position, not from the start, and at most 256 bytes, so it returns
    // the rest of a short file.
    std::string read_all(HFILE file) {
        std::string bytes(256, '\0');
        const UINT count = _lread(file, bytes.data(), static_cast<UINT>(bytes.size()));
        EXPECT_NE(count, static_cast<UINT>(HFILE_ERROR));
        // HFILE_ERROR turned into a UINT is a huge count, so after a failed read the length must
        // become 0 and not the returned value.
        bytes.resize(count == static_cast<UINT>(HFILE_ERROR) ? 0 : count);
        return bytes;
    }
};

TEST_F(FilesHandlesTest, CreateWriteSeekReadClose) {
    HFILE file = _lcreat("C:\\LETTER.TXT", 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_GE(file, 5);  // DOS keeps 0 to 4 for its devices
    EXPECT_EQ(_lwrite(file, "Dear Sir,", 9), 9u);
    // Offset 5 is the S in the nine bytes of the text. Four back from the end is 5 again, and
    // writing the five letters of Madam there moves the end from 9 to 10.
    EXPECT_EQ(_llseek(file, 5, 0), 5);
    EXPECT_EQ(read_all(file), "Sir,");
    EXPECT_EQ(_llseek(file, -4, 2), 5);
    EXPECT_EQ(_hwrite(file, "Madam", 5), 5);
    // A move of 0 from the current position changes nothing and reports where the file stands.
    EXPECT_EQ(_llseek(file, 0, 1), 10);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(read_file(drive_c("LETTER.TXT")), "Dear Madam");

    file = _lopen("c:\\letter.txt", READ);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[4] = {};
    EXPECT_EQ(_hread(file, buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "Dear");
    _lclose(file);
}

TEST_F(FilesHandlesTest, AZeroCountWriteSetsTheEndOfTheFile) {
    write_file(drive_c("DATA.BIN"), "0123456789");
    HFILE file = _lopen("C:\\DATA.BIN", READ_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    // A write of no bytes at 4 cuts the file to 0123. The one at 8 then grows it, and the gap
    // reads as four zero bytes.
    _llseek(file, 4, 0);
    EXPECT_EQ(_lwrite(file, "", 0), 0u);
    _llseek(file, 8, 0);
    EXPECT_EQ(_lwrite(file, nullptr, 0), 0u);  // beyond the end it grows the file
    _lclose(file);
    // The length is given because the text contains zero bytes, at which a string built from the
    // pointer alone would stop.
    EXPECT_EQ(read_file(drive_c("DATA.BIN")), std::string("0123\0\0\0\0", 8));
}

TEST_F(FilesHandlesTest, AccessModesAreKept) {
    write_file(drive_c("DATA.BIN"), "abc");
    // Both handles deny nothing to each other, so they can be open together and the failures below
    // come from the access mode alone.
    HFILE reader = _lopen("C:\\DATA.BIN", READ | OF_SHARE_DENY_NONE);
    HFILE writer = _lopen("C:\\DATA.BIN", WRITE | OF_SHARE_DENY_NONE);
    ASSERT_NE(reader, HFILE_ERROR);
    ASSERT_NE(writer, HFILE_ERROR);
    EXPECT_EQ(_lwrite(reader, "x", 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(plat::dos::last_error(), ERROR_ACCESS_DENIED);
    char byte = 0;
    EXPECT_EQ(_lread(writer, &byte, 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(plat::dos::last_error(), ERROR_ACCESS_DENIED);
    _lclose(reader);
    _lclose(writer);
}

TEST_F(FilesHandlesTest, EachBadCallRecordsItsError) {
    write_file(drive_c("DATA.BIN"), "abc");
    const HFILE file = _lopen("C:\\DATA.BIN", READ);
    char buffer[8];
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything; the open file
        // and the buffer reach them as arguments.
        LONG (*call)(HFILE, char*);
        WORD error;
    };
    // Access modes run from 0 to 2 and share modes from 0x00 to 0x40, so 3 and 0x70 lie just
    // outside. Handle 1 belongs to a DOS device and is refused by _hwrite just like the unused
    // 999.
    const Case cases[] = {
        {"missing file", [](HFILE, char*) -> LONG { return _lopen("C:\\MISSING.TXT", READ); }, ERROR_FILE_NOT_FOUND},
        {"missing directory", [](HFILE, char*) -> LONG { return _lopen("C:\\NODIR\\F.TXT", READ); },
         ERROR_PATH_NOT_FOUND},
        {"missing drive", [](HFILE, char*) -> LONG { return _lopen("Q:\\FILE.TXT", READ); }, ERROR_INVALID_DRIVE},
        {"no disk", [](HFILE, char*) -> LONG { return _lopen("A:\\FILE.TXT", READ); }, ERROR_NOT_READY},
        {"bad name", [](HFILE, char*) -> LONG { return _lopen("C:\\BAD?NAME", READ); }, ERROR_PATH_NOT_FOUND},
        {"null path", [](HFILE, char*) -> LONG { return _lopen(nullptr, READ); }, ERROR_PATH_NOT_FOUND},
        {"directory", [](HFILE, char*) -> LONG { return _lopen("C:\\WINDOWS", READ); }, ERROR_ACCESS_DENIED},
        {"root", [](HFILE, char*) -> LONG { return _lcreat("C:\\", 0); }, ERROR_ACCESS_DENIED},
        {"bad access", [](HFILE, char*) -> LONG { return _lopen("C:\\DATA.BIN", 3); }, ERROR_INVALID_ACCESS},
        {"bad share", [](HFILE, char*) -> LONG { return _lopen("C:\\DATA.BIN", 0x70); }, ERROR_INVALID_ACCESS},
        {"bad attribute", [](HFILE, char*) -> LONG { return _lcreat("C:\\NEW.TXT", _A_SUBDIR); },
         ERROR_ACCESS_DENIED},
        {"create in missing dir", [](HFILE, char*) -> LONG { return _lcreat("C:\\NODIR\\NEW.TXT", 0); },
         ERROR_PATH_NOT_FOUND},
        {"bad origin", [](HFILE f, char*) -> LONG { return _llseek(f, 0, 3); }, ERROR_INVALID_FUNCTION},
        {"before the start", [](HFILE f, char*) -> LONG { return _llseek(f, -1, 0); }, ERROR_SEEK},
        {"stale handle", [](HFILE, char* b) -> LONG { return _hread(999, b, 1); }, ERROR_INVALID_HANDLE},
        {"standard device", [](HFILE, char*) -> LONG { return _hwrite(1, "x", 1); }, ERROR_INVALID_HANDLE},
        {"negative count", [](HFILE f, char* b) -> LONG { return _hread(f, b, -1); }, ERROR_INVALID_PARAMETER},
        {"null buffer", [](HFILE f, char*) -> LONG { return _hread(f, nullptr, 4); }, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        // Cleared before each case, so that a code left by the case before cannot make this one
        // pass.
        plat::dos::set_last_error(0);
        EXPECT_EQ(c.call(file, buffer), HFILE_ERROR) << c.what;
        EXPECT_EQ(plat::dos::last_error(), c.error) << c.what;
    }
    // The refused _lcreat with _A_SUBDIR must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(drive_c("NEW.TXT")));
    EXPECT_EQ(_lclose(file), 0);
    // The number is free after the first close, so a second close is refused like any other stale
    // handle.
    EXPECT_EQ(_lclose(file), HFILE_ERROR);
    EXPECT_EQ(plat::dos::last_error(), ERROR_INVALID_HANDLE);
}

TEST_F(FilesHandlesTest, HandlesAreReusedLowestFirst) {
    write_file(drive_c("DATA.BIN"), "abc");
    const HFILE first = _lopen("C:\\DATA.BIN", READ);
    const HFILE second = _lopen("C:\\DATA.BIN", READ);
    EXPECT_EQ(second, first + 1);
    _lclose(first);
    // The first number is taken again although the second handle is still open: the lowest free
    // one wins, not the next in line.
    EXPECT_EQ(_lopen("C:\\DATA.BIN", READ), first);
}

TEST_F(FilesHandlesTest, TheFileTableRunsFull) {
    write_file(drive_c("DATA.BIN"), "abc");
    std::vector<HFILE> open;
    for (;;) {
        const HFILE file = _lopen("C:\\DATA.BIN", READ);
        if (file == HFILE_ERROR) break;
        open.push_back(file);
        // Keeps the loop finite if the table had no limit.
        ASSERT_LT(open.size(), 1000u);
    }
    EXPECT_EQ(plat::dos::last_error(), ERROR_TOO_MANY_OPEN_FILES);
    EXPECT_EQ(_lcreat("C:\\NEW.TXT", 0), HFILE_ERROR);
    EXPECT_FALSE(std::filesystem::exists(drive_c("NEW.TXT")));  // nothing half done
    // One closed file is enough to make room for the next open.
    _lclose(open.back());
    EXPECT_NE(_lopen("C:\\DATA.BIN", READ), HFILE_ERROR);
}

TEST_F(FilesHandlesTest, ShutDownClosesWhatIsLeftOpen) {
    write_file(drive_c("DATA.BIN"), "abc");
    // Left open on purpose, and exclusive, so that the same open after the restart can succeed
    // only if shut_down closed it.
    ASSERT_NE(_lopen("C:\\DATA.BIN", READ | OF_SHARE_EXCLUSIVE), HFILE_ERROR);
    plat::System::shut_down();
    plat::BootOptions options;
    // The new system uses the same host directory, so it finds the same DATA.BIN.
    options.root = root();
    options.clock = plat::ClockMode::Manual;
    plat::System::boot(options);
    const HFILE again = _lopen("C:\\DATA.BIN", READ | OF_SHARE_EXCLUSIVE);
    // The number 5, the lowest there is for files, shows that the handle table starts out empty
    // again.
    EXPECT_EQ(again, 5);
}

TEST_F(FilesHandlesTest, AFullDiskTakesWhatFits) {
    HFILE file = _lcreat("C:\\BIG.DAT", 0);
    ASSERT_NE(file, HFILE_ERROR);
    plat::faults().disk_bytes_left = 10;
    EXPECT_EQ(_lwrite(file, "123456", 6), 6u);
    // Six of the ten bytes are used, so four of these six fit: 789A. A short count is not
    // HFILE_ERROR; the caller has to compare it with what it asked for, and the reason is in
    // last_error().
    EXPECT_EQ(_lwrite(file, "789ABC", 6), 4u);
    EXPECT_EQ(plat::dos::last_error(), ERROR_HANDLE_DISK_FULL);
    // With nothing left the result is 0, still not HFILE_ERROR.
    EXPECT_EQ(_hwrite(file, "DEF", 3), 0);
    EXPECT_EQ(*plat::faults().disk_bytes_left, 0u);
    _lclose(file);
    EXPECT_EQ(read_file(drive_c("BIG.DAT")), "123456789A");

    // An empty optional means no limit, so the next write is taken whole.
    plat::faults().disk_bytes_left.reset();
    file = _lopen("C:\\BIG.DAT", WRITE);
    EXPECT_EQ(_lwrite(file, "xyz", 3), 3u);
    _lclose(file);
}

TEST_F(FilesHandlesTest, OpenFileFillsItsRecord) {
    write_file(drive_c("WinWord/Normal.dot"), "template");
    OFSTRUCT of{};
    const HFILE file = OpenFile("c:/winword/normal.dot", &of, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(of.cBytes, sizeof(OFSTRUCT));
    EXPECT_EQ(of.fFixedDisk, 1);
    EXPECT_EQ(of.nErrCode, 0);
    // The record holds the full DOS form, in upper case with backslashes, and neither the caller's
    // spelling nor the case on the host.
    EXPECT_STREQ(of.szPathName, "C:\\WINWORD\\NORMAL.DOT");
    UINT date = 0;
    UINT time = 0;
    ASSERT_EQ(_dos_getftime(file, &date, &time), 0u);
    // The reserved bytes hold the file's date and then its time, low byte first, in the same
    // packed form that _dos_getftime returns.
    EXPECT_EQ(MAKEWORD(of.reserved[0], of.reserved[1]), date);
    EXPECT_EQ(MAKEWORD(of.reserved[2], of.reserved[3]), time);
    _lclose(file);

    EXPECT_EQ(OpenFile("C:\\WINWORD\\MISSING.DOT", &of, OF_READ), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, ERROR_FILE_NOT_FOUND);
    // The name is filled in even when the open fails, so a caller can show which file was meant.
    EXPECT_STREQ(of.szPathName, "C:\\WINWORD\\MISSING.DOT");
    // The file exists, so the failure comes from the missing record alone.
    EXPECT_EQ(OpenFile("C:\\WINWORD\\NORMAL.DOT", nullptr, OF_READ), HFILE_ERROR);
}

TEST_F(FilesHandlesTest, OpenFileActions) {
    OFSTRUCT of{};
    // OF_PARSE only fills the record, even for a file that does not exist.
    EXPECT_EQ(OpenFile("..\\x\\..\\new.txt", &of, OF_PARSE), 0);
    // The first .. stays at the root and the second takes back x, which need not exist.
    EXPECT_STREQ(of.szPathName, "C:\\NEW.TXT");
    EXPECT_FALSE(std::filesystem::exists(drive_c("NEW.TXT")));

    HFILE file = OpenFile("C:\\NEW.TXT", &of, OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    _lwrite(file, "hello", 5);
    _lclose(file);

    // The result is only a sign of success. The file is already closed again, so it must not be
    // used as a handle.
    EXPECT_GT(OpenFile("C:\\NEW.TXT", &of, OF_EXIST), 0);
    EXPECT_EQ(_lopen("C:\\NEW.TXT", READ), 5);  // OF_EXIST left nothing open
    _lclose(5);

    // OF_CREATE empties an existing file; without an access mode it is
    // still opened for writing.
    file = OpenFile("C:\\NEW.TXT", &of, OF_CREATE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "hi", 2), 2u);
    _lclose(file);
    EXPECT_EQ(read_file(drive_c("NEW.TXT")), "hi");

    // OF_REOPEN takes the name from the record.
    file = OpenFile(nullptr, &of, OF_REOPEN | OF_READ);
    // The record still names C:\NEW.TXT from the OF_CREATE call above, which is why a null path
    // works here.
    ASSERT_NE(file, HFILE_ERROR);
    _lclose(file);

    // OF_CREATE with OF_EXIST makes an empty file and leaves it closed.
    EXPECT_GT(OpenFile("C:\\EMPTY.TXT", &of, OF_CREATE | OF_EXIST), 0);
    EXPECT_EQ(read_file(drive_c("EMPTY.TXT")), "");
    EXPECT_NE(_lopen("C:\\EMPTY.TXT", READ | OF_SHARE_EXCLUSIVE), HFILE_ERROR);

    // The result 1 only says that the file was deleted; there is no handle to close.
    EXPECT_EQ(OpenFile("C:\\NEW.TXT", &of, OF_DELETE), 1);
    EXPECT_FALSE(std::filesystem::exists(drive_c("NEW.TXT")));
    EXPECT_EQ(OpenFile("C:\\NEW.TXT", &of, OF_DELETE), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(OpenFile("C:\\NEW.TXT", &of, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, ERROR_FILE_NOT_FOUND);
}

TEST_F(FilesHandlesTest, OpenFileLooksForBareNamesInTheWindowsDirectories) {
    write_file(drive_c("WINDOWS/SYSTEM/VER.DLL"), "v");
    // A second WIN.INI in SYSTEM shows the order: C:\WINDOWS is searched before C:\WINDOWS\SYSTEM.
    write_file(drive_c("WINDOWS/SYSTEM/WIN.INI"), "not this one");
    OFSTRUCT of{};
    EXPECT_GT(OpenFile("win.ini", &of, OF_EXIST), 0);
    EXPECT_STREQ(of.szPathName, "C:\\WINDOWS\\WIN.INI");
    const HFILE file = OpenFile("VER.DLL", &of, OF_READ);
    EXPECT_NE(file, HFILE_ERROR);
    EXPECT_STREQ(of.szPathName, "C:\\WINDOWS\\SYSTEM\\VER.DLL");
    _lclose(file);
    // A file in the current directory comes first; one that is created is
    // never searched for.
    write_file(drive_c("WIN.INI"), "here");
    EXPECT_GT(OpenFile("WIN.INI", &of, OF_EXIST), 0);
    EXPECT_STREQ(of.szPathName, "C:\\WIN.INI");
    // Were a new file searched for, this would find and empty the copy in SYSTEM; the check below
    // sees that it still holds its v.
    EXPECT_NE(OpenFile("VER.DLL", &of, OF_CREATE), HFILE_ERROR);
    EXPECT_STREQ(of.szPathName, "C:\\VER.DLL");
    EXPECT_EQ(read_file(drive_c("WINDOWS/SYSTEM/VER.DLL")), "v");

    // The Windows directories are searched even from a drive without a disk.
    ASSERT_EQ(_chdrive(1), 0);
    EXPECT_GT(OpenFile("ver.dll", &of, OF_EXIST), 0);
    EXPECT_STREQ(of.szPathName, "C:\\WINDOWS\\SYSTEM\\VER.DLL");
    EXPECT_EQ(OpenFile("nowhere.dll", &of, OF_EXIST), HFILE_ERROR);
    // When the search finds nothing, the error is that of the current drive and not
    // ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(of.nErrCode, ERROR_NOT_READY);
}

}  // namespace
