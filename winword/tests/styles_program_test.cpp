// Styles, character formats, AutoText, the summary, the save formats and
// printing of the running program, through its command entry point and
// its screen.
#include <gtest/gtest.h>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formats/associated_strings.h"
#include "formats/document_files.h"
#include "platform/screen.h"
#include "platform/window_system.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"
#include "wordaddin/word_command_buffer.h"

namespace {

namespace ui = velm::testing::ui;
using namespace winword::formats;

// Command numbers, passed unchanged to the program's WDCOMMANDDISPATCH by word(). The underlying
// type is WORD, so they go into its command parameter without a cast.
enum : WORD {
    kCountStyles = 32801,
    kStyleName = 32802,
    kApplyStyle = 33043,
    kCountAutoText = 32808,
    kAutoTextName = 32809,
    kInsertText = 32786,
    kSummary = 86,
    kSaveOptions = 209,
    kPrintOptions = 208,
    kSaveAs = 84,
    kOpen = 80,
    kPrint = 88,
    kDocumentName = 32805,
};
// Controls of the Print and Summary Info dialogs.
constexpr int kPrintTarget = 1901;
constexpr int kSummaryFile = 1601;
constexpr int kSummaryTitle = 1602;
constexpr int kSummaryAuthor = 1604;

// Runs WINWORD.EXE afresh for each test and drives it in two ways: by command calls into the
// loaded module, and by keys, clicks and dialog messages. The two window handles belong to the
// current run, so start() sets them again and a handle copied before restart() must not be used
// after it. Files on drive C outlast restart(), which is what the tests of saved state rest on.
class StylesProgramTest : public velm::testing::DesktopTest {
protected:
    // The order matters: the base class sets up first, the module is installed at the path start()
    // runs, and DOCS is there before a test saves into it. start() comes last, and a fatal failure
    // in it makes gtest skip the test body.
    void SetUp() override {
        DesktopTest::SetUp();
        install_module("WINWORD.EXE", "WINWORD");
        std::filesystem::create_directories(drive_c("DOCS"));
        start();
    }
    // The reverse of SetUp(): the program is closed while the desktop its windows stand on is
    // still there.
    void TearDown() override {
        stop();
        DesktopTest::TearDown();
    }

    // WinExec reports an error as a small number, hence the comparison with 32. The windows are
    // looked up only after pump(), when the program has had its turn to make them. A failed ASSERT
    // leaves this function alone, so restart() returns to its test as usual.
    void start() {
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        document_window = ui::find_by_class("OpusDoc");
        ASSERT_NE(document_window, 0);
    }
    // Posts the close and lets the program work through it. Another window captioned "Word" is
    // then taken for a question and answered with N, so whatever a test wants to find after
    // restart() has to be in a file by now. The IsWindow test turns the call into a no-op when the
    // program is already closed or never started, as main_window is then stale or 0.
    void stop() {
        if (IsWindow(main_window)) {
            PostMessage(main_window, WM_CLOSE, 0, 0);
            pump();
            if (HWND question = ui::find_by_caption("Word"); question && question != main_window) {
                ui::press('N');
                pump();
            }
        }
    }
    void restart() {
        stop();
        start();
    }

    // A call of the running program's command entry point.
    WORD word(WordCommandBuffer& buffer, WORD command, WORD options = kWordOptionsRun) {
        using Dispatch = WORD(WORD, WORD, WORD, WordArgument*, WordArgument*);
        // Looked up at each call and not kept, because restart() ends one run of the module and
        // begins another, and an address from before could be stale.
        auto* dispatch = ProcPointerAs<Dispatch>(GetProcAddress(GetModuleHandle("WINWORD"), "WDCOMMANDDISPATCH"));
        // The program gets pointers to the buffer's own arguments and result. Its answers
        // therefore appear in the caller's buffer, both the result and the fields added with
        // kWordModeReadBack.
        const WORD answer = dispatch(command, options, static_cast<WORD>(buffer.count), buffer.arguments, &buffer.result);
        // Lets the program handle what the command has posted, so that the caller sees the windows
        // and the screen as they are afterwards.
        pump();
        return answer;
    }
    // Passes the shorts as arguments in the order given and returns the short result. An answer
    // other than 0 is recorded as a failure, but the test goes on with whatever the result then
    // holds.
    short number(WORD command, std::vector<short> arguments) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        for (short a : arguments) AddShortArgument(&buffer, a);
        EXPECT_EQ(word(buffer, command), 0) << command;
        return buffer.result.value.short_value;
    }
    // The program writes the string into the local array, which is copied into the returned
    // std::string before it goes out of scope. The array starts empty, so a call that writes
    // nothing gives "". Options are 0 here, not kWordOptionsRun: the call asks and does not carry
    // anything out.
    std::string text(WORD command, std::vector<short> arguments = {}) {
        char answer[256] = "";
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeString, answer, sizeof answer);
        for (short a : arguments) AddShortArgument(&buffer, a);
        EXPECT_EQ(word(buffer, command, 0), 0) << command;
        return answer;
    }
    // Returns the program's answer unchecked, so that a test can also expect a refusal, such as 7
    // for an unknown style. The cast is there for the LPSTR parameter, and the argument has to
    // live until word() returns, which the caller's reference ensures.
    WORD with_string(WORD command, const std::string& argument) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddStringArgument(&buffer, const_cast<LPSTR>(argument.c_str()));
        return word(buffer, command);
    }
    // Dialog fields go by number: the path in 1 and the format in 203. Formats used here are, for
    // example, 0 for a .DOC, 1 for a .DOT and 6 for RTF. The answer is returned for the caller to
    // check, with 0 as success.
    WORD save_as(const std::string& path, short format) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddStringField(&buffer, const_cast<LPSTR>(path.c_str()), 1, kWordModeGive, 0);
        AddShortField(&buffer, format, 203, kWordModeGive);
        AddShortField(&buffer, 1, 597, kWordModeGive);
        return word(buffer, kSaveAs);
    }
    // Uses the same field 1 for the path as save_as(). The opened document then shows in
    // document_window, where document_text() reads it.
    WORD open(const std::string& path) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddStringField(&buffer, const_cast<LPSTR>(path.c_str()), 1, kWordModeGive, 0);
        AddShortField(&buffer, 1, 597, kWordModeGive);
        AddShortField(&buffer, 1, 329, kWordModeGive);
        return word(buffer, kOpen);
    }
    // The document window gives the document's text as its window text, with "\r" at the end of
    // each paragraph, the last one included: typing "Kept words" reads back as "Kept words\r".
    // GetWindowText returns the length without the terminator, and resize() cuts the buffer to it.
    // A text of more than 4095 characters would come back shortened.
    std::string document_text() {
        std::string text(4096, '\0');
        text.resize(static_cast<std::size_t>(GetWindowText(document_window, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    // Alt with the first letter opens the menu, and the second letter, pressed without Alt,
    // chooses the item. After pump() a dialog opened by the item can be found by its caption.
    void menu(char menu_key, char item_key) {
        ui::press(static_cast<BYTE>(menu_key), false, false, /*alt=*/true);
        ui::press(static_cast<BYTE>(item_key));
        pump();
    }
    // Pixels of ink in rows of the document view.
    int ink(int from, int height) {
        // screen_rgb() covers the whole screen row by row, so the view's client corner is first
        // turned into screen coordinates. The rows asked for must lie on the screen, as the index
        // is not checked.
        POINT origin{0, 0};
        ClientToScreen(document_window, &origin);
        const std::vector<std::uint32_t> screen = plat::gdi::screen_rgb();
        const int width = plat::gdi::screen_mode().width;
        // Counts each pixel that is not pure white in a band from 4 to 300 pixels right of the
        // view's edge. Anything drawn there counts, so tests compare two counts of the same band
        // and do not expect a fixed number.
        int pixels = 0;
        for (int y = origin.y + from; y < origin.y + from + height; ++y)
            for (int x = origin.x + 4; x < origin.x + 300; ++x) pixels += screen[static_cast<std::size_t>(y * width + x)] != 0xFFFFFF;
        return pixels;
    }

    HWND main_window = 0;
    HWND document_window = 0;
};

TEST_F(StylesProgramTest, TheStyleAtTheInsertionPointFollowsItAndAnAppliedStyleShowsInTheView) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Big heading\rBody line");
    pump();
    EXPECT_EQ(text(kStyleName), "Normal");
    // Measured while both lines are still in Normal, to compare with the same 60 rows once the
    // heading style is applied.
    const int plain = ink(0, 60);
    ui::press(VK_HOME, false, /*control=*/true);
    pump();
    ASSERT_EQ(with_string(kApplyStyle, "Heading 1"), 0);
    EXPECT_EQ(text(kStyleName), "Heading 1");
    // Asks for more than half as much ink again, in whole numbers: with 200 pixels before, there
    // must be more than 300 now.
    EXPECT_GT(ink(0, 60), plain * 3 / 2) << "the heading's larger, bold type is drawn";
    ui::press(VK_END, false, /*control=*/true);
    pump();
    EXPECT_EQ(text(kStyleName), "Normal") << "the insertion point moved to the body line";
    // The answer 7 stands for the refusal, and the next line checks that the refused call left the
    // paragraph's style alone.
    EXPECT_EQ(with_string(kApplyStyle, "No Such Style"), 7) << "an unknown style is refused";
    EXPECT_EQ(text(kStyleName), "Normal");
    // The refused name was not added: there are still 5 styles, in number the same as Normal, the
    // headings 1 to 3 and Default Paragraph Font. The first argument chooses the document (0) or
    // its template (1), as the File > New test shows. The second, when 1, brings in many more
    // styles.
    EXPECT_EQ(number(kCountStyles, {0, 0}), 5);
    EXPECT_EQ(number(kCountStyles, {1, 1}), 75);
}

// Format > Style...: a style made with New, applied, changed with Modify
// and deleted, and the refusals of a taken name and of a standard style.
TEST_F(StylesProgramTest, TheStyleDialogMakesAppliesChangesAndDeletesStyles) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Letter head\rBody line");
    pump();
    ui::press(VK_HOME, false, /*control=*/true);
    pump();
    // Opens the dialog afresh each time, because Apply and Cancel close it. The handle is 0 if it
    // did not come up.
    auto style_dialog = [&] {
        menu('O', 'S');
        return ui::find_by_caption("Style");
    };
    // Posted and not sent: a sent WM_COMMAND would return only when its handler did, and New... or
    // Delete puts up a further window that the test itself has to answer.
    auto press = [&](HWND dialog, int id) {
        PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0);
        pump();
    };
    auto listed = [&](HWND dialog) { return ui::list_items(ui::find_control(dialog, 1501)); };
    auto has = [](const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Opens the definition with New or Modify, lets the caller fill it in, and presses OK. It does
    // not check that the definition has closed, because the first use below expects a refusal that
    // leaves it open.
    auto define = [&](HWND dialog, int button, auto fill) {
        press(dialog, button);
        HWND definition = ui::find_by_caption("Style Definition");
        ASSERT_NE(definition, 0);
        fill(definition);
        press(definition, IDOK);
    };

    HWND dialog = style_dialog();
    ASSERT_NE(dialog, 0);
    define(dialog, 1505, [](HWND definition) {  // New...
        SetDlgItemText(definition, 1521, "Normal");
    });
    // The message box is on top of both dialogs, so it is the active window, and Return dismisses
    // it alone.
    EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()), "A style of that name exists already.");
    ui::press(VK_RETURN);
    pump();
    HWND definition = ui::find_by_caption("Style Definition");
    ASSERT_NE(definition, 0) << "the definition stays open to be put right";
    SetDlgItemText(definition, 1521, "Letterhead");
    SetDlgItemText(definition, 1523, "20");
    CheckDlgButton(definition, 1524, 1);  // Bold
    press(definition, IDOK);
    ASSERT_EQ(ui::find_by_caption("Style Definition"), 0);
    EXPECT_TRUE(has(listed(dialog), "Letterhead"));
    // rfind with position 0 is a test for a beginning: the description may go on after "Left".
    EXPECT_EQ(ui::control_text(dialog, 1503).rfind("Times New Roman, 20 pt, Bold, Left", 0), 0u)
        << ui::control_text(dialog, 1503);
    // Taken while the paragraph is still in Normal, as making a style does not yet apply it.
    const int plain = ink(0, 40);
    press(dialog, 1504);  // Apply
    EXPECT_EQ(ui::find_by_caption("Style"), 0);
    EXPECT_EQ(text(kStyleName), "Letterhead");
    EXPECT_GT(ink(0, 40), plain) << "the larger, bold type is drawn";

    dialog = style_dialog();
    ASSERT_NE(dialog, 0);
    // No style is chosen in the list first: the insertion point stands in the Letterhead
    // paragraph, and the dialog starts with that style.
    define(dialog, 1506, [](HWND definition) {  // Modify... the style at the insertion point
        CheckDlgButton(definition, 1525, 1);    // Italic
    });
    EXPECT_NE(ui::control_text(dialog, 1503).find("Bold, Italic"), std::string::npos) << ui::control_text(dialog, 1503);
    // Cancel closes the list of styles but does not take back the change, which was made by OK in
    // the definition. The saved file shows this below.
    press(dialog, IDCANCEL);
    ASSERT_EQ(save_as("C:\\DOCS\\LETTERHD.DOC", 0), 0);
    bool found = false;
    for (const StyleDefinition& style : read_document("C:\\DOCS\\LETTERHD.DOC").content.styles)
        if (style.name == "Letterhead") {
            found = true;
            EXPECT_EQ(style.character_format().italic, true) << "changed";
            // The size is stored in half points, so the 20 typed in the dialog is 40 here.
            EXPECT_EQ(style.character_format().half_points, 40);
        }
    EXPECT_TRUE(found);

    dialog = style_dialog();
    ASSERT_NE(dialog, 0);
    // LB_SELECTSTRING picks an item by how it begins, and -1 starts the search at the top of the
    // list.
    SendDlgItemMessage(dialog, 1501, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Heading 1"));
    press(dialog, 1507);  // Delete
    // The question whether to delete comes first even for a standard style; the refusal follows
    // only after Yes.
    ui::press('Y');
    pump();
    EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()),
              "Normal, the headings 1 to 3 and Default Paragraph Font cannot be deleted.");
    ui::press(VK_RETURN);
    pump();
    EXPECT_TRUE(has(listed(dialog), "Heading 1"));
    SendDlgItemMessage(dialog, 1501, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Letterhead"));
    press(dialog, 1507);
    EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()), "Delete the style Letterhead?");
    ui::press('Y');
    pump();
    EXPECT_FALSE(has(listed(dialog), "Letterhead"));
    press(dialog, IDCANCEL);
    EXPECT_EQ(text(kStyleName), "Normal") << "its paragraph takes Normal";
}

// Saved in Word 6.0 and RTF, read back after the program starts again.
TEST_F(StylesProgramTest, StylesAndCharacterFormatsSurviveWord6RtfAndARestart) {
    // "bold" typed in bold Arial, set through Format > Font... at the insertion point.
    auto set_font = [&](bool bold, const char* face) {
        // Nothing is selected when this is called, so the font chosen is that of the text typed
        // next.
        menu('O', 'F');
        HWND font = ui::find_by_caption("Font");
        ASSERT_NE(font, 0);
        CheckDlgButton(font, 1413, bold ? 1 : 0);  // Bold
        SetDlgItemText(font, 1411, face);  // the font box
        ui::press(VK_RETURN);
        pump();
        ASSERT_EQ(ui::find_by_caption("Font"), 0);
    };
    ui::click(document_window, POINT{20, 20});
    ui::type("Title\rPlain and ");
    pump();
    set_font(true, "Arial");
    ui::type("bold");
    pump();
    // Back to the plain font before the paragraph mark is typed, so that the bold Arial covers the
    // four letters of "bold" and nothing after them.
    set_font(false, "Times New Roman");
    ui::type("\rSub");
    pump();
    ui::press(VK_HOME, false, /*control=*/true);
    pump();
    ASSERT_EQ(with_string(kApplyStyle, "Title"), 0);
    ui::press(VK_END, false, /*control=*/true);
    pump();
    ASSERT_EQ(with_string(kApplyStyle, "Heading 2"), 0);
    // Both files are written before the first restart(), since stop() discards the document in
    // memory.
    ASSERT_EQ(save_as("C:\\DOCS\\STYLED.DOC", 0), 0);
    ASSERT_EQ(save_as("C:\\DOCS\\STYLED.RTF", 6), 0);

    for (const char* path : {"C:\\DOCS\\STYLED.DOC", "C:\\DOCS\\STYLED.RTF"}) {
        SCOPED_TRACE(path);
        // A fresh run for each file, so that styles and formats can come only from the file
        // opened.
        restart();
        ASSERT_EQ(open(path), 0);
        EXPECT_EQ(document_text(), "Title\rPlain and bold\rSub\r");
        ui::press(VK_HOME, false, /*control=*/true);
        pump();
        EXPECT_EQ(text(kStyleName), "Title");
        ui::press(VK_END, false, /*control=*/true);
        pump();
        EXPECT_EQ(text(kStyleName), "Heading 2");
        // The 5 standard styles and Title make 6. Heading 2 adds nothing, as it is one of the
        // five.
        EXPECT_EQ(number(kCountStyles, {0, 0}), 6) << "the standard styles and Title";
        // Saved once more, the formats are those read.
        ASSERT_EQ(save_as("C:\\DOCS\\AGAIN.DOC", 0), 0);
        // The RTF pass is saved as Word 6 as well, so one reader and one set of checks serve for
        // both formats.
        ReadResult again = read_document("C:\\DOCS\\AGAIN.DOC");
        ASSERT_TRUE(again.ok());
        ASSERT_EQ(again.content.paragraphs.size(), 3u);
        const Paragraph& middle = again.content.paragraphs[1];
        // The paragraph divides where the font changes: "Plain and " with its final space is 10
        // characters, and "bold" is the second run.
        ASSERT_EQ(middle.runs.size(), 2u);
        EXPECT_EQ(middle.runs[0].length, 10u);
        EXPECT_EQ(middle.runs[1].change.bold, true);
        EXPECT_EQ(middle.runs[1].change.font, "Arial");
    }
}

TEST_F(StylesProgramTest, AutoTextEntriesAreMadeFromTheSelectionKeptInNormalDotAndInserted) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Yours faithfully");
    pump();
    menu('E', 'L');  // Select All
    menu('E', 'X');  // AutoText...
    HWND dialog = ui::find_by_caption("AutoText");
    ASSERT_NE(dialog, 0);
    SetDlgItemText(dialog, 1701, std::string(32, 'n').c_str());
    ui::click(ui::find_control(dialog, 1704), POINT{5, 5});  // Add
    pump();
    // The message box has the same caption as the dialog and is found before it. A handle other
    // than the dialog's is how the test knows that the box is up.
    HWND refused = ui::find_by_caption("AutoText");
    ASSERT_NE(refused, dialog) << "a name of 32 characters is refused";
    ui::press(VK_RETURN);
    pump();
    SetDlgItemText(dialog, 1701, "yf");
    ui::click(ui::find_control(dialog, 1704), POINT{5, 5});
    pump();
    // A successful Add closes the dialog, while the refused one left it open to be used again.
    EXPECT_EQ(ui::find_by_caption("AutoText"), 0);
    // NORMAL.DOT is written at Add and not when the program ends, so the entry is there for the
    // next run however stop() closes the program.
    EXPECT_TRUE(std::filesystem::exists(drive_c("WINWORD/TEMPLATE/NORMAL.DOT")));
    EXPECT_EQ(number(kCountAutoText, {}), 1);

    restart();
    ASSERT_EQ(number(kCountAutoText, {}), 1);
    // Entries are counted from 1.
    EXPECT_EQ(text(kAutoTextName, {1}), "yf");
    ui::click(document_window, POINT{20, 20});
    ui::type("End: ");
    pump();
    menu('E', 'X');
    dialog = ui::find_by_caption("AutoText");
    ASSERT_NE(dialog, 0);
    // The entry was made as "yf": names are matched without regard to case.
    SetDlgItemText(dialog, 1701, "YF");
    ui::press(VK_RETURN);  // Insert
    pump();
    EXPECT_EQ(document_text(), "End: Yours faithfully\r");

    // Delete takes an entry by its name out of NORMAL.DOT for good.
    menu('E', 'X');
    dialog = ui::find_by_caption("AutoText");
    ASSERT_NE(dialog, 0);
    SetDlgItemText(dialog, 1701, "none such");
    ui::click(ui::find_control(dialog, 1705), POINT{5, 5});  // Delete
    pump();
    refused = ui::find_by_caption("AutoText");
    ASSERT_NE(refused, dialog) << "no entry of that name";
    ui::press(VK_RETURN);
    pump();
    // The refused Delete has left the list as it was.
    EXPECT_EQ(ui::list_items(ui::find_control(dialog, 1702)), (std::vector<std::string>{"yf"}));
    SetDlgItemText(dialog, 1701, "yf");
    ui::click(ui::find_control(dialog, 1705), POINT{5, 5});
    pump();
    EXPECT_TRUE(ui::list_items(ui::find_control(dialog, 1702)).empty());
    EXPECT_FALSE(IsWindowEnabled(ui::find_control(dialog, 1705))) << "nothing is left to delete";
    // Unlike Add and Insert, Delete leaves the dialog open, so the test closes it.
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_FALSE(IsWindow(dialog));
    restart();
    EXPECT_EQ(number(kCountAutoText, {}), 0);
}

TEST_F(StylesProgramTest, TheSummaryGivenBeforeASaveIsInTheFileWhereTheFileManagerReadsIt) {
    // Arrays and not literals, because the fields take LPSTR, a pointer to writable characters.
    char title[] = "Quarterly report", subject[] = "Money", author[] = "Ann Smith", keywords[] = "plans",
         comments[] = "Draft";
    WordCommandBuffer give;
    InitWordCommand(&give, kWordTypeShort, nullptr, 0);
    const std::pair<LPSTR, WORD> fields[] = {{title, 98}, {subject, 99}, {author, 100}, {keywords, 101}, {comments, 102}};
    for (const auto& [value, field] : fields) AddStringField(&give, value, field, kWordModeGive, 0);
    ASSERT_EQ(word(give, kSummary), 0);
    // The option to be asked for the summary at a first save, off for the save.
    WordCommandBuffer option;
    InitWordCommand(&option, kWordTypeShort, nullptr, 0);
    // The 7 is neither on nor off. Reading back 0 therefore proves that the program filled in the
    // field and that the option is off.
    AddShortField(&option, 7, 55, kWordModeReadBack);
    ASSERT_EQ(word(option, kSaveOptions, 0), 0);
    EXPECT_EQ(option.arguments[0].value.short_value, 0);
    ASSERT_EQ(save_as("C:\\DOCS\\REPORT.DOC", 0), 0);
    EXPECT_EQ(text(kDocumentName), "C:\\DOCS\\REPORT.DOC");

    // The strings table, read as the file manager reads it.
    IStorage* storage = nullptr;
    ASSERT_EQ(StgOpenStorage("C:\\DOCS\\REPORT.DOC", nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &storage), S_OK);
    IStream* stream = nullptr;
    ASSERT_EQ(storage->OpenStream("WordDocument", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream), S_OK);
    // Reads from an offset counted from the start of the stream and returns the bytes actually
    // got, so that a short read can be noticed.
    auto read_at = [&](std::uint32_t offset, void* into, ULONG count) {
        LARGE_INTEGER at{};
        at.LowPart = offset;
        stream->Seek(at, STREAM_SEEK_SET, nullptr);
        ULONG got = 0;
        stream->Read(into, count, &got);
        return got;
    };
    std::uint16_t identifier = 0;
    std::uint32_t table_at = 0;
    std::uint16_t table_length = 0;
    // The start of the stream holds the identifier, and at 344 and 348 the offset and length of
    // the strings table. The table is then read from the same stream.
    read_at(0, &identifier, 2);
    read_at(344, &table_at, 4);
    read_at(348, &table_length, 2);
    EXPECT_EQ(identifier, 0xA5DC);
    std::vector<std::uint8_t> table(table_length);
    ASSERT_EQ(read_at(table_at, table.data(), table_length), table_length);
    stream->Release();
    storage->Release();
    const std::vector<std::string> strings = parse_associated_strings(table);
    // Index 6, the author, is the highest one read below, so seven strings are needed.
    ASSERT_GE(strings.size(), 7u);
    EXPECT_EQ(strings[2], "Quarterly report");
    EXPECT_EQ(strings[3], "Money");
    EXPECT_EQ(strings[6], "Ann Smith");

    // Opened again, the summary reads back.
    restart();
    ASSERT_EQ(open("C:\\DOCS\\REPORT.DOC"), 0);
    char back[5][256] = {};
    WordCommandBuffer read;
    InitWordCommand(&read, kWordTypeShort, nullptr, 0);
    // The fields 98 to 102 fill rows 0 to 4: field 100, the author, lands in back[2]. Each row is
    // given with its size of 256.
    for (WORD field = 98; field <= 102; ++field) AddStringField(&read, back[field - 98], field, kWordModeReadBack, 256);
    ASSERT_EQ(word(read, kSummary, 0), 0);
    EXPECT_STREQ(back[0], "Quarterly report");
    EXPECT_STREQ(back[2], "Ann Smith");
    EXPECT_STREQ(back[3], "plans");
    EXPECT_STREQ(back[4], "Draft");
}

TEST_F(StylesProgramTest, SummaryInfoTakesTheSummaryAndAFirstSaveAsksForItWhenTheOptionIsOn) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Words");
    pump();
    menu('F', 'I');
    HWND summary = ui::find_by_caption("Summary Info");
    ASSERT_NE(summary, 0);
    // A document not yet saved has no path, so the dialog shows the name the program gave it.
    EXPECT_EQ(ui::control_text(summary, kSummaryFile), "Document1");
    SetDlgItemText(summary, kSummaryTitle, "From the dialog");
    ui::press(VK_RETURN);
    pump();
    EXPECT_FALSE(IsWindow(summary));
    char title[256] = "";
    WordCommandBuffer read;
    InitWordCommand(&read, kWordTypeShort, nullptr, 0);
    AddStringField(&read, title, 98, kWordModeReadBack, sizeof title);
    ASSERT_EQ(word(read, kSummary, 0), 0);
    EXPECT_STREQ(title, "From the dialog");

    // With the option on, the first save asks for the summary; a later one does not.
    WordCommandBuffer option;
    InitWordCommand(&option, kWordTypeShort, nullptr, 0);
    AddShortField(&option, 1, 55, kWordModeGive);
    ASSERT_EQ(word(option, kSaveOptions), 0);
    // The first pass saves through Save As... and names the file; the second uses Save on the file
    // that now exists.
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        menu('F', save == 1 ? 'A' : 'S');
        if (save == 1) {
            const HWND save_as = ui::find_by_caption("Save As");
            ASSERT_NE(save_as, 0);
            SetDlgItemText(save_as, 1152, "C:\\DOCS\\ASKED.DOC");
            ui::press(VK_RETURN);
            pump();
        }
        summary = ui::find_by_caption("Summary Info");
        // Checks both passes at once: the dialog must be there in the first and must not be there
        // in the second.
        ASSERT_EQ(summary != 0, save == 1);
        if (summary == 0) continue;
        // The dialog comes up with the summary given earlier, so the title from File > Summary
        // Info is kept when only the author is added here.
        EXPECT_EQ(ui::control_text(summary, kSummaryTitle), "From the dialog");
        SetDlgItemText(summary, kSummaryAuthor, "Ann Smith");
        ui::press(VK_RETURN);
        pump();
    }
    const ReadResult saved = read_document("C:\\DOCS\\ASKED.DOC");
    ASSERT_TRUE(saved.ok()) << saved.message;
    EXPECT_EQ(saved.content.summary.title, "From the dialog");
    EXPECT_EQ(saved.content.summary.author, "Ann Smith");
}

TEST_F(StylesProgramTest, EveryBuiltInFormatIsSavedAndReopened) {
    WordCommandBuffer insert;
    InitWordCommand(&insert, kWordTypeShort, nullptr, 0);
    // The literals are split because a hex escape takes in every hex digit that follows: in
    // "\xFCber" the b and e would become part of the number.
    std::string words = "Caf\xE9 \xFC" "ber Stra\xDF" "e \xA3" "5 se\xF1or";
    std::string long_line;
    // Ten words of 6 characters and twenty of 7, spaces included, make 200 characters, long enough
    // to run over several printed lines.
    for (int i = 0; i < 30; ++i) long_line += "word" + std::to_string(i) + " ";
    std::string all = words + "\r" + long_line;
    AddStringArgument(&insert, all.data());
    ASSERT_EQ(word(insert, kInsertText), 0);
    struct Case {
        short format;
        const char* path;
        bool text_kept;  // the reopened text is the same
    };
    // Formats 3 and 5 add line breaks and format 4 changes the character codes, so their text is
    // not expected back unchanged. For these the test looks only for the first two words of the
    // long line.
    const Case cases[] = {
        {0, "C:\\DOCS\\F0.DOC", true}, {1, "C:\\DOCS\\F1.DOT", true}, {2, "C:\\DOCS\\F2.TXT", true},
        {3, "C:\\DOCS\\F3.TXT", false}, {4, "C:\\DOCS\\F4.TXT", false}, {5, "C:\\DOCS\\F5.TXT", false},
        {6, "C:\\DOCS\\F6.RTF", true},
    };
    // All the files are written from the one document in memory before any is opened, so a format
    // that loses something cannot affect the next file.
    for (const Case& c : cases) ASSERT_EQ(save_as(c.path, c.format), 0) << c.path;
    const std::string expected = words + "\r" + long_line + "\r";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_EQ(open(c.path), 0);
        const std::string reopened = document_text();
        if (c.text_kept) {
            EXPECT_EQ(reopened, expected);
        }
        EXPECT_NE(reopened.find("word0 word1"), std::string::npos);
    }
    EXPECT_TRUE(read_document("C:\\DOCS\\F1.DOT").content.is_template);
    EXPECT_FALSE(read_document("C:\\DOCS\\F0.DOC").content.is_template);
    // MS-DOS text: code page 437 byte for byte.
    const std::string dos = read_file(drive_c("DOCS/F4.TXT"));
    // Each character is one byte in both code pages, so the paragraph keeps its 25 bytes and only
    // the codes change, as with \xE9, which becomes \x82. The 2 added is for the line end.
    EXPECT_EQ(dos.substr(0, words.size() + 2), "Caf\x82 \x81" "ber Stra\xE1" "e \x9C" "5 se\xA4" "or\r\n");
    // With line breaks, the long paragraph ends at each printed line.
    for (const char* with_breaks : {"DOCS/F3.TXT", "DOCS/F5.TXT"}) {
        const std::string broken = read_file(drive_c(with_breaks));
        std::size_t lines = 0;
        for (std::size_t at = broken.find("\r\n"); at != std::string::npos; at = broken.find("\r\n", at + 2)) ++lines;
        // Two paragraphs without breaks would give exactly two line ends, as F2.TXT shows below. A
        // third can only come from within the long line.
        EXPECT_GT(lines, 2u) << with_breaks;
    }
    EXPECT_EQ(read_file(drive_c("DOCS/F2.TXT")), words + "\r\n" + long_line + "\r\n");
}

TEST_F(StylesProgramTest, APrintedDocumentIsAPdfOfItsPagesAndText) {
    std::string lines;
    for (int i = 1; i <= 100; ++i) lines += "Line number " + std::to_string(i) + "\r";
    lines += "The last line";
    WordCommandBuffer insert;
    InitWordCommand(&insert, kWordTypeShort, nullptr, 0);
    AddStringArgument(&insert, lines.data());
    ASSERT_EQ(word(insert, kInsertText), 0);
    ASSERT_EQ(save_as("C:\\DOCS\\LONG.DOC", 0), 0);
    WordCommandBuffer background;
    InitWordCommand(&background, kWordTypeShort, nullptr, 0);
    // Starts as 0, so a value other than 0 must have been written by the program.
    AddShortField(&background, 0, 424, kWordModeReadBack);
    ASSERT_EQ(word(background, kPrintOptions, 0), 0);
    EXPECT_NE(background.arguments[0].value.short_value, 0) << "printing in the background is on";

    WordCommandBuffer print;
    char path[] = "C:\\DOCS\\LONG.DOC";
    InitWordCommand(&print, kWordTypeShort, nullptr, 0);
    AddStringField(&print, path, 103, kWordModeGive, 255);
    ASSERT_EQ(word(print, kPrint), 0);
    const std::filesystem::path pdf = drive_c("PRINT/LONG.PDF");
    // Checked straight after the command although printing is in the background: the pump() in
    // word() has given it its turn.
    ASSERT_TRUE(std::filesystem::exists(pdf));
    char status[160] = "";
    GetWindowText(ui::find_by_class("OpusStatus"), status, sizeof status);
    EXPECT_NE(std::string(status).find("C:\\PRINT\\LONG.PDF"), std::string::npos) << status;

    std::unique_ptr<poppler::document> printed(poppler::document::load_from_file(pdf.string()));
    ASSERT_NE(printed, nullptr);
    // The 101 short paragraphs do not fit on one page, and the checks below show that the last of
    // them is on the second.
    ASSERT_EQ(printed->pages(), 2);
    std::unique_ptr<poppler::page> first(printed->create_page(0));
    std::unique_ptr<poppler::page> second(printed->create_page(1));
    const std::string first_text = first->text().to_latin1();
    const std::string second_text = second->text().to_latin1();
    EXPECT_NE(first_text.find("Line number 1"), std::string::npos);
    EXPECT_EQ(first_text.find("The last line"), std::string::npos);
    EXPECT_NE(second_text.find("The last line"), std::string::npos);
    // A second print keeps the first.
    ASSERT_EQ(word(print, kPrint), 0);
    EXPECT_TRUE(std::filesystem::exists(drive_c("PRINT/LONG1.PDF")));
}

// Damaged and foreign files open with a message and change nothing.
TEST_F(StylesProgramTest, FilePrintTellsWhereThePdfGoesAndWritesItThereOnOk) {
    WordCommandBuffer insert;
    InitWordCommand(&insert, kWordTypeShort, nullptr, 0);
    char words[] = "Printed from the menu";
    AddStringArgument(&insert, words);
    ASSERT_EQ(word(insert, kInsertText), 0);
    ASSERT_EQ(save_as("C:\\DOCS\\NOTE.DOC", 0), 0);
    const std::filesystem::path pdf = drive_c("PRINT/NOTE.PDF");
    ui::click(document_window, POINT{20, 20});
    // Escape has to come first: once Return has written the PDF, its absence after Cancel could no
    // longer be checked.
    for (const BYTE answer : {VK_ESCAPE, VK_RETURN}) {
        ui::press('P', false, /*ctrl=*/true);
        pump();
        const HWND dialog = ui::find_by_caption("Print");
        ASSERT_NE(dialog, 0);
        char target[80] = "";
        GetDlgItemText(dialog, kPrintTarget, target, sizeof target);
        // The target is made from the document's name, NOTE.DOC, and is the same in both passes
        // because the cancelled one wrote nothing.
        EXPECT_STREQ(target, "C:\\PRINT\\NOTE.PDF");
        ui::press(answer);
        pump();
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_EQ(std::filesystem::exists(pdf), answer == VK_RETURN) << "Cancel prints nothing";
    }
    char status[160] = "";
    GetWindowText(ui::find_by_class("OpusStatus"), status, sizeof status);
    EXPECT_NE(std::string(status).find("C:\\PRINT\\NOTE.PDF"), std::string::npos) << status;
    std::unique_ptr<poppler::document> printed(poppler::document::load_from_file(pdf.string()));
    ASSERT_NE(printed, nullptr);
    ASSERT_EQ(printed->pages(), 1);
    std::unique_ptr<poppler::page> page(printed->create_page(0));
    EXPECT_NE(page->text().to_latin1().find("Printed from the menu"), std::string::npos);
}

TEST_F(StylesProgramTest, BadDocumentsOpenWithAMessageAndChangeNothing) {
    DocumentContent good;
    good.paragraphs = {{"A good document", "Normal"}};
    ASSERT_TRUE(write_document("C:\\DOCS\\GOOD.DOC", Format::Word6, good).ok());
    const std::string whole = read_file(drive_c("DOCS/GOOD.DOC"));
    // The 512-byte header of the compound file stays whole, so the file still looks like one, but
    // the sectors after the first 1200 bytes are gone.
    write_file(drive_c("DOCS/CUT.DOC"), whole.substr(0, 1200));
    // A compound file without a document in it.
    {
        IStorage* storage = nullptr;
        ASSERT_EQ(StgCreateDocfile("C:\\DOCS\\EMPTY.DOC", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage), S_OK);
        storage->Commit(STGC_DEFAULT);
        storage->Release();
    }
    // A document whose text end lies past its stream.
    {
        // A stream of 4096 bytes that begins with the identifier 0xA5DC, low byte first, so it
        // passes for a document. Bytes 24 to 27 read 00 03 00 00, which is 768, and bytes 28 to 31
        // read 00 00 01 00, which is 65536, far past the end of the stream.
        std::string stream(4096, '\0');
        stream[0] = '\xDC';
        stream[1] = '\xA5';
        stream[24] = '\x00';
        stream[25] = '\x03';            // text from 768
        stream[28] = '\x00';
        stream[29] = '\x00';
        stream[30] = '\x01';            // to 65536
        IStorage* storage = nullptr;
        ASSERT_EQ(StgCreateDocfile("C:\\DOCS\\LIES.DOC", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage), S_OK);
        IStream* word_stream = nullptr;
        storage->CreateStream("WordDocument", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &word_stream);
        word_stream->Write(stream.data(), static_cast<ULONG>(stream.size()), nullptr);
        word_stream->Release();
        // Committed after the stream is written and released, so that the file on disk holds it
        // when the program opens it.
        storage->Commit(STGC_DEFAULT);
        storage->Release();
    }
    ui::click(document_window, POINT{20, 20});
    // Gives the open document a text of its own, which each failed open must leave in place.
    ui::type("Kept words");
    pump();
    struct Case {
        const char* path;
        const char* said;  // what the message box tells
    };
    const Case cases[] = {
        {"C:\\DOCS\\CUT.DOC", "The document's compound file is damaged."},
        {"C:\\DOCS\\EMPTY.DOC", "The compound file holds no Word document."},
        {"C:\\DOCS\\LIES.DOC", "The document's text lies outside the file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        menu('F', 'O');
        HWND dialog = ui::find_by_caption("Open");
        ASSERT_NE(dialog, 0);
        SetDlgItemText(dialog, 1152, c.path);
        ui::press(VK_RETURN);
        pump();
        // The message box shares the caption "Open" with the dialog, so its text is what tells
        // them apart.
        HWND message = ui::find_by_caption("Open");
        ASSERT_NE(message, 0) << "a message box says what is wrong";
        EXPECT_EQ(plat::user::message_box_text(message), c.said);
        ui::press(VK_RETURN);
        pump();
        EXPECT_EQ(document_text(), "Kept words\r");
        // No window of that caption is left: the dialog has gone along with the message, and the
        // next pass starts from the menu again.
        EXPECT_EQ(ui::find_by_caption("Open"), 0);
    }
}

// A template of the templates folder: File > New lists it, the new
// document takes its text and styles and keeps its name, and the
// template's styles and AutoText answer in the template's context.
TEST_F(StylesProgramTest, FileNewListsTheTemplatesAndADocumentKeepsItsTemplate) {
    DocumentContent letter;
    letter.is_template = true;
    StyleDefinition letterhead{"Letterhead", StyleKind::Paragraph, {}, {}, ""};
    letterhead.character = {"Arial", 36, true, false, false};
    letter.styles = {letterhead};
    letter.paragraphs = {{"Dear Sir", "Letterhead"}};
    letter.autotext = {{"sig", "Yours, Ann"}};
    std::filesystem::create_directories(drive_c("WINWORD/TEMPLATE"));
    // Written while the program is already running, so File > New has to look in the folder when
    // it is chosen and not only at the start.
    ASSERT_TRUE(write_document("C:\\WINWORD\\TEMPLATE\\LETTER.DOT", Format::Word6, letter).ok());
    menu('F', 'N');
    HWND dialog = ui::find_by_caption("New");
    ASSERT_NE(dialog, 0);
    HWND list = ui::find_control(dialog, 1801);
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 2);
    char name[64] = "";
    SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(name));
    // NORMAL stands first and LETTER after it, an order the selection by index below depends on.
    // The comparison leaves the case of the names open.
    EXPECT_STRCASEEQ(name, "NORMAL");
    SendMessage(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(name));
    EXPECT_STRCASEEQ(name, "LETTER");
    SendMessage(list, LB_SETCURSEL, 1, 0);
    ui::press(VK_RETURN);
    pump();
    EXPECT_EQ(document_text(), "Dear Sir\r");
    EXPECT_EQ(text(kStyleName), "Letterhead");
    // The file defines only Letterhead; with the 5 standard styles that makes 6.
    EXPECT_EQ(number(kCountStyles, {1, 0}), 6) << "the template's own styles";
    EXPECT_EQ(number(kCountAutoText, {1}), 1) << "the template's AutoText";
    EXPECT_EQ(number(kCountAutoText, {0}), 0) << "NORMAL.DOT's";
    ASSERT_EQ(save_as("C:\\DOCS\\LETTER1.DOC", 0), 0);
    // The saved document records the full path of its template, which is how it keeps it beyond
    // this run.
    EXPECT_STRCASEEQ(read_document("C:\\DOCS\\LETTER1.DOC").content.template_path.c_str(),
                     "C:\\WINWORD\\TEMPLATE\\LETTER.DOT");
}

// A template of the folder that is cut short is named in a message box
// when File > New chooses it, and no document is made from it.
TEST_F(StylesProgramTest, ADamagedTemplateChosenInFileNewIsNamedAndMakesNoDocument) {
    DocumentContent letter;
    letter.is_template = true;
    letter.paragraphs = {{"Dear Sir", "Normal"}};
    std::filesystem::create_directories(drive_c("WINWORD/TEMPLATE"));
    ASSERT_TRUE(write_document("C:\\WINWORD\\TEMPLATE\\LETTER.DOT", Format::Word6, letter).ok());
    const std::string whole = read_file(drive_c("WINWORD/TEMPLATE/LETTER.DOT"));
    write_file(drive_c("WINWORD/TEMPLATE/LETTER.DOT"), whole.substr(0, 1200));
    ui::click(document_window, POINT{20, 20});
    ui::type("Kept words");
    pump();
    // Kept to compare with the caption after the refusal, since a new document would show there
    // under another name.
    char caption[64] = "";
    GetWindowText(main_window, caption, sizeof caption);
    menu('F', 'N');
    HWND dialog = ui::find_by_caption("New");
    ASSERT_NE(dialog, 0);
    SendMessage(ui::find_control(dialog, 1801), LB_SETCURSEL, 1, 0);  // LETTER, after NORMAL
    ui::press(VK_RETURN);
    pump();
    HWND message = ui::find_by_caption("New");
    ASSERT_NE(message, 0) << "a message box names the template";
    // The same finding as for a cut document in File > Open, here with the template's path in
    // front, because the user chose it only by its short name.
    EXPECT_EQ(plat::user::message_box_text(message),
              "C:\\WINWORD\\TEMPLATE\\LETTER.DOT: The document's compound file is damaged.");
    ui::press(VK_RETURN);
    pump();
    EXPECT_EQ(ui::find_by_caption("New"), 0);
    char after[64] = "";
    GetWindowText(main_window, after, sizeof after);
    EXPECT_STREQ(after, caption) << "no new document";
    EXPECT_EQ(document_text(), "Kept words\r");
    EXPECT_EQ(read_file(drive_c("WINWORD/TEMPLATE/LETTER.DOT")), whole.substr(0, 1200)) << "the file is left as it is";
}

// A NORMAL.DOT that is damaged is named at the start and left as it is;
// AutoText made meanwhile does not overwrite it unasked.
TEST_F(StylesProgramTest, ADamagedNormalTemplateIsNamedAtTheStartAndKept) {
    // SetUp() has already started the program, so it is closed first: the damaged file must be in
    // place when the next run reads its normal template.
    stop();
    std::filesystem::create_directories(drive_c("WINWORD/TEMPLATE"));
    const std::string damaged = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, 'x');
    write_file(drive_c("WINWORD/TEMPLATE/NORMAL.DOT"), damaged);
    start();
    char status[200] = "";
    GetWindowText(ui::find_by_class("OpusStatus"), status, sizeof status);
    EXPECT_NE(std::string(status).find("NORMAL.DOT cannot be read"), std::string::npos) << status;
    // With the template unreadable there are no entries, but the command still answers 0 and not
    // an error, which number() checks.
    EXPECT_EQ(number(kCountAutoText, {}), 0);
    EXPECT_EQ(number(kCountStyles, {1, 0}), 5) << "the standard styles stand in";
    EXPECT_EQ(read_file(drive_c("WINWORD/TEMPLATE/NORMAL.DOT")), damaged);
}

}  // namespace
