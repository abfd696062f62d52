// The macro language: macro texts and what they show, as tables.
#include <gtest/gtest.h>

#include "macro_test_host.h"
#include "testing/test_system.h"
#include "win16/win16.h"

namespace {

using namespace macro_testing;

// Macro texts run on a recording host, and the tests compare the lines shown, or the error's
// number and line, with what a table expects. The test system supplies the drives and the clock
// that files, dates and settings need.
class MacroLanguageTest : public velm::testing::SystemTest {};

// The text is a complete macro. One entry in shown stands for one printed line or one box, in
// order; an empty list means the macro shows nothing.
struct ShownCase {
    const char* text;
    std::vector<std::string> shown;
};

// A failed ASSERT leaves only this helper, so the loop over a table goes on with its next row. The
// macro text in the message tells the rows apart.
void expect_shown(const ShownCase& item) {
    const Outcome outcome = run_macro(item.text);
    ASSERT_FALSE(outcome.error) << item.text << "\n-> line " << outcome.error->line << ": " << outcome.error->message;
    EXPECT_EQ(outcome.shown, item.shown) << item.text;
}

// Both fields are plain pointers, so these tables can be constexpr; ShownCase holds a vector and
// its tables are only const.
struct ValueCase {
    const char* expression;
    const char* printed;
};

// Mod binds tighter than + but not tighter than *: 2 + 7 Mod 4 is 2 + 3 = 5, and 2 * 7 Mod 4 is 14
// Mod 4 = 2. It rounds its operands first, so 7.6 Mod 3 is 8 Mod 3 = 2, and -7 Mod 3 keeps the
// minus sign. Results print with 15 significant digits, which turns 0.1 + 0.2 into 0.3. &HFFFF is
// read as a signed 16-bit number, -1.
TEST_F(MacroLanguageTest, ExpressionsFollowThePrecedenceOfTheOperators) {
    // True is -1 and false is 0, so the bitwise Not, And and Or serve as logical ones too: Not 5
    // is -6, 5 And 3 is 1. Comparisons come before Not, so Not 1 = 2 is Not 0. And comes before
    // Or: 1 Or 2 And 0 is 1, where working from the left would give 0. Strings compare by
    // character code, which puts "B" before "a".
    constexpr ValueCase kCases[] = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"10 - 2 - 3", "5"},
        {"-2 * 3", "-6"},
        {"- -2", "2"},
        {"2 + 7 Mod 4", "5"},
        {"2 * 7 Mod 4", "2"},
        {"7 Mod 3", "1"},
        {"-7 Mod 3", "-1"},
        {"7.6 Mod 3", "2"},
        {"10 / 4", "2.5"},
        {"0.1 + 0.2", "0.3"},
        {"1 / 3", "0.333333333333333"},
        {"1e3 + .5", "1000.5"},
        {"&HFF + &H10", "271"},
        {"&HFFFF", "-1"},
        {"1 + 2 = 3", "-1"},
        {"2 < 1", "0"},
        {"1 <> 1", "0"},
        {"3 >= 3", "-1"},
        {"1 < 2 And 3 < 2", "0"},
        {"1 < 2 Or 3 < 2", "-1"},
        {"Not 1 = 2", "-1"},
        {"Not 0", "-1"},
        {"Not -1", "0"},
        {"Not 5", "-6"},
        {"5 And 3", "1"},
        {"5 Or 3", "7"},
        {"1 Or 2 And 0", "1"},
        {"\"ab\" + \"cd\"", "abcd"},
        {"\"a\" < \"b\"", "-1"},
        {"\"B\" < \"a\"", "-1"},
        {"\"abc\" = \"abc\"", "-1"},
        {"\"abc\" > \"abd\"", "0"},
    };
    for (const ValueCase& item : kCases) {
        // ShownCase keeps only a pointer to the text, so this string has to live until
        // expect_shown returns.
        const std::string text = main_with(std::string("Print ") + item.expression);
        expect_shown({text.c_str(), {item.printed}});
    }
}

// Positions count from 1 and fractions are rounded, so Mid$ from 1.5 starts at the second
// character. Lengths and starts past the end are no errors: Left$ gives what there is, Mid$ gives
// an empty string. InStr counts its result from the beginning of the string even when the search
// starts later, so a search from 4 finds the "l" at 4, and 0 means not found.
TEST_F(MacroLanguageTest, StringAndNumberFunctionsGiveTheirResults) {
    // Str$ keeps a place for the sign, so 5 becomes " 5". Val skips blanks in front, reads as far
    // as a number goes and gives 0 where none starts, also for "inf". String$ repeats only the
    // first character of a string, or the character with the given code. Int goes down, so -2.5
    // becomes -3. Rnd and Date$ change from run to run and are checked only for range and length.
    constexpr ValueCase kCases[] = {
        {"Left$(\"Hello\", 2)", "He"},
        {"Left$(\"Hi\", 9)", "Hi"},
        {"Right$(\"Hello\", 3)", "llo"},
        {"Mid$(\"Hello\", 2, 3)", "ell"},
        {"Mid$(\"Hello\", 4)", "lo"},
        {"Mid$(\"Hi\", 5)", ""},
        {"Mid$(\"Hello\", 1.5, 1)", "e"},
        {"Len(\"Hello\")", "5"},
        {"Len(\"\")", "0"},
        {"InStr(\"Hello\", \"l\")", "3"},
        {"InStr(4, \"Hello\", \"l\")", "4"},
        {"InStr(\"Hello\", \"z\")", "0"},
        {"InStr(9, \"Hello\", \"l\")", "0"},
        {"LCase$(\"AbC\")", "abc"},
        {"UCase$(\"AbC\")", "ABC"},
        {"LTrim$(\"  a \") + \"|\"", "a |"},
        {"RTrim$(\" a  \") + \"|\"", " a|"},
        {"Str$(5)", " 5"},
        {"Str$(-5)", "-5"},
        {"Str$(2.5)", " 2.5"},
        {"Val(\"  12.5abc\")", "12.5"},
        {"Val(\"-3e2\")", "-300"},
        {"Val(\"x1\")", "0"},
        {"Val(\"&H10\")", "16"},
        {"Val(\"inf\")", "0"},
        {"Chr$(65) + Chr$(66)", "AB"},
        {"Asc(\"a\")", "97"},
        {"String$(3, \"xy\")", "xxx"},
        {"String$(2, 65)", "AA"},
        {"Int(2.7)", "2"},
        {"Int(-2.5)", "-3"},
        {"Abs(-3.5)", "3.5"},
        {"Rnd() >= 0 And Rnd() < 1", "-1"},
        {"Len(Date$()) > 0", "-1"},
    };
    for (const ValueCase& item : kCases) {
        const std::string text = main_with(std::string("Print ") + item.expression);
        expect_shown({text.c_str(), {item.printed}});
    }
}

TEST_F(MacroLanguageTest, DateAndTimeAreTheClocksInTheInternationalSettingsOfWinIni) {
    // The test clock stands at 3 January 1994, 9:00:00.
    struct Case {
        const char* intl;  // the [intl] section of WIN.INI
        const char* date;
        const char* time;
    };
    // The first row leaves the section empty and so shows the defaults. The second changes
    // everything at once: date pattern, 24-hour time, the separator and the leading zero.
    const Case cases[] = {
        {"", "01/03/94", "09:00:00 AM"},
        {"sShortDate=yyyy-MM-dd\r\niTime=1\r\nsTime=.\r\niTLZero=1\r\n", "1994-01-03", "09.00.00"},
    };
    for (const Case& c : cases) {
        // Both rows run the same macro text, so the settings are added to the failure message to
        // tell them apart.
        SCOPED_TRACE(c.intl);
        // The file is replaced while the test system keeps running, so the second row passes only
        // if the macro sees the new settings and not those of the first row.
        write_file(drive_c("WINDOWS/WIN.INI"), std::string("[intl]\r\n") + c.intl);
        expect_shown({"Sub MAIN\nPrint Date$()\nPrint Time$()\nEnd Sub", {c.date, c.time}});
    }
}

TEST_F(MacroLanguageTest, PrintJoinsItsItemsAndTabsAtCommas) {
    // A semicolon joins items with nothing between them, a comma puts in a tab, and Print alone
    // shows an empty line.
    expect_shown({"Sub MAIN\nx = 2 : a$ = \"b\"\nPrint \"x=\"; x, a$; 3\nPrint\nEnd Sub", {"x=2\tb3", ""}});
}

// A For loop tests before its first pass, so 1 To 0 runs nothing, and it leaves the counter one
// step past the end: 1 To 3 ends with 4. Step may be negative or a fraction: 10 To 1 Step -4 gives
// 10, 6, 2. Exit For leaves the counter where it was. Variables start at 0 without being declared,
// which the counting loops use.
TEST_F(MacroLanguageTest, ControlFlowRunsItsBranchesAndLoops) {
    // In an If on one line, all statements joined by colons belong to their branch, and Else goes
    // to the nearest If, so "If 1 Then If 0 ... Else" prints y. A Case takes single values, lists,
    // ranges with To and comparisons with Is; when none fits and there is no Case Else, the macro
    // goes on after End Select. Goto accepts names and line numbers. Stop ends the macro without
    // an error, and keywords may be in any case.
    const ShownCase kCases[] = {
        {"Sub MAIN\nFor i = 1 To 3\nPrint i\nNext i\nPrint i\nEnd Sub", {"1", "2", "3", "4"}},
        {"Sub MAIN\nFor i = 10 To 1 Step -4 : Print i : Next\nEnd Sub", {"10", "6", "2"}},
        {"Sub MAIN\nFor i = 1 To 0\nPrint i\nNext\nPrint \"none\"\nEnd Sub", {"none"}},
        {"Sub MAIN\nFor i = 0 To 1 Step 0.5\nPrint i\nNext\nEnd Sub", {"0", "0.5", "1"}},
        {"Sub MAIN\nFor i = 1 To 3\nFor j = 1 To i\nn = n + 1\nNext j\nNext i\nPrint n\nEnd Sub", {"6"}},
        {"Sub MAIN\nFor i = 1 To 9\nIf i = 3 Then Exit For\nNext\nPrint i\nEnd Sub", {"3"}},
        {"Sub MAIN\nWhile n < 3\nn = n + 1\nWend\nPrint n\nEnd Sub", {"3"}},
        {"Sub MAIN\nWhile 0\nPrint \"never\"\nWend\nEnd Sub", {}},
        {"Sub MAIN\nx = 5\nIf x > 3 Then\nPrint \"big\"\nElseIf x > 1 Then\nPrint \"middle\"\nElse\nPrint \"small\"\nEnd If\nEnd Sub",
         {"big"}},
        {"Sub MAIN\nx = 2\nIf x > 3 Then\nPrint \"big\"\nElseIf x > 1 Then\nPrint \"middle\"\nElse\nPrint \"small\"\nEnd If\nEnd Sub",
         {"middle"}},
        {"Sub MAIN\nx = 0\nIf x > 3 Then\nPrint \"big\"\nElseIf x > 1 Then\nPrint \"middle\"\nElse\nPrint \"small\"\nEnd If\nEnd Sub",
         {"small"}},
        {"Sub MAIN\nIf 1 Then Print \"a\" : Print \"b\" Else Print \"c\"\nIf 0 Then Print \"d\" Else Print \"e\" : Print \"f\"\nEnd Sub",
         {"a", "b", "e", "f"}},
        {"Sub MAIN\nIf 1 Then If 0 Then Print \"x\" Else Print \"y\"\nEnd Sub", {"y"}},
        {"Sub MAIN\nFor k = 1 To 6\nSelect Case k\nCase 1\nPrint \"one\"\nCase 2, 3\nPrint \"two or three\"\n"
         "Case 4 To 5\nPrint \"four to five\"\nCase Else\nPrint \"else\"\nEnd Select\nNext\nEnd Sub",
         {"one", "two or three", "two or three", "four to five", "four to five", "else"}},
        {"Sub MAIN\nSelect Case \"b\"\nCase \"a\" : Print 1\nCase Is > \"a\" : Print 2\nEnd Select\nEnd Sub", {"2"}},
        {"Sub MAIN\nSelect Case 9\nCase 1\nPrint 1\nEnd Select\nPrint \"after\"\nEnd Sub", {"after"}},
        {"Sub MAIN\nn = 0\nagain:\nn = n + 1\nIf n < 3 Then Goto again\nPrint n\nEnd Sub", {"3"}},
        {"Sub MAIN\nGoto 20\n10 Print \"skipped\"\n20 Print \"here\"\nEnd Sub", {"here"}},
        {"Sub MAIN\nPrint 1\nStop\nPrint 2\nEnd Sub", {"1"}},
        {"Rem a comment\nSub MAIN ' here too\nPrint 1 : Rem and here\n' alone\nEnd Sub", {"1"}},
        {"sub main\nPRINT 1\nend SUB", {"1"}},
    };
    for (const ShownCase& item : kCases) expect_shown(item);
}

// A bare variable is passed by reference, so Twice x turns 1 into 2. Twice (x) passes the value of
// an expression, and x stays 2. Arrays passed as a() are filled in place. Other variables are
// local to their Sub, even with the same name, unless Dim Shared declares them at the top.
TEST_F(MacroLanguageTest, SubsAndFunctionsPassVariablesByReferenceAndExpressionsByValue) {
    // A function gives back what was last assigned to its own name, and Exit Function keeps that
    // value. Each call has its own variables, or Fib(15) could not reach 610, as its second call
    // needs n unchanged after the first. Subs may stand after the code that calls them.
    const ShownCase kCases[] = {
        {"Sub MAIN\nx = 1\nTwice x\nPrint x\nTwice (x)\nPrint x\nEnd Sub\nSub Twice(n)\nn = n * 2\nEnd Sub", {"2", "2"}},
        {"Sub MAIN\na$ = \"x\"\nAppend a$, \"y\"\nPrint a$\nEnd Sub\nSub Append(s$, t$)\ns$ = s$ + t$\nEnd Sub", {"xy"}},
        {"Sub MAIN\nPrint Square(3) + Square(4)\nEnd Sub\nFunction Square(n)\nSquare = n * n\nEnd Function", {"25"}},
        {"Sub MAIN\nPrint Shout$(\"hi\")\nEnd Sub\nFunction Shout$(s$)\nShout$ = UCase$(s$) + \"!\"\nEnd Function",
         {"HI!"}},
        {"Sub MAIN\nPrint Factorial(10)\nEnd Sub\nFunction Factorial(n)\nIf n <= 1 Then Factorial = 1 Else Factorial = n * "
         "Factorial(n - 1)\nEnd Function",
         {"3628800"}},
        {"Sub MAIN\nPrint Fib(15)\nEnd Sub\nFunction Fib(n)\nIf n < 2 Then\nFib = n\nElse\nFib = Fib(n - 1) + Fib(n - 2)\n"
         "End If\nEnd Function",
         {"610"}},
        {"Sub MAIN\nx = 5\nLocal\nPrint x\nEnd Sub\nSub Local\nx = 9\nEnd Sub", {"5"}},
        {"Dim Shared total\nSub MAIN\nAdd 2 : Add 3\nPrint total\nEnd Sub\nSub Add(n)\ntotal = total + n\nEnd Sub", {"5"}},
        {"Sub MAIN\nDim a(2)\nFill a()\nPrint a(0) + a(1) + a(2)\nEnd Sub\nSub Fill(v())\nFor i = 0 To 2 : v(i) = i + 1 : "
         "Next\nEnd Sub",
         {"6"}},
        {"Sub MAIN\nShow(\"in parentheses\")\nEnd Sub\nSub Show(s$)\nPrint s$\nEnd Sub", {"in parentheses"}},
        {"Sub MAIN\nPrint Early\nEnd Sub\nFunction Early\nEarly = 1\nExit Function\nEarly = 2\nEnd Function", {"1"}},
        {"Sub MAIN\nLater\nEnd Sub\nSub Later\nPrint \"defined after use\"\nEnd Sub", {"defined after use"}},
    };
    for (const ShownCase& item : kCases) expect_shown(item);
}

TEST_F(MacroLanguageTest, ArraysHoldTheirElementsFromZeroToTheirSize) {
    // The number in Dim is the highest index and not the count, so a(3) has four elements and a(3)
    // + a(2) is 9 + 4 = 13. Elements not yet set are 0, also in arrays of two dimensions. Redim
    // makes the array anew: a(1) held 5 and reads 0 afterwards.
    const ShownCase kCases[] = {
        {"Sub MAIN\nDim a(3)\nFor i = 0 To 3 : a(i) = i * i : Next\nPrint a(3) + a(2)\nEnd Sub", {"13"}},
        {"Sub MAIN\nDim n$(1)\nn$(0) = \"a\" : n$(1) = \"b\"\nPrint n$(1) + n$(0)\nEnd Sub", {"ba"}},
        {"Sub MAIN\nDim m(2, 3)\nm(2, 3) = 7 : m(1, 0) = 1\nPrint m(2, 3) + m(1, 0) + m(0, 0)\nEnd Sub", {"8"}},
        {"Sub MAIN\nDim a(1)\na(1) = 5\nRedim a(4)\nPrint a(1) : a(4) = 2 : Print a(4)\nEnd Sub", {"0", "2"}},
        {"Dim Shared g$(2)\nSub MAIN\ng$(2) = \"shared\"\nShow\nEnd Sub\nSub Show\nPrint g$(2)\nEnd Sub", {"shared"}},
    };
    for (const ShownCase& item : kCases) expect_shown(item);
}

TEST_F(MacroLanguageTest, MessageBoxesShowTheirTitleAndTypeAndAnswerByButton) {
    struct BoxCase {
        const char* call;
        int answer;  // the button's ID
        // What the recording host notes for the box: title and type in brackets, then the text.
        const char* shown;
        const char* printed;
    };
    // The answer follows the place of the button: -1 for the first, 0 for the second and 1 for the
    // third, so both Ignore and Cancel give 1 here. A number as second argument is the type, and
    // the title falls back to "Word". Types are sums, 4 + 32 being 36, but 4096 does not reach the
    // host: 16 + 4096 arrives as 16.
    constexpr BoxCase kCases[] = {
        {"MsgBox(\"Hello\")", IDOK, "[Word|0] Hello", "-1"},
        {"MsgBox(\"Sure?\", \"Ask\", 4 + 32)", IDYES, "[Ask|36] Sure?", "-1"},
        {"MsgBox(\"Sure?\", \"Ask\", 4 + 32)", IDNO, "[Ask|36] Sure?", "0"},
        {"MsgBox(\"Again?\", 2)", IDIGNORE, "[Word|2] Again?", "1"},
        {"MsgBox(\"Save?\", \"S\", 3 + 256)", IDCANCEL, "[S|259] Save?", "1"},
        {"MsgBox(\"Stop\", \"T\", 16 + 4096)", IDOK, "[T|16] Stop", "-1"},
    };
    for (const BoxCase& item : kCases) {
        // A new host for each row keeps answers and shown lines of one row out of the next.
        RecordingHost host;
        host.box_answers.push_back(item.answer);
        const Outcome outcome = run_macro(host, main_with(std::string("Print ") + item.call));
        ASSERT_FALSE(outcome.error) << item.call << ": " << outcome.error->message;
        // The box comes first, as Print needs its answer before it can show anything.
        EXPECT_EQ(outcome.shown, (std::vector<std::string>{item.shown, item.printed})) << item.call;
    }
    const Outcome statement = run_macro(main_with("MsgBox \"Just so\", \"Note\", 64"));
    // Used as a statement, MsgBox shows the box and its answer goes nowhere, so there is no second
    // entry.
    EXPECT_EQ(statement.shown, std::vector<std::string>{"[Note|64] Just so"});
}

TEST_F(MacroLanguageTest, AnInputBoxGivesTheTextTypedAndCancelIsAnErrorTheMacroCanTake) {
    RecordingHost host;
    // The answers are used in order, and the empty optional stands for Cancel.
    host.input_answers = {std::string("Ada"), std::nullopt};
    const Outcome outcome = run_macro(host, main_with("n$ = InputBox$(\"Name?\", \"Who\", \"you\")\nPrint \"Hi \" + n$\n"
                                                      "On Error Goto cancelled\nn$ = InputBox$(\"Again?\")\nPrint \"not here\"\n"
                                                      "cancelled:\nPrint \"Err\"; Err"));
    ASSERT_FALSE(outcome.error) << outcome.error->message;
    // Cancel raises error 102, which On Error takes, so "not here" is skipped. The brackets hold
    // the title and, after the question mark, the text offered; without them the title is "Word"
    // and the offer is empty.
    EXPECT_EQ(outcome.shown, (std::vector<std::string>{"[Who?you] Name?", "Hi Ada", "[Word?] Again?", "Err102"}));
}

TEST_F(MacroLanguageTest, CommandsOfTheProgramTakePositionalAndNamedArguments) {
    RecordingHost host;
    std::vector<std::string> calls;
    // Name is found by its name or as the first argument, while Times is asked for by name only
    // and counts as 1 when left out. That gives "Ann/1" and "Bob/3".
    host.commands["Greet"] = [&](const CommandArguments& arguments) {
        calls.push_back(arguments.text("Name", 0) + "/" + format_number(arguments.optional_number("Times").value_or(1)));
        return Value::of(0);
    };
    // The $ belongs to the name under which the command is looked up, and it marks a command whose
    // text result can be used in an expression.
    host.commands["Twice$"] = [](const CommandArguments& arguments) {
        const std::string text = arguments.text("", 0);
        return Value::of(text + text);
    };
    const Outcome outcome =
        run_macro(host, main_with("Greet \"Ann\"\nGreet .Name = \"Bob\", .Times = 3\nGreet(\"Cy\")\nPrint Twice$(\"ab\")"));
    ASSERT_FALSE(outcome.error) << outcome.error->message;
    EXPECT_EQ(calls, (std::vector<std::string>{"Ann/1", "Bob/3", "Cy/1"}));
    EXPECT_EQ(outcome.shown, std::vector<std::string>{"abab"});
}

struct ErrorCase {
    const char* text;
    int number;
    // Lines count from 1 in the macro text, with blank lines included.
    int line;
};

TEST_F(MacroLanguageTest, EveryErrorStopsTheMacroAtItsLine) {
    constexpr ErrorCase kCases[] = {
        // Found before anything runs.
        {"Sub MAIN\nPrint 1 +\nEnd Sub", kSyntaxError, 2},
        {"Sub MAIN\nPrint \"open\nEnd Sub", kSyntaxError, 2},
        {"Sub MAIN\nx = 1 @ 2\nEnd Sub", kSyntaxError, 2},
        {"Sub MAIN\nIf 1 Then\nPrint 1\nEnd Sub", kSyntaxError, 4},
        {"Sub MAIN\nFor i = 1 To 2\nPrint i\nEnd Sub", kSyntaxError, 4},
        {"Sub MAIN\nNext\nEnd Sub", kSyntaxError, 2},
        {"Sub MAIN\nGoto nowhere\nEnd Sub", kSyntaxError, 2},
        {"Sub MAIN\nPrint 1\n", kSyntaxError, 3},
        {"Sub Other\nEnd Sub", kSyntaxError, 1},
        {"Print 1\nSub MAIN\nEnd Sub", kSyntaxError, 1},
        {"Sub MAIN\nFrobnicate 1\nEnd Sub", kUnknownName, 2},
        {"Sub MAIN\nx = Nothing(1)\nEnd Sub", kUnknownName, 2},
        {"Sub MAIN\nPrint Left$(\"a\")\nEnd Sub", kWrongArgumentCount, 2},
        {"Sub MAIN\n\nTwo 1\nEnd Sub\nSub Two(a, b)\nEnd Sub", kWrongArgumentCount, 3},
        {"Sub MAIN\nx = \"text\"\nEnd Sub", kTypeMismatch, 2},
        {"Sub MAIN\na$ = 1 + \"b\"\nEnd Sub", kTypeMismatch, 2},
        {"Sub MAIN\nPrint Len(5)\nEnd Sub", kTypeMismatch, 2},
        {"Sub MAIN\nTake \"s\"\nEnd Sub\nSub Take(n)\nEnd Sub", kTypeMismatch, 2},
        {"Sub MAIN\nIf \"a\" Then Print 1\nEnd Sub", kTypeMismatch, 2},
        // Found while running.
        {"Sub MAIN\nx = 0\nPrint 1 / x\nEnd Sub", kDivisionByZero, 3},
        {"Sub MAIN\nPrint 5 Mod 0\nEnd Sub", kDivisionByZero, 2},
        {"Sub MAIN\nDim a(2)\na(3) = 1\nEnd Sub", kSubscriptOutOfRange, 3},
        {"Sub MAIN\nDim a(2)\nPrint a(1, 1)\nEnd Sub", kSubscriptOutOfRange, 3},
        {"Sub MAIN\nDim a(-1)\nEnd Sub", kSubscriptOutOfRange, 2},
        {"Sub MAIN\nDim a(100000, 100000)\nEnd Sub", kOutOfMemory, 2},
        {"Sub MAIN\nPrint Mid$(\"abc\", 0)\nEnd Sub", kIllegalCall, 2},
        {"Sub MAIN\nPrint Chr$(256)\nEnd Sub", kIllegalCall, 2},
        {"Sub MAIN\nPrint Left$(\"abc\", 1e12)\nEnd Sub", kOverflow, 2},
        {"Sub MAIN\ns$ = String$(60000, \"x\")\ns$ = s$ + s$\nEnd Sub", kStringTooLong, 3},
        {"Sub MAIN\nPrint 1\nError 1234\nEnd Sub", 1234, 3},
        {"Sub MAIN\nDeeper 1\nEnd Sub\nSub Deeper(n)\nDeeper n + 1\nEnd Sub", kOutOfStack, 5},
        {"Sub MAIN\nInner\nEnd Sub\nSub Inner\nx = 1\nx = x / 0\nEnd Sub", kDivisionByZero, 6},
        {"Sub MAIN\nOpen \"C:\\NONE\\X.TXT\" For Input As #1\nEnd Sub", kPathNotFound, 2},
        {"Sub MAIN\nOpen \"C:\\X.TXT\" For Input As #1\nEnd Sub", kFileNotFound, 2},
    };
    for (const ErrorCase& item : kCases) {
        const Outcome outcome = run_macro(item.text);
        // This has to be an ASSERT, since the error is dereferenced below; a row without an error
        // ends the whole test.
        ASSERT_TRUE(outcome.error) << item.text;
        EXPECT_EQ(outcome.error->number, item.number) << item.text << ": " << outcome.error->message;
        EXPECT_EQ(outcome.error->line, item.line) << item.text << ": " << outcome.error->message;
        // The wording of messages is left open; only an empty one fails.
        EXPECT_FALSE(outcome.error->message.empty());
    }
}

// An error in a Sub without a trap of its own goes to the caller's trap. With Resume Next the run
// then continues after the call in the caller, so the rest of Fails is skipped. Err keeps the
// number after the error was taken, as "next11" shows.
TEST_F(MacroLanguageTest, OnErrorTakesAnErrorInTheMacroOrInASubItCalls) {
    // In the last row the first error enters the trap with n = 1. Err = 0 arms the trap again, so
    // Error 2 comes back to it for 2 and then 3, where the If no longer raises anything.
    const ShownCase kCases[] = {
        {"Sub MAIN\nOn Error Goto trap\nx = 1 / 0\nPrint \"not here\"\ntrap:\nPrint Err\nEnd Sub", {"11"}},
        {"Sub MAIN\nOn Error Resume Next\nx = 1 / 0\nPrint \"next\"; Err\nEnd Sub", {"next11"}},
        {"Sub MAIN\nOn Error Goto trap\nFails\nPrint \"not here\"\ntrap:\nPrint \"caught\"; Err\nEnd Sub\nSub Fails\nError 77\n"
         "End Sub",
         {"caught77"}},
        {"Sub MAIN\nOn Error Resume Next\nFails\nPrint \"after the call\"\nEnd Sub\nSub Fails\nError 5\nPrint \"not here\"\n"
         "End Sub",
         {"after the call"}},
        // Taken once, then armed again by Err = 0.
        {"Sub MAIN\nOn Error Goto trap\nError 1\ntrap:\nn = n + 1\nPrint n\nIf n < 3 Then Err = 0 : Error 2\nEnd Sub",
         {"1", "2", "3"}},
    };
    for (const ShownCase& item : kCases) expect_shown(item);
    // Not taken a second time without Err = 0.
    const Outcome outcome =
        run_macro("Sub MAIN\nOn Error Goto trap\nError 1\ntrap:\nPrint \"once\"\nError 2\nEnd Sub");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->number, 2);
    EXPECT_EQ(outcome.error->line, 6);
    // On Error Goto 0 switches the trap off.
    const Outcome off = run_macro("Sub MAIN\nOn Error Resume Next\nOn Error Goto 0\nError 3\nEnd Sub");
    ASSERT_TRUE(off.error);
    // Resume Next would have passed over Error 3, so its arrival here proves that the later Goto 0
    // won.
    EXPECT_EQ(off.error->number, 3);
}

TEST_F(MacroLanguageTest, ARunawayLoopIsStoppedByTheStepLimitOrTheUserAndNoOnErrorTakesThat) {
    MachineLimits limits;
    // A small limit makes the endless loop end quickly.
    limits.most_steps = 1000;
    // Resume Next would swallow an ordinary error and let the loop run on for ever, so the step
    // limit must get past it.
    const Outcome limited = run_macro("Sub MAIN\nOn Error Resume Next\nWhile 1\nWend\nEnd Sub", limits);
    ASSERT_TRUE(limited.error);
    EXPECT_EQ(limited.error->number, kStepLimit);
    // The limit may be reached at While or at Wend, and the test does not depend on which.
    EXPECT_TRUE(limited.error->line == 3 || limited.error->line == 4) << "a line of the loop, not " << limited.error->line;

    RecordingHost host;
    // The host asks for the stop at its third poll. With a poll every 100 steps this comes long
    // before the limit of a million, so the error can only be the interruption.
    host.interrupt_at_poll = 3;
    limits.most_steps = 1'000'000;
    limits.poll_interval = 100;
    const Outcome interrupted = run_macro(host, "Sub MAIN\nOn Error Goto trap\nagain: Goto again\ntrap:\nEnd Sub", limits);
    ASSERT_TRUE(interrupted.error);
    EXPECT_EQ(interrupted.error->number, kInterrupted);
    // Exactly three polls show that the machine stopped as soon as it was told and did not ask
    // again.
    EXPECT_EQ(host.polls, 3);
}

TEST_F(MacroLanguageTest, SteppingStopsAtEachStatementInTurn) {
    RecordingHost host;
    const CompileResult compiled =
        compile("Sub MAIN\nx = 1\nShow x\nPrint \"end\"\nEnd Sub\nSub Show(n)\nPrint n\nEnd Sub", nullptr);
    ASSERT_TRUE(compiled.ok()) << compiled.error->message;
    // The test drives the machine by hand here, to look at its state between statements. Only a
    // program that compiled may be handed to it, hence the ASSERT before.
    Machine machine(compiled.program, host);
    // start comes before the first step, and its result is checked because the loop below relies
    // on it.
    ASSERT_TRUE(machine.start());
    std::vector<int> lines;
    while (machine.step() == Machine::State::Paused) lines.push_back(machine.line());
    // The loop ends on any state but Paused, an error included, so the final state is checked
    // separately.
    EXPECT_EQ(machine.state(), Machine::State::Finished);
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 7, 4}));
    EXPECT_EQ(host.shown, (std::vector<std::string>{"1", "end"}));
}

}  // namespace
