// Paragraph formatting in the running program: the Formatting toolbar's
// alignment and indent buttons, their keys, the commands by name through
// the command entry point, Format > Paragraph... and undo; what the
// document then holds is read back from the file it is saved in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/document_files.h"
#include "platform/window_system.h"
#include "program/dialog_ids.h"
#include "testing/ui.h"
#include "toolbar_fixture.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;
using winword::formats::Alignment;
using winword::formats::ParagraphChange;

constexpr std::uint32_t kShadow = 0x808080;
// Positions on the Formatting toolbar.
constexpr int kLeftPara = 9;
constexpr int kCenterPara = 10;
constexpr int kRightPara = 11;
constexpr int kJustifyPara = 12;
constexpr int kUnIndent = 14;
constexpr int kIndent = 15;
constexpr WORD kSaveAs = 84;
constexpr WORD kOpen = 80;
constexpr WORD kActionContext = 33015;
constexpr WORD kRunAction = 32947;
constexpr const char* kSaved = "C:\\PARAS.DOC";

class ParagraphProgramTest : public ToolbarTest {
protected:
    void type_paragraphs(const std::string& text) {
        ui::click(document_window, POINT{20, 20});
        ui::type(text);
        pump();
    }
    void caret_to(bool start) {
        ui::press(start ? VK_HOME : VK_END, false, /*control=*/true);
        pump();
    }
    void select_all() {
        ui::press('A', false, /*control=*/true);
        pump();
    }
    void click_button(int position) {
        ui::click(toolbar_window("Formatting"), button_centre("Formatting", position));
        pump();
    }
    bool latched(int position) {
        const RECT r = item_rect("Formatting", position);
        return toolbar_pixel("Formatting", POINT{r.left + 2, r.top + 1}) == kShadow;
    }
    // The direct formatting of every paragraph, as the document saved now
    // holds it, in Word 6.0 (format 0) or RTF (6).
    std::vector<ParagraphChange> saved(const char* path = kSaved, short format = 0) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddStringField(&buffer, const_cast<LPSTR>(path), 1, kWordModeGive, 0);
        AddShortField(&buffer, format, 203, kWordModeGive);
        AddShortField(&buffer, 1, 597, kWordModeGive);
        EXPECT_EQ(dispatch(buffer, kSaveAs), 0);
        pump();
        return direct_formats_in(path);
    }
    static std::vector<ParagraphChange> direct_formats_in(const char* path) {
        std::vector<ParagraphChange> formats;
        for (const auto& paragraph : winword::formats::read_document(path).content.paragraphs)
            formats.push_back(paragraph.direct_format);
        return formats;
    }
    WORD open(const char* path) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddStringField(&buffer, const_cast<LPSTR>(path), 1, kWordModeGive, 0);
        AddShortField(&buffer, 1, 597, kWordModeGive);
        AddShortField(&buffer, 1, 329, kWordModeGive);
        const WORD answer = dispatch(buffer, kOpen);
        pump();
        return answer;
    }
    // Runs a command by name, as an add-in's action does.
    WORD run(const char* command) {
        WordCommandBuffer context;
        InitWordCommand(&context, kWordTypeDouble, nullptr, 0);
        EXPECT_EQ(dispatch(context, kActionContext), 0);
        WordCommandBuffer action;
        InitWordCommand(&action, kWordTypeShort, nullptr, 0);
        AddDoubleArgument(&action, context.result.value.double_value);
        AddStringArgument(&action, const_cast<LPSTR>(command));
        const WORD answer = dispatch(action, kRunAction, false);
        pump();
        return answer;
    }
    HWND paragraph_dialog() {
        ui::press('O', false, false, /*alt=*/true);
        ui::press('P');  // Format > Paragraph...
        pump();
        return ui::find_by_caption("Paragraph");
    }
    static std::string chosen(HWND dialog, int id) {
        const LRESULT index = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
        char text[64] = "";
        if (index >= 0) SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    static void choose(HWND dialog, int id, int index) {
        SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(GetDlgItem(dialog, id), CBN_SELCHANGE));
    }
    void press_ok(HWND dialog) {
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
        pump();
    }
};

ParagraphChange aligned(Alignment alignment) {
    ParagraphChange change;
    change.alignment = alignment;
    return change;
}

TEST_F(ParagraphProgramTest, TheAlignmentButtonsAlignTheParagraphAndShowWhichAlignmentItHas) {
    type_paragraphs("One\rTwo");
    caret_to(true);
    EXPECT_TRUE(latched(kLeftPara)) << "a Normal paragraph is left aligned";
    EXPECT_FALSE(latched(kCenterPara));
    const std::pair<int, Alignment> buttons[] = {
        {kCenterPara, Alignment::Centre}, {kRightPara, Alignment::Right}, {kJustifyPara, Alignment::Justify}};
    for (const auto& [button, alignment] : buttons) {
        SCOPED_TRACE(button);
        click_button(button);
        EXPECT_TRUE(latched(button));
        EXPECT_FALSE(latched(kLeftPara));
        EXPECT_EQ(saved(), (std::vector<ParagraphChange>{aligned(alignment), {}}));
    }
    caret_to(false);
    EXPECT_TRUE(latched(kLeftPara)) << "the second paragraph's own alignment shows";
    EXPECT_FALSE(latched(kJustifyPara));
    caret_to(true);
    click_button(kLeftPara);
    EXPECT_EQ(saved(), (std::vector<ParagraphChange>{{}, {}})) << "left is Normal's own";
}

TEST_F(ParagraphProgramTest, KeysAlignTheSelectedParagraphsAndCtrlQResetsThem) {
    type_paragraphs("One\rTwo\rThree");
    struct Case {
        BYTE key;
        std::optional<Alignment> alignment;
    };
    const Case cases[] = {{'E', Alignment::Centre}, {'R', Alignment::Right}, {'J', Alignment::Justify},
                          {'L', std::nullopt},      {'E', Alignment::Centre}, {'Q', std::nullopt}};
    ui::press(VK_UP);  // into the second paragraph
    ui::press(VK_END, /*shift=*/true, /*control=*/true);  // and to the end of the third
    pump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ui::press(c.key, false, /*control=*/true);
        pump();
        ParagraphChange expected;
        expected.alignment = c.alignment;
        EXPECT_EQ(saved(), (std::vector<ParagraphChange>{{}, expected, expected}));
    }
    EXPECT_EQ(document_text(), "One\rTwo\rThree\r") << "no key typed a character";
}

// Indent moves the left indent to the next half inch, UnIndent back to
// the one before and never below 0; undo takes a step back.
TEST_F(ParagraphProgramTest, IndentAndUnIndentMoveTheLeftIndentByATabStop) {
    type_paragraphs("Indented text");
    const auto left_indent = [&] { return saved().at(0).left_indent.value_or(0); };
    click_button(kIndent);
    EXPECT_EQ(left_indent(), 720);
    EXPECT_EQ(run("Indent"), 0);
    EXPECT_EQ(left_indent(), 1440);
    EXPECT_EQ(run("UnIndent"), 0);
    EXPECT_EQ(left_indent(), 720);
    click_button(kUnIndent);
    EXPECT_EQ(left_indent(), 0);
    EXPECT_EQ(run("UnIndent"), 0);
    EXPECT_EQ(left_indent(), 0) << "never below the margin";
    ui::press('Z', false, /*control=*/true);
    pump();
    EXPECT_EQ(left_indent(), 720) << "undone: back to where the last move began";
    EXPECT_EQ(run("ResetPara"), 0);
    EXPECT_EQ(left_indent(), 0);
    // From between two stops, to the next one and to the one before.
    const std::pair<const char*, int> moves[] = {{"Indent", 1440}, {"UnIndent", 720}};
    for (const auto& [command, left] : moves) {
        HWND dialog = paragraph_dialog();
        ASSERT_NE(dialog, 0);
        SetDlgItemText(dialog, IDC_PARA_LEFT, "0.7");
        press_ok(dialog);
        EXPECT_EQ(run(command), 0);
        EXPECT_EQ(left_indent(), left) << command;
    }
}

// The dialog shows the first paragraph's format; what is changed in it
// reaches every selected paragraph, what is left stays as each has it.
TEST_F(ParagraphProgramTest, TheParagraphDialogShowsTheFirstParagraphAndSetsWhatIsChanged) {
    type_paragraphs("One\rTwo\rThree");
    ui::press('R', false, /*control=*/true);  // the last paragraph right aligned
    select_all();
    HWND dialog = paragraph_dialog();
    ASSERT_NE(dialog, 0);
    const std::pair<int, const char*> shown[] = {{IDC_PARA_LEFT, "0\""},    {IDC_PARA_RIGHT, "0\""},
                                                 {IDC_PARA_BY, ""},         {IDC_PARA_BEFORE, "0 pt"},
                                                 {IDC_PARA_AFTER, "0 pt"}};
    for (const auto& [id, text] : shown) EXPECT_EQ(ui::control_text(dialog, id), text) << id;
    EXPECT_EQ(chosen(dialog, IDC_PARA_SPECIAL), "(none)");
    EXPECT_EQ(chosen(dialog, IDC_PARA_ALIGNMENT), "Left");
    SetDlgItemText(dialog, IDC_PARA_LEFT, "1 cm");
    SetDlgItemText(dialog, IDC_PARA_BEFORE, "12 pt");
    SetDlgItemText(dialog, IDC_PARA_AFTER, "6");
    choose(dialog, IDC_PARA_SPECIAL, 2);  // Hanging
    EXPECT_EQ(ui::control_text(dialog, IDC_PARA_BY), "0.5\"") << "a hanging indent is offered";
    SetDlgItemText(dialog, IDC_PARA_BY, "0.25");
    press_ok(dialog);
    ASSERT_EQ(ui::find_by_caption("Paragraph"), 0);
    ParagraphChange expected;
    expected.left_indent = 567;
    expected.first_line_indent = -360;
    expected.space_before = 240;
    expected.space_after = 120;
    ParagraphChange right = expected;
    right.alignment = Alignment::Right;
    EXPECT_EQ(saved(), (std::vector<ParagraphChange>{expected, expected, right}));

    caret_to(false);
    dialog = paragraph_dialog();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(ui::control_text(dialog, IDC_PARA_LEFT), "0.39\"");
    EXPECT_EQ(ui::control_text(dialog, IDC_PARA_BY), "0.25\"");
    EXPECT_EQ(chosen(dialog, IDC_PARA_SPECIAL), "Hanging");
    EXPECT_EQ(ui::control_text(dialog, IDC_PARA_BEFORE), "12 pt");
    EXPECT_EQ(chosen(dialog, IDC_PARA_ALIGNMENT), "Right");
    choose(dialog, IDC_PARA_SPECIAL, 0);
    choose(dialog, IDC_PARA_ALIGNMENT, 1);  // Centered
    press_ok(dialog);
    ParagraphChange last = expected;
    last.first_line_indent.reset();
    last.alignment = Alignment::Centre;
    EXPECT_EQ(saved().at(2), last);
}

// The shortcut menu of the text opens the same dialog, for the paragraph
// the right click falls in.
TEST_F(ParagraphProgramTest, TheShortcutMenuOpensTheParagraphDialog) {
    type_paragraphs("One\rTwo");
    ui::press('E', false, /*control=*/true);  // the second paragraph centred
    ui::right_click(document_window, POINT{9, 12});
    ui::press('A');  // Paragraph...
    pump();
    HWND dialog = ui::find_by_caption("Paragraph");
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(chosen(dialog, IDC_PARA_ALIGNMENT), "Left") << "the first paragraph, where the click fell";
    choose(dialog, IDC_PARA_ALIGNMENT, 2);  // Right
    press_ok(dialog);
    EXPECT_EQ(saved(), (std::vector<ParagraphChange>{aligned(Alignment::Right), aligned(Alignment::Centre)}));
}

// A document from elsewhere opens with its paragraphs' formatting and
// keeps it when it is saved again, in either format.
TEST_F(ParagraphProgramTest, ADocumentFromElsewhereKeepsItsParagraphFormattingWhenSavedAgain) {
    const std::filesystem::path outside = fixtures() / "documents" / "Word6_sections2.doc";
    VELM_NEED_FIXTURE(outside);
    std::filesystem::copy_file(outside, drive_c("OUTSIDE.DOC"));
    const std::vector<ParagraphChange> original = direct_formats_in("C:\\OUTSIDE.DOC");
    ASSERT_GT(original.size(), 8u);
    ASSERT_EQ(open("C:\\OUTSIDE.DOC"), 0);
    caret_to(true);
    ui::press(VK_DOWN);  // the centred title, after an empty paragraph
    pump();
    EXPECT_TRUE(latched(kCenterPara));
    EXPECT_EQ(saved("C:\\AGAIN.DOC"), original);
    EXPECT_EQ(saved("C:\\AGAIN.RTF", 6), original);
}

// A field that holds no measure, or one out of range, is named in a
// message and put right in the dialog, which stays open.
TEST_F(ParagraphProgramTest, TheParagraphDialogRefusesBadMeasuresNamingTheField) {
    type_paragraphs("Text");
    HWND dialog = paragraph_dialog();
    ASSERT_NE(dialog, 0);
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {IDC_PARA_LEFT, "abc", "Left: type a measurement from 0\" to 22\"."},
        {IDC_PARA_RIGHT, "23\"", "Right: type a measurement from 0\" to 22\"."},
        {IDC_PARA_LEFT, "-1 cm", "Left: type a measurement from 0\" to 22\"."},
        {IDC_PARA_AFTER, "-1", "After: type a measurement from 0 pt to 1584 pt."},
        {IDC_PARA_BEFORE, "12 furlongs", "Before: type a measurement from 0 pt to 1584 pt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetDlgItemText(dialog, c.id, c.typed);
        press_ok(dialog);
        EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()), c.message);
        ui::press(VK_RETURN);
        pump();
        ASSERT_EQ(ui::find_by_caption("Paragraph"), dialog) << "the dialog stays open";
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.id)) << "at the field to put right";
        SetDlgItemText(dialog, c.id, c.id == IDC_PARA_LEFT || c.id == IDC_PARA_RIGHT ? "0\"" : "0 pt");
    }
    choose(dialog, IDC_PARA_SPECIAL, 1);  // First Line
    SetDlgItemText(dialog, IDC_PARA_BY, "");
    press_ok(dialog);
    EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()), "By: type a measurement from 0\" to 22\".");
    ui::press(VK_RETURN);
    pump();
    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    pump();
    EXPECT_EQ(ui::find_by_caption("Paragraph"), 0);
    EXPECT_EQ(saved(), (std::vector<ParagraphChange>{{}})) << "Cancel changes nothing";
}

}  // namespace
}  // namespace winword_tests
