// Macros in the running program: Tools > Macro, macro windows, errors shown
// at their line, stepping, the macros that run by themselves, menu items
// and command names that run macros, and the add-ins' commands by name.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/document_files.h"
#include "platform/window_system.h"
#include "program/dialog_ids.h"
#include "program/macro_windows.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"
#include "wordaddin/word_command_buffer.h"

namespace {

namespace ui = velm::testing::ui;
using winword::formats::MacroEntry;

// The path as the emulated program sees it; tests that need the raw file reach the same one
// through drive_c.
constexpr const char* kNormalTemplate = "C:\\WINWORD\\TEMPLATE\\NORMAL.DOT";

// Ends each line, the last included, with CR LF. The nth string is line n of the macro, which the
// tests of error lines and stepping count on.
std::string lines(std::initializer_list<const char*> each) {
    std::string text;
    for (const char* line : each) text += std::string(line) + "\r\n";
    return text;
}

// A test first prepares the disk (template, settings, add-ins), then calls start(), which fills in
// the window handles, and then works the program by keys, clicks and commands. pump() follows each
// input so that the program has handled it before the next check.
class MacroProgramTest : public velm::testing::DesktopTest {
protected:
    // The settings and the startup folder have to exist before start() runs the program. A test
    // may write the settings file again afterwards with lines of its own.
    void SetUp() override {
        DesktopTest::SetUp();
        write_file(drive_c("WINDOWS/WINWORD6.INI"), word_settings);
        std::filesystem::create_directories(drive_c("WINWORD/STARTUP"));
        install_module("WINWORD.EXE", "WINWORD");
    }
    void TearDown() override {
        // Skips tests that never started the program, where main_window is still 0, and those
        // whose window is already gone.
        if (IsWindow(main_window)) {
            // Whatever is still asked at the end is answered No.
            PostMessage(main_window, WM_CLOSE, 0, 0);
            pump();
            // Each turn answers one question. The bound of three keeps a window that refuses to
            // close from holding up the test run.
            for (int i = 0; i < 3 && IsWindow(main_window); ++i) {
                ui::press('N');
                pump();
            }
        }
        DesktopTest::TearDown();
    }

    // Writes a whole new template, replacing what is there, so it belongs before start() and takes
    // all the macros of a test at once. A failed ASSERT leaves only this helper; the test itself
    // goes on.
    void global_macros(std::vector<MacroEntry> macros) {
        std::filesystem::create_directories(drive_c("WINWORD/TEMPLATE"));
        winword::formats::DocumentContent content;
        content.is_template = true;
        content.paragraphs.emplace_back("");
        content.macros = std::move(macros);
        ASSERT_TRUE(winword::formats::write_document(kNormalTemplate, winword::formats::Format::Word6, content).ok());
    }
    // Reads the file on disk, not the program's memory, so a macro appears here only once the
    // program has saved it.
    std::vector<MacroEntry> saved_macros() {
        const winword::formats::ReadResult read = winword::formats::read_word6_document(kNormalTemplate);
        EXPECT_TRUE(read.ok()) << read.message;
        return read.content.macros;
    }

    // WinExec reports success with a value above 32; anything lower is an error code. The handles
    // are found after pump(), when the program has had its chance to create its windows.
    void start() {
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        ASSERT_NE(main_window, 0);
        document_window = ui::find_control(main_window, 1);
    }

    // Goes through the menu as a user would: Alt+T opens Tools and M picks the item. Callers check
    // the result against 0 before using it.
    HWND open_macro_dialog() {
        ui::press('T', false, false, /*alt=*/true);
        ui::press('M');
        pump();
        return ui::find_by_caption("Macro");
    }
    // Types a name into Tools > Macro (its name box has the focus) and
    // presses one of its buttons.
    void in_macro_dialog(const std::string& name, int button) {
        HWND dialog = open_macro_dialog();
        ASSERT_NE(dialog, 0) << "Tools > Macro is open";
        // The name goes in before the click because the buttons depend on it: an unknown name
        // turns Edit into Create and greys Run.
        ui::type(name);
        pump();
        ui::click(GetDlgItem(dialog, button), POINT{4, 4});
        pump();
    }
    // The text of the message box in front, answered with Enter.
    std::string answer_box() {
        // The text is taken before Enter is pressed, because the box is gone afterwards. Enter
        // accepts the default button, which also confirms the question about deleting a macro.
        const std::string text = plat::user::message_box_text(GetActiveWindow());
        ui::press(VK_RETURN);
        pump();
        return text;
    }

    // Looked up afresh at each call, so the answer is 0 once the window has closed and no old
    // handle is used by mistake.
    HWND macro_window() const { return ui::find_by_class(winword::kMacroWindowClass); }
    HWND macro_text() const { return ui::find_control(macro_window(), winword::kMacroText); }
    // EM_GETSEL packs the start into the low word and the end into the high word of its result.
    std::pair<int, int> selection_in_macro() const {
        const auto selection = static_cast<DWORD>(SendMessage(macro_text(), EM_GETSEL, 0, 0));
        return {LOWORD(selection), HIWORD(selection)};
    }
    // EM_LINEFROMCHAR counts from 0 while macro errors count from 1, hence the added one. It asks
    // about the start of the selection, since the end of a fully selected line may already lie on
    // the next.
    int selected_line() const {
        return static_cast<int>(SendMessage(macro_text(), EM_LINEFROMCHAR, static_cast<WPARAM>(selection_in_macro().first), 0)) + 1;
    }
    std::string status() const {
        char text[160] = "";
        GetWindowText(ui::find_by_class("OpusStatus"), text, sizeof text);
        return text;
    }
    // The buffer has one character more than the text for the terminating zero that GetWindowText
    // writes; the second resize cuts the string to the characters really copied.
    static std::string window_text(HWND window) {
        std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
        text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    // A call of the program's command entry point, as an add-in makes it.
    WORD dispatch(WordCommandBuffer& buffer, WORD command, bool want_result = true) {
        using Dispatch = WORD(WORD, WORD, WORD, WordArgument*, WordArgument*);
        // The entry point is looked up by name in the loaded program, so this works only after
        // start(). A null result pointer tells the command that no answer is wanted; the tests
        // take a return of 0 as success.
        auto* entry = ProcPointerAs<Dispatch>(GetProcAddress(GetModuleHandle("WINWORD"), "WDCOMMANDDISPATCH"));
        return entry(command, kWordOptionsRun, static_cast<WORD>(buffer.count), buffer.arguments,
                     want_result ? &buffer.result : nullptr);
    }
    // 32950 with 27, as the style list add-in asks it.
    short macro_window_answer() {
        // The tests expect -1 while a macro window is in front and 0 while the document is, even
        // if macro windows are still open behind it.
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddShortArgument(&buffer, 27);
        EXPECT_EQ(dispatch(buffer, 32950), 0);
        return buffer.result.value.short_value;
    }

    // A member rather than a constant, so that a test can append settings to it. It ends with a
    // line break, and an appended line therefore stands on its own.
    std::string word_settings = "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n";
    HWND main_window = 0;
    HWND document_window = 0;
};

// The add-in is put into the folder that STARTUP-PATH names before the program starts, so its
// commands must be there without anyone loading it by hand.
TEST_F(MacroProgramTest, ToolsMacroListsTheAddinsCommandsAndRunsTheOneChosen) {
    install_module("ORTHIX.WLL", "WINWORD/STARTUP");
    start();
    HWND dialog = open_macro_dialog();
    ASSERT_NE(dialog, 0);
    const std::vector<std::string> listed = ui::list_items(GetDlgItem(dialog, IDC_MACRO_LIST));
    for (const char* command : {"VELMSpeller", "VELMSpellerUninstall"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), command), listed.end()) << command;
    // This dialog is closed first because in_macro_dialog opens its own through the menu.
    ui::press(VK_ESCAPE);
    pump();
    in_macro_dialog("VELMSpeller", IDC_MACRO_RUN);
    EXPECT_NE(ui::find_by_caption("About VELM"), 0) << "the add-in's About command ran";
    ui::press(VK_RETURN);
    pump();
}

// A disabled button that kept the focus would leave the keyboard without a target. The Escape at
// the end proves the point: it closes the dialog only if the keys still reach it.
TEST_F(MacroProgramTest, DeletingTheMacroChosenLeavesTheKeysWithTheDialog) {
    global_macros({{"Old", "", lines({"Sub MAIN", "End Sub"})}});
    start();
    in_macro_dialog("Old", IDC_MACRO_DELETE);
    EXPECT_EQ(answer_box(), "Do you want to delete the macro Old?");
    const HWND dialog = ui::find_by_caption("Macro");
    ASSERT_NE(dialog, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_MACRO_DELETE))) << "nothing left to delete";
    EXPECT_TRUE(IsChild(dialog, GetFocus())) << "the focus went on from the button that greyed";
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_FALSE(IsWindow(dialog));
}

// The test writes no template of its own, so the macro read back at the end must have been saved
// by the program.
TEST_F(MacroProgramTest, AMacroIsCreatedEditedRunAndKeptInTheGlobalTemplate) {
    start();
    HWND dialog = open_macro_dialog();
    ASSERT_NE(dialog, 0);
    ui::type("Greet");
    pump();
    EXPECT_EQ(ui::control_text(dialog, IDC_MACRO_EDIT), "&Create");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_MACRO_RUN)));
    ui::click(GetDlgItem(dialog, IDC_MACRO_EDIT), POINT{4, 4});
    pump();

    ASSERT_NE(macro_window(), 0) << "the macro's window is open";
    EXPECT_TRUE(IsWindowVisible(macro_window()));
    EXPECT_FALSE(IsWindowVisible(document_window));
    EXPECT_EQ(window_text(main_window), "Word - Global: Greet");
    EXPECT_EQ(window_text(macro_text()), "Sub MAIN\r\n\r\nEnd Sub\r\n");
    EXPECT_EQ(macro_window_answer(), -1);

    // The insertion point waits on the empty line between Sub MAIN and End Sub.
    ui::type("MsgBox \"Hello from Greet\"");
    pump();
    // Runs the text as it stands in the window; nothing has been saved at this point.
    ui::click(ui::find_control(macro_window(), winword::kMacroStart), POINT{4, 4});
    pump();
    EXPECT_EQ(answer_box(), "Hello from Greet");

    ui::click(ui::find_control(macro_window(), winword::kMacroClose), POINT{4, 4});
    pump();
    EXPECT_EQ(macro_window(), 0);
    EXPECT_TRUE(IsWindowVisible(document_window));
    EXPECT_EQ(macro_window_answer(), 0);
    // Closing the window saved the macro without a question. The typed statement took the place of
    // the empty line, so the text is three lines and not four.
    const std::vector<MacroEntry> saved = saved_macros();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "Greet");
    EXPECT_EQ(saved[0].text, "Sub MAIN\r\nMsgBox \"Hello from Greet\"\r\nEnd Sub\r\n");
}

TEST_F(MacroProgramTest, AnErrorNamesTheMacroAndItsLineAndOpensTheMacroThere) {
    global_macros({{"Broken", "", lines({"Sub MAIN", "x = 1", "x = x / 0", "End Sub"})},
                   {"Typo", "", lines({"Sub MAIN", "Print 1", "Frobnicate", "End Sub"})}});
    start();
    struct {
        const char* macro;
        const char* message;
        int line;
    } const kCases[] = {
        {"Broken", "The macro Broken stopped at line 3:\nDivision by zero.", 3},
        {"Typo", "The macro Typo stopped at line 3:\nUnknown command, subroutine or function: Frobnicate.", 3},
    };
    for (const auto& item : kCases) {
        in_macro_dialog(item.macro, IDC_MACRO_RUN);
        EXPECT_EQ(answer_box(), item.message);
        ASSERT_NE(macro_window(), 0) << item.macro;
        EXPECT_EQ(window_text(main_window), std::string("Word - Global: ") + item.macro);
        EXPECT_EQ(selected_line(), item.line) << item.macro;
        // Closed before the next case, so that macro_window() cannot find the window of the
        // previous macro.
        ui::click(ui::find_control(macro_window(), winword::kMacroClose), POINT{4, 4});
        pump();
    }
}

TEST_F(MacroProgramTest, SteppingRunsOneStatementAtATimeAndShowsTheNext) {
    global_macros({{"Counted", "", lines({"Sub MAIN", "n = 1", "n = n + 1", "Insert \"n is\" + Str$(n)", "End Sub"})}});
    start();
    in_macro_dialog("Counted", IDC_MACRO_STEP);
    ASSERT_NE(macro_window(), 0);
    EXPECT_EQ(selected_line(), 2) << "stopped before the first statement";
    std::vector<int> shown;
    for (int i = 0; i < 2; ++i) {
        ui::click(ui::find_control(macro_window(), winword::kMacroStep), POINT{4, 4});
        pump();
        shown.push_back(selected_line());
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 4}));
    // Moving the selection from line to line must not mark the macro as edited.
    EXPECT_TRUE(SendMessage(macro_text(), EM_GETMODIFY, 0, 0) == 0);
    EXPECT_EQ(window_text(document_window), "\r") << "nothing inserted yet";
    ui::click(ui::find_control(macro_window(), winword::kMacroStep), POINT{4, 4});
    pump();
    // Str$ puts a space before a number that is not negative, so "n is" and 2 join as "n is 2".
    EXPECT_EQ(window_text(document_window), "n is 2\r") << "the last statement ran";
    EXPECT_EQ(status(), "The macro Counted has ended.");
}

// Both macros leave their traces in MACROS.INI, which lands in the Windows folder because the name
// has no path. No box has to be answered while the program is starting.
TEST_F(MacroProgramTest, AutoExecRunsAtTheStartAndAutoOpenWhenADocumentIsOpened) {
    write_file(drive_c("LETTER.TXT"), "Dear reader\r\n");
    global_macros({
        {"AutoExec", "", lines({"Sub MAIN", "SetPrivateProfileString \"Ran\", \"AutoExec\", \"yes\", \"MACROS.INI\"", "End Sub"})},
        {"AutoOpen", "", lines({"Sub MAIN", "SetPrivateProfileString \"Ran\", \"AutoOpen\", Selection$(), \"MACROS.INI\"",
                                "End Sub"})},
        {"OpenLetter", "", lines({"Sub MAIN", "FileOpen .Name = \"C:\\LETTER.TXT\"", "End Sub"})},
    });
    start();
    EXPECT_NE(read_file(drive_c("WINDOWS/MACROS.INI")).find("AutoExec=yes"), std::string::npos);
    // The empty document that the program starts with does not count as opened.
    EXPECT_EQ(read_file(drive_c("WINDOWS/MACROS.INI")).find("AutoOpen"), std::string::npos);
    in_macro_dialog("OpenLetter", IDC_MACRO_RUN);
    EXPECT_EQ(window_text(document_window), "Dear reader\r");
    // With nothing selected, Selection$() gives the character after the insertion point, here the
    // D of "Dear". Finding it shows that AutoOpen ran when the text was already loaded.
    EXPECT_NE(read_file(drive_c("WINDOWS/MACROS.INI")).find("AutoOpen=D"), std::string::npos)
        << "AutoOpen ran on the opened document";
}

// If the inner FileNew called the macro again, it would never end. A single copy of the sentence
// shows that the macro ran once, and on the new document.
TEST_F(MacroProgramTest, AMacroOfACommandsNameReplacesItOnTheMenusAndReachesTheCommandItself) {
    // File > New runs the macro; the macro's own FileNew is the command.
    global_macros({{"FileNew", "", lines({"Sub MAIN", "FileNew", "Insert \"made by the macro\"", "End Sub"})}});
    start();
    ui::press('F', false, false, /*alt=*/true);
    ui::press('N');
    pump();
    EXPECT_EQ(window_text(document_window), "made by the macro\r");
}

// Runaway sets On Error Resume Next to prove that a macro cannot ignore the step limit as it would
// an ordinary error. The line number is left out of the check because it depends on where in the
// loop the limit falls.
TEST_F(MacroProgramTest, ARunawayMacroIsStoppedByTheStepLimitOrByEscape) {
    write_file(drive_c("WINDOWS/WINWORD6.INI"), word_settings + "MACRO-STEP-LIMIT=2000\r\n");
    global_macros({{"Runaway", "", lines({"Sub MAIN", "On Error Resume Next", "While 1", "n = n + 1", "Wend", "End Sub"})},
                   {"Waits", "", lines({"Sub MAIN", "MsgBox \"Ready?\"", "again: Goto again", "End Sub"})}});
    start();
    in_macro_dialog("Runaway", IDC_MACRO_RUN);
    const std::string stopped = answer_box();
    EXPECT_NE(stopped.find("The macro Runaway stopped at line"), std::string::npos) << stopped;
    EXPECT_NE(stopped.find("ran too long"), std::string::npos) << stopped;
    ui::click(ui::find_control(macro_window(), winword::kMacroClose), POINT{4, 4});
    pump();

    // The limit is raised while the program runs, and the next macro must already go by it. With
    // the old 2000 steps, Waits could be stopped by the limit before Escape was noticed.
    write_file(drive_c("WINDOWS/WINWORD6.INI"), word_settings + "MACRO-STEP-LIMIT=100000000\r\n");
    in_macro_dialog("Waits", IDC_MACRO_RUN);
    ASSERT_EQ(plat::user::message_box_text(GetActiveWindow()), "Ready?");
    // Escape closes the box and, held, stops the loop that follows.
    ui::key_down(VK_ESCAPE);
    pump();
    // Read while the key is still down; the key goes up before the Enter that answers this box.
    const std::string interrupted = plat::user::message_box_text(GetActiveWindow());
    ui::key_up(VK_ESCAPE);
    EXPECT_EQ(interrupted, "The macro Waits stopped at line 3:\nThe macro was interrupted.");
    ui::press(VK_RETURN);
    pump();
}

}  // namespace

namespace {

// The program has to start all the same and must not write a fresh template over a file it could
// not read, since the user's macros may still be in it.
TEST_F(MacroProgramTest, AGlobalTemplateThatCannotBeReadIsToldOnTheStatusLineAndKept) {
    std::filesystem::create_directories(drive_c("WINWORD/TEMPLATE"));
    write_file(drive_c("WINWORD/TEMPLATE/NORMAL.DOT"), "not a template");
    start();
    EXPECT_NE(status().find("NORMAL.DOT cannot be read"), std::string::npos) << status();
    EXPECT_EQ(read_file(drive_c("WINWORD/TEMPLATE/NORMAL.DOT")), "not a template");
    HWND dialog = open_macro_dialog();
    ASSERT_NE(dialog, 0) << "Tools > Macro still opens";
    EXPECT_TRUE(ui::list_items(GetDlgItem(dialog, IDC_MACRO_LIST)).empty());
    ui::press(VK_ESCAPE);
    pump();
}

}  // namespace

namespace {

// Three ways to name a macro: a menu item, a toolbar button and an add-in's action text. Greet
// shows a box that pump() can bring up, while Note writes to a file, so that the last call can
// return without anyone answering it.
TEST_F(MacroProgramTest, AMenuItemAToolbarButtonAndAnAddinsActionRunTheMacroTheyName) {
    global_macros({{"Greet", "", lines({"Sub MAIN", "MsgBox \"Greetings\"", "End Sub"})},
                   {"Note", "", lines({"Sub MAIN", "SetPrivateProfileString \"Ran\", \"Note\", \"ran\", \"MACROS.INI\"",
                                       "End Sub"})}});
    start();
    // 433 adds "&Greet" to the Tools menu, running the macro.
    WordCommandBuffer item;
    InitWordCommand(&item, kWordTypeShort, nullptr, 0);
    AddShortField(&item, 0, 3, 1);
    AddStringField(&item, const_cast<LPSTR>("&Tools"), 7, 1, 0);
    AddStringField(&item, const_cast<LPSTR>("Greet"), 1, 1, 0);
    AddStringField(&item, const_cast<LPSTR>("&Greet"), 8, 1, 0);
    AddShortField(&item, -1, 43, 1);
    AddShortField(&item, 0, 684, 1);
    AddShortField(&item, 1, 328, 1);
    ASSERT_EQ(dispatch(item, 433, false), 0);
    pump();
    // Positions count from 0, so 5 is the sixth menu. The new item is expected at the end, and its
    // text is asserted before its id is used.
    HMENU tools = GetSubMenu(GetMenu(main_window), 5);
    const int last = GetMenuItemCount(tools) - 1;
    char text[32] = "";
    GetMenuString(tools, static_cast<UINT>(last), text, sizeof text, MF_BYPOSITION);
    ASSERT_STREQ(text, "&Greet");
    // Posted rather than sent, so that the macro's box comes up while pump() runs and not inside
    // this call.
    PostMessage(main_window, WM_COMMAND, GetMenuItemID(tools, last), 0);
    pump();
    EXPECT_EQ(answer_box(), "Greetings") << "the menu item ran the macro";

    // 33141 puts a button of category 2 (a macro) first on the Standard toolbar.
    WordCommandBuffer button;
    InitWordCommand(&button, kWordTypeShort, nullptr, 0);
    AddStringArgument(&button, const_cast<LPSTR>("Standard"));
    AddShortArgument(&button, 1);
    AddShortArgument(&button, 2);
    AddStringArgument(&button, const_cast<LPSTR>("Greet"));
    AddShortArgument(&button, 1);
    ASSERT_EQ(dispatch(button, 33141, false), 0);
    pump();
    HWND standard = 0;
    // The toolbars are children of the main window, told apart by their window text.
    for (HWND child = GetWindow(main_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "";
        GetWindowText(child, name, sizeof name);
        if (std::string(name) == "Standard") standard = child;
    }
    ASSERT_NE(standard, 0);
    ui::click(standard, POINT{14, 12});  // the middle of the first button
    pump();
    EXPECT_EQ(answer_box(), "Greetings") << "the button ran the macro";

    // An add-in's action text (33015, then 32947) names it too.
    WordCommandBuffer context;
    InitWordCommand(&context, kWordTypeDouble, nullptr, 0);
    // The number this call returns has to be handed to the next as its first argument, so the two
    // calls cannot change places.
    ASSERT_EQ(dispatch(context, 33015), 0);
    WordCommandBuffer action;
    InitWordCommand(&action, kWordTypeShort, nullptr, 0);
    AddDoubleArgument(&action, context.result.value.double_value);
    AddStringArgument(&action, const_cast<LPSTR>("Note"));
    EXPECT_EQ(dispatch(action, 32947, false), 0);
    EXPECT_NE(read_file(drive_c("WINDOWS/MACROS.INI")).find("Note=ran"), std::string::npos);
}

}  // namespace

namespace {

// The document takes number 1 and the macro windows follow in the order they were opened. The mark
// sits on whichever is in front, at first Second, the last one opened.
TEST_F(MacroProgramTest, TheWindowMenuListsTheDocumentAndTheMacroWindowsAndBringsOneForward) {
    global_macros({{"First", "", lines({"Sub MAIN", "End Sub"})}, {"Second", "", lines({"Sub MAIN", "End Sub"})}});
    start();
    in_macro_dialog("First", IDC_MACRO_EDIT);
    in_macro_dialog("Second", IDC_MACRO_EDIT);
    // Leaves the menu open after reading it. The digit pressed next therefore picks an item
    // instead of being typed into a window. A checked item gets " *" after its text, and a
    // separator reads as an empty string.
    const auto window_menu = [&] {
        ui::press('W', false, false, /*alt=*/true);
        pump();
        HMENU menu = GetSubMenu(GetMenu(main_window), 7);
        std::vector<std::string> items;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[64] = "";
            GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) std::strcat(text, " *");
            items.push_back(text);
        }
        return items;
    };
    EXPECT_EQ(window_menu(), (std::vector<std::string>{"&New Window", "&Arrange All", "", "&1 Document1",
                                                        "&2 Global: First", "&3 Global: Second *"}));
    ui::press('1');
    pump();
    EXPECT_TRUE(IsWindowVisible(document_window));
    // Both macro windows are still open here, yet the answer is 0, for it goes by the window in
    // front.
    EXPECT_EQ(macro_window_answer(), 0);
    EXPECT_EQ(window_text(main_window), "Word - Document1");
    EXPECT_EQ(window_menu(), (std::vector<std::string>{"&New Window", "&Arrange All", "", "&1 Document1 *",
                                                        "&2 Global: First", "&3 Global: Second"}));
    ui::press('2');
    pump();
    EXPECT_FALSE(IsWindowVisible(document_window));
    EXPECT_EQ(window_text(main_window), "Word - Global: First");
    EXPECT_EQ(macro_window_answer(), -1);
}

}  // namespace

namespace {

// Each document is saved before FileClose, so nothing is asked. "Dropped" is typed after the last
// save, and FileClose 2 discards it without a question; the file opened again must not contain it.
TEST_F(MacroProgramTest, TheFileAndFormatStatementsSaveOpenAndCloseDocuments) {
    std::filesystem::create_directories(drive_c("DOCS"));
    global_macros({{"Files", "", lines({
        "Sub MAIN",
        "Insert \"Saved by a macro\"",
        "Style \"Heading 1\"",
        "EditSelectAll",
        "Font \"Times New Roman\", 9",
        "FileSaveAs .Name = \"C:\\DOCS\\BYMACRO.RTF\", .Format = 6",
        "FileNew",
        "Insert \"Plain words\"",
        "FileSaveAs \"C:\\DOCS\\BYMACRO.TXT\", 2",
        "FileClose",
        "Insert \"Dropped\"",
        "FileClose 2",
        "FileOpen .Name = \"C:\\DOCS\\BYMACRO.RTF\"",
        "MsgBox \"done\"",
        "End Sub"})}});
    start();
    in_macro_dialog("Files", IDC_MACRO_RUN);
    EXPECT_EQ(answer_box(), "done") << "no question was asked on the way";
    EXPECT_EQ(window_text(main_window), "Word - BYMACRO.RTF");
    EXPECT_EQ(window_text(document_window), "Saved by a macro\r") << "the words typed after its save were dropped";
    EXPECT_EQ(read_file(drive_c("DOCS/BYMACRO.TXT")), "Plain words\r\n");
    const winword::formats::ReadResult rtf = winword::formats::read_document("C:\\DOCS\\BYMACRO.RTF");
    ASSERT_TRUE(rtf.ok()) << rtf.message;
    EXPECT_EQ(rtf.format, winword::formats::Format::Rtf);
    // Checked with ASSERT because front() on an empty list is undefined; the same holds for the
    // runs below.
    ASSERT_FALSE(rtf.content.paragraphs.empty());
    const winword::formats::Paragraph& heading = rtf.content.paragraphs.front();
    EXPECT_EQ(heading.style, "Heading 1");
    ASSERT_FALSE(heading.runs.empty());
    EXPECT_EQ(heading.runs.front().change.font, "Times New Roman");
    // Sizes are stored in half points, so Font with 9 gives 18.
    EXPECT_EQ(heading.runs.front().change.half_points, 18);
}

// A macro deleted by a statement goes without the question that the dialog's Delete button asks:
// only two boxes are answered here, and the list then holds Caller alone.
TEST_F(MacroProgramTest, ToolsMacroRunsAndDeletesAMacroByNameAndAddAddInAnswersWhetherItLoaded) {
    global_macros({{"Caller", "", lines({
                        "Sub MAIN",
                        "ToolsMacro .Name = \"Callee\", .Run",
                        "MsgBox Str$(AddAddIn(\"C:\\NOWHERE\\NONE.WLL\"))",
                        "ToolsMacro .Name = \"Callee\", .Delete",
                        "End Sub"})},
                   {"Callee", "", lines({"Sub MAIN", "MsgBox \"the callee ran\"", "End Sub"})}});
    start();
    in_macro_dialog("Caller", IDC_MACRO_RUN);
    EXPECT_EQ(answer_box(), "the callee ran");
    // Str$ of 0 gives a space and the digit.
    EXPECT_EQ(answer_box(), " 0") << "an add-in that is not there is not loaded";
    const HWND dialog = open_macro_dialog();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(ui::list_items(GetDlgItem(dialog, IDC_MACRO_LIST)), (std::vector<std::string>{"Caller"}));
    ui::press(VK_ESCAPE);
    pump();
}

// WordRight 1, 1 selects "one " with its space. The next WordRight reaches the start of "three",
// and CharRight 2 goes on to its r. Later the insertion point is 18 characters from the start, so
// CharLeft(30) stops early and gives 0, while WordRight() succeeds with -1.
TEST_F(MacroProgramTest, TheProgramsStatementsEditTheDocumentAndCustomiseTheMenus) {
    global_macros({{"Editing", "", lines({
        "Sub MAIN",
        "Insert \"one two three\"",
        "StartOfDocument",
        "WordRight 1, 1",
        "MsgBox \"[\" + Selection$() + \"]\"",
        "WordRight : CharRight 2",
        "MsgBox \"[\" + Selection$() + \"]\"",
        "EndOfDocument",
        "InsertPara",
        "Insert \"four\"",
        "MsgBox Str$(CharLeft(30)) + Str$(WordRight())",
        "Style \"Heading 1\"",
        "Font \"Arial\", 14",
        "ToolsCustomizeMenus .Name = \"Editing\", .Menu = \"&Tools\", .MenuText = \"&Edit Again\", .Add",
        "End Sub"})}});
    start();
    in_macro_dialog("Editing", IDC_MACRO_RUN);
    EXPECT_EQ(answer_box(), "[one ]") << "the first word, selected";
    EXPECT_EQ(answer_box(), "[r]") << "the character after the insertion point";
    EXPECT_EQ(answer_box(), " 0-1") << "the start came before 30 characters; a word to the right";
    EXPECT_EQ(window_text(document_window), "one two three\rfour\r");
    HMENU tools = GetSubMenu(GetMenu(main_window), 5);
    char text[32] = "";
    // The menu item is added by the macro's last statement, so finding it also shows that the
    // Style and Font statements before it did not stop the macro.
    GetMenuString(tools, static_cast<UINT>(GetMenuItemCount(tools) - 1), text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Edit Again");
}

}  // namespace
