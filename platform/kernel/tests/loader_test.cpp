/*
 * Drives the module loader through the Windows calls a program would use: libraries are loaded,
 * their exports looked up and called, and programs started as tasks. Small test modules are
 * installed on drive C, and LDRBASE keeps the records that the tests read back, such as its start
 * count and the command lines of started programs. Handles of 32 and below are error numbers. A
 * started program runs, and later ends, only when the test calls settle().
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "testing/test_system.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace {

using velm::testing::SystemTest;

// These are globals because the library is handed a plain function pointer, which cannot carry any
// state of the test. SetUp resets them, as they outlive a single test.
int g_exits = 0;
int g_last_exit_type = -1;
void count_exit(int exit_type) {
    ++g_exits;
    g_last_exit_type = exit_type;
}

// Installs the test modules in C:\TEST, which is not the system directory, so most tests load them
// by full path.
class LoaderTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        g_exits = 0;
        g_last_exit_type = -1;
        for (const char* file : {"LDRBASE.DLL", "LDRUSER.DLL", "LDRPROG.EXE", "LDRBAD.DLL", "LDRHOST.DLL"})
            install(file, "TEST");
    }

    void install(const std::string& file, const std::string& folder) {
        install_module(file, folder, VELM_TEST_MODULE_DIR);
    }

    // The caller supplies the signature and it must match the export, since the conversion cannot
    // check it. EXPECT is used because the ASSERT macros work only in functions that return void.
    template <class Fn>
    Fn* export_of(HINSTANCE module, LPCSTR name) {
        FARPROC proc = GetProcAddress(module, name);
        EXPECT_NE(proc, 0u) << "missing export";
        return ProcPointerAs<Fn>(proc);
    }
};

TEST_F(LoaderTest, TheTimersOfAModulesProceduresGoWithTheModule) {
    HINSTANCE base = LoadLibrary("C:\\TEST\\LDRBASE.DLL");
    ASSERT_GT(base, 32);
    // Any function of the library serves: the timer must never be called once it has gone.
    const auto procedure = ProcPointerAs<void CALLBACK(HWND, UINT, UINT, DWORD)>(GetProcAddress(base, "BASEVALUE"));
    // This timer has no procedure and so belongs to no module. It is the control that shows the
    // clean-up takes only the library's own timers.
    const UINT kept = SetTimer(0, 0, 10, nullptr);
    const UINT id = SetTimer(0, 0, 10, procedure);
    ASSERT_NE(id, 0u);
    FreeLibrary(base);
    EXPECT_FALSE(KillTimer(0, id)) << "the timer went with the library";
    EXPECT_TRUE(KillTimer(0, kept)) << "other timers stay";
}

TEST_F(LoaderTest, ImportedLibraryIsLoadedFirstAndCalledByOrdinalAndName) {
    HINSTANCE user = LoadLibrary("C:\\TEST\\LDRUSER.DLL");
    ASSERT_GT(user, 32);
    HMODULE base = GetModuleHandle("LDRBASE");
    ASSERT_NE(base, 0);
    // The single reference is the one held by the import of LDRUSER; the test has not loaded
    // LDRBASE itself.
    EXPECT_EQ(GetModuleUsage(base), 1);
    EXPECT_EQ(export_of<int(int)>(user, MAKEINTRESOURCE(1))(5), 11);
    EXPECT_STREQ(export_of<const char*()>(user, "USENAME")(), "LDRBASE");

    // Loading the base library again takes another reference to the same module.
    EXPECT_EQ(LoadLibrary("LDRBASE.DLL"), base);
    EXPECT_EQ(GetModuleUsage(base), 2);
    FreeLibrary(base);
    // The count of LDRBASE went from 1 to 2 and back to 1. Freeing LDRUSER drops the last
    // reference, so both modules go.
    FreeLibrary(user);
    EXPECT_EQ(GetModuleHandle("LDRUSER"), 0);
    EXPECT_EQ(GetModuleHandle("LDRBASE"), 0);
}

TEST_F(LoaderTest, ProcAddressByNameAndByOrdinalAgree) {
    HINSTANCE base = LoadLibrary("C:\\TEST\\LDRBASE.DLL");
    ASSERT_GT(base, 32);
    // MAKEINTRESOURCE places a number where a name pointer is expected, which makes GetProcAddress
    // look up ordinal 2.
    FARPROC by_ordinal = GetProcAddress(base, MAKEINTRESOURCE(2));
    EXPECT_NE(by_ordinal, 0u);
    EXPECT_EQ(GetProcAddress(base, "BASEVALUE"), by_ordinal);
    EXPECT_EQ(GetProcAddress(base, "basevalue"), by_ordinal);
    EXPECT_EQ(ProcPointerAs<int(int)>(by_ordinal)(21), 42);
    EXPECT_EQ(GetProcAddress(base, "NOSUCHEXPORT"), 0u);
    EXPECT_EQ(GetProcAddress(base, MAKEINTRESOURCE(99)), 0u);
    FreeLibrary(base);
}

TEST_F(LoaderTest, StartRoutineRunsOncePerLoadAndExitProcedureAtTheLastFree) {
    HINSTANCE base = LoadLibrary("C:\\TEST\\LDRBASE.DLL");
    ASSERT_GT(base, 32);
    export_of<void(void (*)(int))>(base, "BASEONEXIT")(count_exit);
    EXPECT_EQ(LoadLibrary("C:\\TEST\\LDRBASE.DLL"), base);
    // The second load only raised the usage count. A start routine run again would make this 2.
    EXPECT_EQ(export_of<int()>(base, "BASESTARTS")(), 1);
    FreeLibrary(base);
    EXPECT_EQ(g_exits, 0);
    EXPECT_EQ(GetModuleUsage(base), 1);
    FreeLibrary(base);
    EXPECT_EQ(g_exits, 1);
    EXPECT_EQ(g_last_exit_type, WEP_FREE_DLL);
}

TEST_F(LoaderTest, LibraryLoadedAgainAfterItsLastFreeStartsAfresh) {
    for (int round = 0; round < 2; ++round) {
        HINSTANCE base = LoadLibrary("C:\\TEST\\LDRBASE.DLL");
        ASSERT_GT(base, 32);
        // A count of 1 in the second round too shows that the library's data was set up anew and
        // not kept from the first load.
        EXPECT_EQ(export_of<int()>(base, "BASESTARTS")(), 1) << "round " << round;
        FreeLibrary(base);
    }
}

TEST_F(LoaderTest, StaleHandlesFailCleanly) {
    HINSTANCE base = LoadLibrary("C:\\TEST\\LDRBASE.DLL");
    FARPROC proc = GetProcAddress(base, "BASEVALUE");
    FreeLibrary(base);
    EXPECT_EQ(GetProcAddress(base, "BASEVALUE"), 0u);
    // A FARPROC is turned into a callable pointer only through ProcPointer, so an address from a
    // freed library gives null and not a pointer into code that has gone.
    EXPECT_EQ(ProcPointer(proc), nullptr);
    EXPECT_EQ(GetModuleUsage(base), 0);
    char path[32] = "unchanged";
    EXPECT_EQ(GetModuleFileName(base, path, sizeof path), 0);
    FreeLibrary(base);  // nothing happens
}

TEST_F(LoaderTest, ModuleFileNameIsTheDosPathCutToTheBuffer) {
    HINSTANCE base = LoadLibrary("c:\\test\\ldrbase.dll");
    ASSERT_GT(base, 32);
    char path[64];
    // The result counts the characters without the terminator: 3 for the drive, 5 for the folder
    // and 11 for the file name make 19. The path comes back in capitals although it was given in
    // small letters.
    EXPECT_EQ(GetModuleFileName(base, path, sizeof path), 19);
    EXPECT_STREQ(path, "C:\\TEST\\LDRBASE.DLL");
    char small[8];
    // Eight bytes hold seven characters and the terminator, so the path is cut after "C:\TEST".
    EXPECT_EQ(GetModuleFileName(base, small, sizeof small), 7);
    EXPECT_STREQ(small, "C:\\TEST");
    FreeLibrary(base);
}

TEST_F(LoaderTest, LibraryWithoutFolderIsFoundInTheSystemDirectory) {
    install("LDRBASE.DLL", "WINDOWS/SYSTEM");
    // The name has neither folder nor extension, so .DLL is supplied, and the copy in the system
    // directory is taken although C:\TEST holds one too.
    HINSTANCE base = LoadLibrary("LDRBASE");
    ASSERT_GT(base, 32);
    char path[64];
    GetModuleFileName(base, path, sizeof path);
    EXPECT_STREQ(path, "C:\\WINDOWS\\SYSTEM\\LDRBASE.DLL");
    FreeLibrary(base);
}

TEST_F(LoaderTest, LoadFailuresAnswerTheWindowsErrorNumbers) {
    write_file(drive_c("TEST/TEXT.DLL"), "not a module\r\n");
    struct Case {
        const char* file;
        HINSTANCE expected;
    };
    // 2 means that the file is missing from an existing folder, 3 that the folder or drive does
    // not exist, and 11 that the file cannot be loaded as a library.
    const Case cases[] = {
        {"C:\\TEST\\MISSING.DLL", 2},
        {"C:\\NOWHERE\\LDRBASE.DLL", 3},
        {"C:\\TEST\\TEXT.DLL", 11},
        {"C:\\TEST\\LDRPROG.EXE", 11},  // a program is no library
        {"C:\\TEST\\LDRBAD.DLL", 11},   // its import is not exported
        {"Q:\\LDRBASE.DLL", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadLibrary(c.file), c.expected) << c.file;
    // The failed import released what it had loaded.
    EXPECT_EQ(GetModuleHandle("LDRBASE"), 0);
    EXPECT_EQ(GetModuleHandle("LDRBAD"), 0);
}

TEST_F(LoaderTest, WinExecRunsWinMainAsANewTask) {
    // LDRBASE stays loaded for the whole test because its data holds the record. If the last
    // program to end took the library with it, the record would be lost.
    HINSTANCE base = LoadLibrary("C:\\TEST\\LDRBASE.DLL");
    auto recorded = export_of<const char*()>(base, "BASERECORDED");
    const int tasks_before = GetNumTasks();

    UINT first = WinExec("C:\\TEST\\LDRPROG.EXE hello world", 7);
    ASSERT_GT(first, 32u);
    EXPECT_STREQ(recorded(), "") << "the new task runs only when the caller yields";
    settle();
    EXPECT_STREQ(recorded(), "[hello world previous=no show=7]");
    EXPECT_EQ(GetNumTasks(), tasks_before + 1);

    UINT second = WinExec("C:\\TEST\\LDRPROG", 1);
    ASSERT_GT(second, 32u);
    EXPECT_NE(second, first);
    settle();
    // The record grows with each start. The second entry has nothing before "previous" because no
    // arguments were given, and it reports the first copy as the previous instance.
    EXPECT_STREQ(recorded(), "[hello world previous=no show=7][ previous=yes show=1]");
    HMODULE program = GetModuleHandle("LDRPROG");
    // The copies have separate instance handles but share one module, whose usage counts both.
    EXPECT_EQ(GetModuleUsage(program), 2);

    export_of<void()>(base, "BASESTOP")();
    settle();
    EXPECT_EQ(GetNumTasks(), tasks_before);
    EXPECT_EQ(GetModuleHandle("LDRPROG"), 0) << "the program module goes with its last copy";
    FreeLibrary(base);
}

TEST_F(LoaderTest, BlocksAProgramLeftAllocatedAreFreedWhenItEnds) {
    HINSTANCE base = LoadLibrary("C:\\TEST\\LDRBASE.DLL");
    // The stop is requested before the program starts, so a single settle() both runs it and lets
    // it end.
    export_of<void()>(base, "BASESTOP")();
    ASSERT_GT(WinExec("C:\\TEST\\LDRPROG.EXE leave-a-block", 1), 32u);
    settle();
    unsigned block = 0;
    // The program reports its block through the record, as its handle is otherwise unknown here. A
    // size of 0 afterwards means that the handle no longer names a block.
    ASSERT_EQ(std::sscanf(export_of<const char*()>(base, "BASERECORDED")(), "[block=%u]", &block), 1);
    EXPECT_EQ(GlobalSize(static_cast<HGLOBAL>(block)), 0u);
    FreeLibrary(base);
}

TEST_F(LoaderTest, LibraryImportsFromTheRunningProgram) {
    EXPECT_LE(LoadLibrary("C:\\TEST\\LDRHOST.DLL"), 32) << "the program it imports from is not running";
    HINSTANCE base = LoadLibrary("C:\\TEST\\LDRBASE.DLL");
    ASSERT_GT(WinExec("C:\\TEST\\LDRPROG.EXE", 1), 32u);
    settle();
    HINSTANCE host = LoadLibrary("C:\\TEST\\LDRHOST.DLL");
    ASSERT_GT(host, 32);
    EXPECT_EQ(export_of<int(int)>(host, "HOSTVALUE")(1), 202);
    // The library is freed before the program whose export it imports is told to stop, so it holds
    // no reference to LDRPROG by then.
    FreeLibrary(host);
    export_of<void()>(base, "BASESTOP")();
    settle();
    EXPECT_EQ(GetModuleHandle("LDRPROG"), 0);
    FreeLibrary(base);
}

TEST_F(LoaderTest, WinExecFailures) {
    EXPECT_EQ(WinExec("C:\\TEST\\NOPROG.EXE", 1), 2u);
    // A library exists but cannot be run as a program, hence 11; an empty command line is answered
    // like a missing file.
    EXPECT_EQ(WinExec("C:\\TEST\\LDRBASE.DLL", 1), 11u);
    EXPECT_EQ(WinExec("", 1), 2u);
}

}  // namespace
