// Macros that declare library functions and call them: SELBOX's string and
// path utilities, VIALIB's accessors and its call through a function
// pointer with an argument list.
#include <gtest/gtest.h>

#include "macro_test_host.h"
#include "testing/test_system.h"
#include "vialib/vialib.h"
#include "win16/win16.h"

namespace {

using namespace macro_testing;

// Every test starts with both libraries installed in WINDOWS/SYSTEM, so the declarations can name
// them without a path. Macros meant to succeed go through run(); the test of errors calls
// run_macro itself, because there an error is the wanted outcome.
class MacroLibraryTest : public velm::testing::SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        install_module("SELBOX.DLL", "WINDOWS/SYSTEM");
        install_module("VIALIB.DLL", "WINDOWS/SYSTEM");
    }

    // The check is an EXPECT, so a failed macro still returns its outcome and the caller's
    // comparison of the output also reports. The message reads outcome.error only when the check
    // fails, which is exactly when there is an error to read.
    Outcome run(const std::string& text) {
        const Outcome outcome = run_macro(text);
        EXPECT_FALSE(outcome.error) << text << "\n-> line " << outcome.error->line << ": " << outcome.error->message;
        return outcome;
    }
};

// The four lines vary the spelling on purpose: Text$ against As String, the library with and
// without .DLL and in lower case, and a function name in mixed case. All must reach the same
// library.
constexpr const char* kSelboxDeclarations =
    "Declare Function TRIM Lib \"SELBOX\" (Text$) As Integer\n"
    "Declare Function RTRIM Lib \"SELBOX.DLL\" (Text As String) As Integer\n"
    "Declare Function ISDIRECTORY Lib \"SELBOX\" (Path$) As Integer\n"
    "Declare Function IsFile Lib \"selbox\" (Path$) As Integer\n";

// A variable passed by itself is trimmed in place, so s$ changes. The expression u$ + "" hands
// over a temporary value instead, so the call still answers 1 while u$ keeps its spaces. RTRIM is
// also called as a statement, its result dropped, and must take off the tab as well as the space.
TEST_F(MacroLibraryTest, SelboxTrimsTheMacrosStringsInPlaceAndTestsPaths) {
    write_file(drive_c("AUTOEXEC.BAT"), "rem");
    const Outcome outcome = run(std::string(kSelboxDeclarations) +
                                "Sub MAIN\n"
                                "s$ = \"   padded  \"\n"
                                "r = TRIM(s$)\n"
                                "Print \"[\" + s$ + \"]\"\n"
                                "Print r\n"
                                "t$ = \"tab\" + Chr$(9) + \" \"\n"
                                "RTRIM t$\n"
                                "Print \"[\" + t$ + \"]\"\n"
                                "Print ISDIRECTORY(\"C:\\\"), ISDIRECTORY(\"C:\\NOWHERE\"), ISDIRECTORY(\"c:\\windows\")\n"
                                "Print IsFile(\"C:\\AUTOEXEC.BAT\"), IsFile(\"C:\\WINDOWS\")\n"
                                "u$ = \"  kept  \"\n"
                                "Print TRIM(u$ + \"\")\n"
                                "Print \"[\" + u$ + \"]\"\n"
                                "End Sub\n");
    // A comma in Print comes out as a tab, and true prints as -1. The three ISDIRECTORY answers
    // are thus one string, "-1\t0\t-1", with the lower-case path found like the others.
    EXPECT_EQ(outcome.shown, (std::vector<std::string>{"[padded]", "1", "[tab]", "-1\t0\t-1", "-1\t0", "1", "[  kept  ]"}));
}

// An address travels as a Long and an offset as an Integer. VL_GETSTRING$ takes its result type
// from the $ in its name and so has no As clause.
constexpr const char* kVialibDeclarations =
    "Declare Function VL_GETSTRUCT Lib \"VIALIB\" () As Long\n"
    "Declare Function VL_GETINT Lib \"VIALIB\" (Address As Long, Offset As Integer) As Integer\n"
    "Declare Function VL_GETLONG Lib \"VIALIB\" (Address As Long, Offset As Integer) As Long\n"
    "Declare Function VL_GETFLOAT Lib \"VIALIB\" (Address As Long, Offset As Integer) As Double\n"
    "Declare Function VL_GETDOUBLE Lib \"VIALIB\" (Address As Long, Offset As Integer) As Double\n"
    "Declare Function VL_GETSTRING$ Lib \"VIALIB\" (Address As Long, Offset As Integer)\n"
    "Declare Function VL_PEEK Lib \"VIALIB\" (Address As Long, Offset As Integer) As Integer\n"
    "Declare Function VL_SETLONG Lib \"VIALIB\" (Address As Long, Offset As Integer, Value As Long) As Integer\n"
    "Declare Function VL_EXECVAFUNCPTR Lib \"VIALIB\" (Function As Long, Arguments$, Count As Integer) As Long\n";

// The offsets describe a packed structure: 2 bytes of integer at 0, 4 of long at 2, 4 of float at
// 6, and the double at 10. The float is rounded to five places because 3.14159 in single precision
// widens to about 3.1415901. Len counts 71 characters before RTrim$ leaves the 16 of the text.
TEST_F(MacroLibraryTest, VialibReadsTheSampleStructureThroughTheAddressItGives) {
    const std::string offsets = "Sub MAIN\n"
                                "p = VL_GETSTRUCT()\n"
                                "Print p <> 0\n"
                                "Print VL_GETINT(p, 0)\n"
                                "Print VL_GETLONG(p, 2)\n"
                                "Print Int(VL_GETFLOAT(p, 6) * 100000 + 0.5) / 100000\n"
                                "Print VL_GETDOUBLE(p, 10)\n"
                                "s$ = VL_GETSTRING$(p, " + std::to_string(VL_SAMPLE_STRING_OFFSET) + ")\n"
                                "Print \"[\" + RTrim$(s$) + \"]\"; Len(s$)\n"
                                "Print VL_PEEK(p, 2)\n"
                                "End Sub\n";
    const Outcome outcome = run(std::string(kVialibDeclarations) + offsets);
    // 1234567 is 0x0012D687: its low byte 0x87 reads as -121.
    EXPECT_EQ(outcome.shown, (std::vector<std::string>{"-1", "3", "1234567", "3.14159", "0.123456",
                                                        "[This is a string]71", "-121"}));
}

// Each argument is described by six characters: the value in four bytes, low byte first, then its
// size and a zero. 65538 with size 4 becomes 2, 0, 1, 0, 4, 0. Two entries make the 12 characters
// that Len must still count afterwards, zeros included.
TEST_F(MacroLibraryTest, VialibCallsAFunctionPointerWithTheArgumentListTheMacroBuilt) {
    // Static, so that the lambda can write to it without a capture; a lambda with a capture would
    // not convert to the plain function pointer that MakeProcInstance is given.
    static std::vector<DWORD> received;
    using Callee = LONG (*)(WORD, DWORD);
    // Both 65538 and -70000 need more than 16 bits, so an argument or a result cut to a word would
    // show up as a different number.
    const Callee callee = [](WORD first, DWORD second) -> LONG {
        received = {first, second};
        return -70000;
    };
    // The handle is written into the macro's text as a decimal number, so it has to stay valid
    // until the macro has run; it is freed only at the end.
    const FARPROC handle = MakeProcInstance(callee, 0);
    const std::string text = std::string(kVialibDeclarations) +
                             "Function Descriptor$(value, size)\n"
                             "d$ = \"\"\n"
                             "For i = 1 To 4\n"
                             "d$ = d$ + Chr$(value Mod 256)\n"
                             "value = Int(value / 256)\n"
                             "Next\n"
                             "Descriptor$ = d$ + Chr$(size) + Chr$(0)\n"
                             "End Function\n"
                             "Sub MAIN\n"
                             "list$ = Descriptor$(7, 2) + Descriptor$(65538, 4)\n"
                             "Print VL_EXECVAFUNCPTR(" + std::to_string(handle) + ", list$, 2)\n"
                             "Print Len(list$)\n"
                             "End Sub\n";
    const Outcome outcome = run(text);
    EXPECT_EQ(received, (std::vector<DWORD>{7, 65538}));
    EXPECT_EQ(outcome.shown, (std::vector<std::string>{"-70000", "12"})) << "the list, untouched, stays whole";
    FreeProcInstance(handle);
}

TEST_F(MacroLibraryTest, ALibraryOrFunctionThatCannotBeFoundIsAnErrorAtItsCall) {
    constexpr struct {
        const char* text;
        int number;
        int line;
    } kCases[] = {
        {"Declare Sub Missing Lib \"NOSUCH.DLL\" ()\nSub MAIN\nPrint 1\nMissing\nEnd Sub", kLibraryNotFound, 4},
        {"Declare Sub NOTTHERE Lib \"SELBOX\" ()\nSub MAIN\n\nNOTTHERE\nEnd Sub", kFunctionNotFound, 4},
        {"Declare Function TRIM Lib \"SELBOX\" (Text) As Integer\nSub MAIN\nEnd Sub", kSyntaxError, 1},
        {"Declare Function TRIM Lib \"SELBOX\" (Text$)\nSub MAIN\nEnd Sub", kSyntaxError, 1},
        {"Declare Function TRIM Lib \"SELBOX\" (Text$) As Integer\nSub MAIN\nPrint TRIM(1)\nEnd Sub", kTypeMismatch, 3},
        {"Declare Function TRIM Lib \"SELBOX\" (Text$) As Integer\nSub MAIN\nPrint TRIM()\nEnd Sub", kWrongArgumentCount, 3},
        {"Declare Function VL_GETINT Lib \"VIALIB\" (A As Long, O As Integer) As Integer\nSub MAIN\nx = VL_GETINT(0, 70000)\nEnd Sub",
         kOverflow, 3},
    };
    for (const auto& item : kCases) {
        const Outcome outcome = run_macro(item.text);
        // Must be an ASSERT, since the checks below read the error.
        ASSERT_TRUE(outcome.error) << item.text;
        EXPECT_EQ(outcome.error->number, item.number) << item.text << ": " << outcome.error->message;
        EXPECT_EQ(outcome.error->line, item.line) << item.text;
    }
}

// The macro has to call a function, not just declare it, since the library is looked for at the
// call. A handle of 0 means that the module is no longer loaded.
TEST_F(MacroLibraryTest, TheLibrariesAMacroLoadedAreFreedWhenItEnds) {
    run(std::string(kVialibDeclarations) + "Sub MAIN\np = VL_GETSTRUCT()\nEnd Sub\n");
    EXPECT_EQ(GetModuleHandle("VIALIB"), 0);
}

}  // namespace
