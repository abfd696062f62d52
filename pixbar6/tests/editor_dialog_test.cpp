// The editor dialog on the test desktop, as a user meets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "button_array.h"
#include "button_file.h"
#include "control_fixture.h"
#include "control_message.h"
#include "pixel_editor.h"
#include "platform/faults.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/window_system.h"
#include "resource_ids.h"
#include "testing/ui.h"
#include "word_desktop.h"

namespace pixbar6::testing {
namespace {

namespace ui = velm::testing::ui;

constexpr const char* kMacroCaption = "Change Macro Assignment";

// Drives the editor through its real windows: open_editor starts Word and stores the dialog, and
// the helpers after it work on that member, so it has to run first. Changes follow one path in
// these tests: the editor image goes into the selected cell with IDC_ACCEPT, and the cells go to
// Word with IDC_UPDATE_WORD. Until the second step toolbar_commands still shows the old toolbar.
class EditorDialogTest : public WordDesktopTest {
protected:
    HWND open_editor() {
        // The settings are on the disk before Word starts, so the add-in finds them whenever it
        // reads them.
        write_file(drive_c(kSettingsFile), "[PIXBAR6]\r\nWarn=0\r\n");
        start_word();
        choose_pixbar();
        dialog = window_called(kCaption);
        return dialog;
    }
    std::string status(HWND d) { return ui::control_text(d, IDC_STATUS); }
    HWND item(int id) { return GetDlgItem(dialog, id); }
    LRESULT array_command(int id, WORD command, LPARAM argument = 0) { return send_command(item(id), command, argument); }
    int cells(int id) { return static_cast<int>(array_command(id, kArrayCount)); }

    // Posts the message instead of sending it, because a sent command that opens a modal dialog or
    // a message box would not return until that window closes. The repeated pumps leave room for
    // messages that the handler posts in turn. Tests that expect a dialog post by hand and pump
    // once, then answer it.
    void command(int id) {
        PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0);
        for (int i = 0; i < 4; ++i) pump();
    }
    void choose_toolbar(const char* name) {
        const HWND combo = item(IDC_TOOLBAR_LIST);
        // CB_SELECTSTRING searches from the start when given -1 and tells the parent nothing, so
        // the notice of a changed selection is posted by hand. It has the 16-bit layout: the id in
        // wParam, the control and the code together in lParam.
        SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
        PostMessage(dialog, WM_COMMAND, IDC_TOOLBAR_LIST, MAKELPARAM(combo, CBN_SELCHANGE));
        for (int i = 0; i < 4; ++i) pump();
    }
    // The middle of a cell of an array, in the array's client area.
    POINT cell_middle(int id, int index) {
        // A cell is 4 pixels larger than its button in both directions, so a 16 x 15 button has a
        // cell of 20 x 19. With the array scrolled to the top and enough columns, index 2 gives x
        // = 2 * 20 + 10 = 50 and y = 9. The row counts from the first visible one, so a cell
        // scrolled out of view gives a point outside the array.
        const HWND array = item(id);
        const int width = static_cast<int>(send_command(array, kArrayButtonWidth)) + 4;
        const int height = static_cast<int>(send_command(array, kArrayButtonHeight)) + 4;
        const int columns = static_cast<int>(send_command(array, kArrayColumns));
        const int row = index / columns - static_cast<int>(send_command(array, kArrayTopRow));
        return POINT{(index % columns) * width + width / 2, row * height + height / 2};
    }
    // Clicks the middle of a cell of an array.
    void click_cell(int id, int index) {
        advance(GetDoubleClickTime() + 1);  // a click, not the second of a double click
        ui::click(item(id), cell_middle(id, index));
        pump();
    }
    // Answers the macro assignment dialog: the type's text and a name of
    // that type (the first one when none is given), or Cancel.
    void answer_macro(const char* type, const char* name = nullptr) {
        const HWND macro = window_called(kMacroCaption);
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with its own checks.
        ASSERT_NE(macro, 0) << "the macro assignment dialog";
        if (type == nullptr) {
            PostMessage(macro, WM_COMMAND, IDCANCEL, 0);
        } else {
            const HWND types = GetDlgItem(macro, IDC_MACRO_TYPES);
            SendMessage(types, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(type));
            // This one is sent, not posted: the list of names must be filled for the chosen type
            // before a name is looked up in it.
            SendMessage(macro, WM_COMMAND, IDC_MACRO_TYPES, MAKELPARAM(types, LBN_SELCHANGE));
            const HWND names = GetDlgItem(macro, IDC_MACRO_NAMES);
            if (name != nullptr)
                ASSERT_GE(SendMessage(names, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name)), 0)
                    << name << " is listed";
            else
                SendMessage(names, LB_SETCURSEL, 0, 0);
            PostMessage(macro, WM_COMMAND, IDOK, 0);
        }
        // Stops pumping as soon as the dialog is gone, with an upper limit so that a dialog that
        // stays open fails the check below instead of hanging the test.
        for (int i = 0; i < 6 && IsWindow(macro); ++i) pump();
        EXPECT_FALSE(IsWindow(macro));
    }
    // The text of the message box with that caption, closed with Enter.
    std::string message_box(const char* caption) {
        const HWND box = window_called(caption);
        // The marker text makes a comparison in the calling test fail with a readable reason when
        // no box is open.
        if (box == 0) return "(no message box)";
        const std::string text = plat::user::message_box_text(box);
        // Enter takes the default button. In the questions about saving and updating that is Yes,
        // so reading such a box also carries out what it asks.
        ui::press(VK_RETURN);
        for (int i = 0; i < 4 && IsWindow(box); ++i) pump();
        return text;
    }
    std::uint32_t pixel_of_window(HWND window, int x, int y) {
        POINT p{x, y};
        ClientToScreen(window, &p);
        return screen_pixel(p.x, p.y);
    }
    // The editor copies its image into a bitmap that the caller provides and deletes. The size has
    // to be that of the buttons being edited; the default fits small ones. Colours outside the
    // eight letters come back as '?'.
    std::vector<std::string> editor_image(int width = 16, int height = 15) {
        const HBITMAP image = solid_bitmap(width, height, RGB(0, 0, 0));
        send_command(item(IDC_EDITOR), kEditorCopyImage, image);
        const std::vector<std::string> rows = rows_of(image);
        DeleteObject(image);
        return rows;
    }
    // Closes the editor, answering No to its questions.
    void close_editor() {
        // Does nothing when the editor is already closed, so a test may call it and TearDown may
        // call it again. A changed toolbar and a changed button file can both bring up a question,
        // hence a loop that presses N while a box is there and ends once the dialog is gone.
        if (!IsWindow(dialog)) return;
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        for (int i = 0; i < 8 && IsWindow(dialog); ++i) {
            pump();
            if (ui::find_by_caption("PixBar 6") != 0) ui::press('N');
        }
    }
    void TearDown() override {
        // The editor goes first, because Word refuses to close while the dialog is open.
        close_editor();
        WordDesktopTest::TearDown();
    }

    HWND dialog = 0;
};

TEST_F(EditorDialogTest, TheStatusLineNamesWhatIsUnderTheMouse) {
    const HWND dialog = open_editor();
    ASSERT_NE(dialog, 0);
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {IDC_ROTATE_CLOCKWISE, "Rotate the Editor Image clockwise"},
        {IDC_UPDATE_WORD, "Update Word's Toolbar with your edits"},
        {IDC_EDITOR, "Edit selected button here with left and right mouse buttons"},
        {IDC_PALETTE, "Select colors with left and right mouse buttons"},
        {IDC_TOOLS, "Select a tool with the left mouse button"},
        {IDCANCEL, "Return to Word for Windows"},
    };
    for (const Case& c : cases) {
        HWND control = GetDlgItem(dialog, c.id);
        ASSERT_NE(control, 0) << c.id;
        // A picture button holds a window of its own that covers it, so the mouse has to move over
        // the inner window as it would for a user. The status text is still the one of the outer
        // control's id.
        if (HWND inner = GetWindow(control, GW_CHILD)) control = inner;  // a picture button's own button
        ui::move_to(control, POINT{3, 3});
        pump();
        EXPECT_EQ(status(dialog), c.text) << c.id;
    }
    ui::move_to(dialog, POINT{2, 2});
    pump();
    EXPECT_EQ(status(dialog), "") << "the dialog itself clears the line";
}

TEST_F(EditorDialogTest, WordDoesNotCloseUnderTheEditorButAfterIt) {
    const HWND dialog = open_editor();
    ASSERT_NE(dialog, 0);
    PostMessage(word, WM_CLOSE, 0, 0);
    pump();
    EXPECT_TRUE(IsWindow(word)) << "the add-in's dialog is still open";
    EXPECT_TRUE(IsWindow(dialog));
    // Answering WM_QUERYENDSESSION with 0 refuses the end of the session.
    EXPECT_EQ(SendMessage(word, WM_QUERYENDSESSION, 0, 0), 0) << "nor may the session end";
    press_button(dialog, IDCANCEL);
    close_word();
    EXPECT_FALSE(IsWindow(word));
}

TEST_F(EditorDialogTest, ASpaceHasAPositionButNoCell) {
    ASSERT_NE(open_editor(), 0);
    // Positions in Word start at 1 and count the space, while cells start at 0 and leave it out.
    // Cells 0, 1, 2 and 3 therefore stand for positions 1, 2, 4 and 5.
    choose_toolbar("Editing");  // EditSelectAll, EditClear, a space, EditFind, EditReplace
    EXPECT_EQ(cells(IDC_TOOLBAR_ARRAY), 4);
    click_cell(IDC_TOOLBAR_ARRAY, 2);
    EXPECT_EQ(ui::control_text(dialog, IDC_COMMAND), "EditFind") << "cell 2 stands for position 4";
    click_cell(IDC_TOOLBAR_ARRAY, 1);
    EXPECT_EQ(ui::control_text(dialog, IDC_COMMAND), "EditClear");
}

// The Formatting toolbar starts with its style, font and size boxes, whose
// copies leave no bitmap on the clipboard: they get no cell.
TEST_F(EditorDialogTest, BoxesWithoutAPictureGetNoCell) {
    ASSERT_NE(open_editor(), 0);
    const std::vector<std::string> commands = toolbar_commands("Formatting");
    ASSERT_GE(commands.size(), 5u);
    // The loop below skips the first three entries by their place, so they are checked to be the
    // boxes before it runs.
    ASSERT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + 3),
              (std::vector<std::string>{"Style", "Font", "FontSize"}));
    std::vector<std::string> buttons;
    // Word reports a space as an empty name. What remains is the list of commands in cell order.
    for (std::size_t p = 3; p < commands.size(); ++p)
        if (!commands[p].empty()) buttons.push_back(commands[p]);
    choose_toolbar("Formatting");
    ASSERT_EQ(cells(IDC_TOOLBAR_ARRAY), static_cast<int>(buttons.size()));
    // The first and the last cell together show a mapping that is shifted from the start or goes
    // wrong at one of the spaces on the way.
    for (int cell : {0, static_cast<int>(buttons.size()) - 1}) {
        click_cell(IDC_TOOLBAR_ARRAY, cell);
        EXPECT_EQ(ui::control_text(dialog, IDC_COMMAND), buttons[static_cast<std::size_t>(cell)]) << cell;
    }
    // An edit of the first button reaches that button, not a box.
    click_cell(IDC_TOOLBAR_ARRAY, 0);
    send_command(item(IDC_EDITOR), kEditorClear, RGB(255, 0, 0));
    command(IDC_ACCEPT);
    command(IDC_UPDATE_WORD);
    EXPECT_EQ(toolbar_commands("Formatting"), commands);
    // Leaving the toolbar and coming back loads the array anew, so the pictures checked next are
    // those Word holds and not the copies edited here.
    choose_toolbar("Standard");
    choose_toolbar("Formatting");
    click_cell(IDC_TOOLBAR_ARRAY, 0);
    // Row 7 is the middle one of the 15; sixteen letters R mean that it is red across the full
    // width.
    EXPECT_EQ(editor_image()[7], std::string(16, 'R'));
    click_cell(IDC_TOOLBAR_ARRAY, 1);
    EXPECT_NE(editor_image()[7], std::string(16, 'R')) << "the next button kept its own picture";
}

TEST_F(EditorDialogTest, DeletionsAreCarriedOutOnWordsToolbarAndInsertingWaitsForTheUpdate) {
    ASSERT_NE(open_editor(), 0);
    choose_toolbar("Editing");
    click_cell(IDC_TOOLBAR_ARRAY, 0);
    command(IDC_DELETE);
    EXPECT_EQ(cells(IDC_TOOLBAR_ARRAY), 3);
    EXPECT_FALSE(IsWindowVisible(item(IDC_INSERT))) << "no insertion after a deletion";
    command(IDC_UPDATE_WORD);
    EXPECT_EQ(toolbar_commands("Editing"), (std::vector<std::string>{"EditClear", "", "EditFind", "EditReplace"}));
    EXPECT_TRUE(IsWindowVisible(item(IDC_INSERT)));
    EXPECT_EQ(array_command(IDC_TOOLBAR_ARRAY, kArrayModified), 0);
    // The update also renews the positions behind the cells. The three buttons left were at
    // positions 2, 4 and 5 and are now at 1, 3 and 4, so cell 2 has to find EditReplace at
    // position 4.
    click_cell(IDC_TOOLBAR_ARRAY, 2);
    EXPECT_EQ(ui::control_text(dialog, IDC_COMMAND), "EditReplace") << "the cells stand for the new positions";
}

TEST_F(EditorDialogTest, ChangesToAToolbarAreAskedAboutBeforeAnotherIsShownWhicheverArrayWasUsedLast) {
    ASSERT_NE(open_editor(), 0);
    choose_toolbar("Editing");
    click_cell(IDC_TOOLBAR_ARRAY, 0);
    command(IDC_DELETE);
    click_cell(IDC_FILE_ARRAY, 0);  // the file array is the one used last
    choose_toolbar("Standard");
    // Enter answers Yes here, so the deletion is carried out in Word before the other toolbar is
    // shown, which the next line checks.
    EXPECT_EQ(message_box("PixBar 6"), "Do you wish to update the Editing Toolbar?");
    EXPECT_EQ(toolbar_commands("Editing"), (std::vector<std::string>{"EditClear", "", "EditFind", "EditReplace"}));
}

TEST_F(EditorDialogTest, TwoDeletionsRemoveTheRightButtonsWhicheverComesFirst) {
    ASSERT_NE(open_editor(), 0);
    const std::vector<std::string> before = toolbar_commands("Standard");
    // Cells 1 and 3 stand for positions 2 (FileOpen) and 5 (FilePrint).
    click_cell(IDC_TOOLBAR_ARRAY, 1);
    command(IDC_DELETE);
    // The deletion moved the cells up: what was cell 3 is now cell 2. Word still has its old
    // positions at this point, as both deletions wait for the update.
    click_cell(IDC_TOOLBAR_ARRAY, 2);
    command(IDC_DELETE);
    command(IDC_UPDATE_WORD);
    std::vector<std::string> expected = before;
    // The later position is erased first. Erasing index 1 first would move FilePrint from index 4
    // to 3, and the second erase would hit its neighbour.
    expected.erase(expected.begin() + 4);
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(toolbar_commands("Standard"), expected);
}

TEST_F(EditorDialogTest, ACellInsertedBeforePositionThreeGoesThereWithItsCommand) {
    ASSERT_NE(open_editor(), 0);
    const std::vector<std::string> before = toolbar_commands("Standard");
    click_cell(IDC_TOOLBAR_ARRAY, 2);  // FileSave, position 3
    PostMessage(dialog, WM_COMMAND, IDC_INSERT, 0);
    pump();
    answer_macro("Built-In Commands", "EditSelectAll");
    // Five of the entries are spaces without a cell, so the toolbar shows size - 5 cells before
    // the insertion and one more after it.
    EXPECT_EQ(cells(IDC_TOOLBAR_ARRAY), static_cast<int>(before.size()) - 5 + 1) << "thirteen buttons and the new one";
    EXPECT_EQ(ui::control_text(dialog, IDC_COMMAND), "EditSelectAll");
    EXPECT_FALSE(IsWindowVisible(item(IDC_DELETE))) << "no deletion after an insertion";
    command(IDC_UPDATE_WORD);
    std::vector<std::string> expected = before;
    // Position 3 is index 2 in the vector; the old FileSave and what follows move up by one.
    expected.insert(expected.begin() + 2, "EditSelectAll");
    EXPECT_EQ(toolbar_commands("Standard"), expected);
}

TEST_F(EditorDialogTest, AnotherCommandKeepsTheButtonsPictureAndPlace) {
    ASSERT_NE(open_editor(), 0);
    choose_toolbar("Editing");
    click_cell(IDC_TOOLBAR_ARRAY, 1);  // EditClear
    // The picture is taken before the command changes, to be compared after a round trip through
    // Word at the end.
    const std::vector<std::string> picture = editor_image();
    PostMessage(dialog, WM_COMMAND, IDC_COMMAND, 0);
    pump();
    answer_macro("Built-In Commands", "EditFind");
    EXPECT_EQ(ui::control_text(dialog, IDC_COMMAND), "EditFind");
    EXPECT_FALSE(IsWindowVisible(item(IDC_INSERT)));
    EXPECT_FALSE(IsWindowVisible(item(IDC_DELETE)));
    command(IDC_UPDATE_WORD);
    // EditFind now stands twice, once in the place of EditClear and once in its own, which shows a
    // replacement in place: the length and the space are unchanged.
    EXPECT_EQ(toolbar_commands("Editing"), (std::vector<std::string>{"EditSelectAll", "EditFind", "", "EditFind", "EditReplace"}));
    choose_toolbar("Standard");
    choose_toolbar("Editing");
    click_cell(IDC_TOOLBAR_ARRAY, 1);
    EXPECT_EQ(editor_image(), picture) << "the button kept its picture";
}

TEST_F(EditorDialogTest, CancellingTheCommandAfterAddToToolbarLeavesTheToolbarAsItWas) {
    ASSERT_NE(open_editor(), 0);
    const std::vector<std::string> before = toolbar_commands("Standard");
    const int cells_before = cells(IDC_TOOLBAR_ARRAY);
    ASSERT_EQ(cells(IDC_FILE_ARRAY), 1) << "a new button file with a blank button";
    click_cell(IDC_FILE_ARRAY, 0);
    PostMessage(dialog, WM_COMMAND, IDC_ADD_TO_TOOLBAR, 0);
    pump();
    answer_macro(nullptr);
    EXPECT_EQ(cells(IDC_TOOLBAR_ARRAY), cells_before);
    EXPECT_EQ(array_command(IDC_TOOLBAR_ARRAY, kArrayModified), 0);
    // The update is asked for even though nothing is marked as changed, to show that no half-added
    // button is waiting to be sent.
    command(IDC_UPDATE_WORD);
    EXPECT_EQ(toolbar_commands("Standard"), before);
}

TEST_F(EditorDialogTest, AddToToolbarAppendsTheFileButtonWithItsPicture) {
    ASSERT_NE(open_editor(), 0);
    const std::vector<std::string> before = toolbar_commands("Standard");
    click_cell(IDC_FILE_ARRAY, 0);
    // Paints the blank button of the file red and accepts it into the file array first, because
    // the button added to the toolbar takes its picture from there.
    send_command(item(IDC_EDITOR), kEditorClear, RGB(255, 0, 0));
    command(IDC_ACCEPT);
    PostMessage(dialog, WM_COMMAND, IDC_ADD_TO_TOOLBAR, 0);
    pump();
    answer_macro("Built-In Commands", "EditSelectAll");
    command(IDC_UPDATE_WORD);
    std::vector<std::string> expected = before;
    expected.push_back("EditSelectAll");
    EXPECT_EQ(toolbar_commands("Standard"), expected);
    // A button added this way goes to the end, so it is the last cell.
    click_cell(IDC_TOOLBAR_ARRAY, cells(IDC_TOOLBAR_ARRAY) - 1);
    EXPECT_EQ(editor_image()[7], std::string(16, 'R')) << "the new button has the file button's picture";
}

TEST_F(EditorDialogTest, InsertingAtCell254SaysTheToolbarIsFull) {
    ASSERT_NE(open_editor(), 0);
    ArraySizes sizes{15, 16, 255};
    // Sets the number of cells directly, which is quicker than inserting them and leaves Word's
    // own toolbar alone. With 255 cells the last index is 254, so selecting 253 and then 254 tests
    // both sides of the limit.
    array_command(IDC_TOOLBAR_ARRAY, kArraySetSizes, reinterpret_cast<LPARAM>(&sizes));
    // Cell 253 still takes a button: its command is asked for.
    array_command(IDC_TOOLBAR_ARRAY, kArraySelect, 253);
    PostMessage(dialog, WM_COMMAND, IDC_INSERT, 0);
    pump();
    answer_macro(nullptr);
    EXPECT_EQ(cells(IDC_TOOLBAR_ARRAY), 255) << "a cancelled insertion adds nothing";
    array_command(IDC_TOOLBAR_ARRAY, kArraySelect, 254);
    PostMessage(dialog, WM_COMMAND, IDC_INSERT, 0);
    pump();
    EXPECT_EQ(message_box("PixBar 6"), "Toolbar is full");
    EXPECT_EQ(window_called(kMacroCaption), 0) << "no command is asked for";
    EXPECT_EQ(cells(IDC_TOOLBAR_ARRAY), 255);
}

TEST_F(EditorDialogTest, AnEditedPictureReachesWordsToolbarAfterTheUpdate) {
    ASSERT_NE(open_editor(), 0);
    click_cell(IDC_TOOLBAR_ARRAY, 2);  // FileSave
    ASSERT_EQ(ui::control_text(dialog, IDC_COMMAND), "FileSave");
    // Paint it red all over: Clear, red from the palette, the paint bucket.
    command(IDC_CLEAR);
    RECT palette;
    GetClientRect(item(IDC_PALETTE), &palette);
    // The palette has ten columns. Red is in the column with index 5, and three quarters of the
    // height falls into the lower half.
    const int column = palette.right / 10;
    ui::click(item(IDC_PALETTE), POINT{5 * column + column / 2, palette.bottom * 3 / 4});  // red
    ui::click(item(IDC_TOOLS), POINT{80, 10});  // the paint bucket
    const HWND editor = item(IDC_EDITOR);
    // After Clear the image has one colour, so the paint bucket fills it from a single point.
    ui::click(editor, POINT{20, 20});
    pump();
    EXPECT_EQ(editor_image()[7], std::string(16, 'R'));
    std::filesystem::create_directories(screenshot_folder());
    plat::gdi::save_screen_png(screenshot_folder() / "pixbar_editing_a_standard_button.png");
    command(IDC_ACCEPT);
    EXPECT_EQ(array_command(IDC_TOOLBAR_ARRAY, kArrayModified), 1);
    command(IDC_UPDATE_WORD);
    // The toolbar is read from the screen below, so the editor must be gone and cannot cover it.
    // The accepted and updated picture leaves no question to answer.
    close_editor();
    ASSERT_FALSE(IsWindow(dialog)) << "nothing left to ask about";
    HWND standard = 0;
    for (HWND child = GetWindow(word, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "", text[32] = "";
        GetClassName(child, name, sizeof name);
        GetWindowText(child, text, sizeof text);
        // Word has several child windows; the class name and the window text together pick out the
        // Standard toolbar.
        if (std::string(name) == "OpusToolbar" && std::string(text) == "Standard") standard = child;
    }
    ASSERT_NE(standard, 0);
    RECT area;
    GetClientRect(standard, &area);
    int red = 0, first_red = -1;
    // Counts the pure red pixels and remembers the leftmost column. Exactly 16 * 15 = 240 of them
    // mean one complete picture, neither scaled nor cut nor drawn twice. The third button starts
    // behind two buttons of 16 pixels, so its first red column must lie beyond 32.
    for (int y = 0; y < area.bottom; ++y)
        for (int x = 0; x < area.right; ++x)
            if (pixel_of_window(standard, x, y) == 0xFF0000) {
                ++red;
                if (first_red < 0 || x < first_red) first_red = x;
            }
    EXPECT_EQ(red, 16 * 15) << "the whole picture, once";
    EXPECT_GT(first_red, 2 * 16) << "on the third button, not the first";
    plat::gdi::save_screen_png(screenshot_folder() / "pixbar_word_toolbar_after_update.png");
}

TEST_F(EditorDialogTest, AButtonFileIsSavedReloadedAndCheckedAgainstTheToolbarsSize) {
    ASSERT_NE(open_editor(), 0);
    EXPECT_EQ(ui::control_text(dialog, IDC_FILE_NAME), "<Untitled>");
    command(IDC_ADD_BUTTON);
    command(IDC_ADD_BUTTON);
    ASSERT_EQ(cells(IDC_FILE_ARRAY), 3);
    PostMessage(dialog, WM_COMMAND, IDC_SAVE_AS, 0);
    pump();
    HWND save = window_called("Save As");
    ASSERT_NE(save, 0);
    // The control with this id takes the file name in both the Save As and the Open dialog.
    SetDlgItemText(save, 1152, "C:\\WINWORD\\MINE.TBS");
    PostMessage(save, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 6 && IsWindow(save); ++i) pump();
    // The file dialog hands back the name in lower case, as the system's did.
    const std::string file = read_file(drive_c("WINWORD/MINE.TBS"));
    ASSERT_GT(file.size(), 16u);
    // The file starts with the count as a WORD, low byte first, so for a small count the first
    // byte is the number itself.
    EXPECT_EQ(file[0], 3) << "three buttons";
    EXPECT_EQ(ui::control_text(dialog, IDC_FILE_NAME), "c:\\winword\\mine.tbs");
    EXPECT_TRUE(IsWindowEnabled(item(IDC_SAVE)));
    EXPECT_EQ(array_command(IDC_FILE_ARRAY, kArrayModified), 0);
    close_editor();
    // The name of the file is kept in the settings, which is where the next run of the editor
    // finds it.
    EXPECT_NE(settings().find("File=c:\\winword\\mine.tbs"), std::string::npos);

    // The next run opens it without asking; a file of large buttons is refused.
    choose_pixbar();
    dialog = window_called(kCaption);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(cells(IDC_FILE_ARRAY), 3);
    EXPECT_EQ(array_command(IDC_FILE_ARRAY, kArrayButtonWidth), 16);
    // Two buttons on 48 columns are 24 wide, and with a height of 23 they are large ones, while
    // the toolbar on show has buttons of 16 x 15.
    const HBITMAP large = solid_bitmap(48, 23, RGB(0, 0, 255));
    ASSERT_TRUE(write_button_file("C:\\WINWORD\\STARTUP\\BIG.TBL", 2, large));
    DeleteObject(large);
    PostMessage(dialog, WM_COMMAND, IDC_LOAD, 0);
    pump();
    HWND open = window_called("Open");
    ASSERT_NE(open, 0);
    SetDlgItemText(open, 1152, "BIG.TBL");  // the dialog starts in Word's startup folder
    PostMessage(open, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 6 && IsWindow(open); ++i) pump();
    // This box has the caption PixBar6 without a space, unlike the others in these tests, so it
    // has to be looked up under that name.
    EXPECT_EQ(message_box("PixBar6"),
              "Your Toolbar has small buttons and the button file has large buttons. Please select a small button file (*.TBS).");
    EXPECT_EQ(cells(IDC_FILE_ARRAY), 3) << "the previous file stays";
    EXPECT_EQ(array_command(IDC_FILE_ARRAY, kArrayButtonWidth), 16);
    EXPECT_EQ(ui::control_text(dialog, IDC_FILE_NAME), "c:\\winword\\mine.tbs");
}

TEST_F(EditorDialogTest, AFileSettingNamingADeletedFileShowsTheNameAndNoButtons) {
    // open_editor is not used here, because it would write a settings file without the File line.
    write_file(drive_c(kSettingsFile), "[PIXBAR6]\r\nWarn=0\r\nFile=C:\\GONE.TBS\r\n");
    start_word();
    choose_pixbar();
    dialog = window_called(kCaption);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(cells(IDC_FILE_ARRAY), 0);
    EXPECT_EQ(ui::control_text(dialog, IDC_FILE_NAME), "C:\\GONE.TBS");
}

TEST_F(EditorDialogTest, AButtonFileThatCannotBeSavedKeepsItsButtonsAndTheEditorOpen) {
    ASSERT_NE(open_editor(), 0);
    PostMessage(dialog, WM_COMMAND, IDC_SAVE_AS, 0);
    pump();
    HWND save = window_called("Save As");
    ASSERT_NE(save, 0);
    SetDlgItemText(save, 1152, "C:\\WINWORD\\KEEP.TBS");
    PostMessage(save, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 6 && IsWindow(save); ++i) pump();
    const std::string kept = read_file(drive_c("WINWORD/KEEP.TBS"));
    ASSERT_FALSE(kept.empty());
    command(IDC_ADD_BUTTON);
    ASSERT_EQ(array_command(IDC_FILE_ARRAY, kArrayModified), 1);

    // With no bytes left on the disk, writes fail until the limit is taken off below.
    plat::faults().disk_bytes_left = 0;
    PostMessage(dialog, WM_COMMAND, IDC_SAVE, 0);
    pump();
    EXPECT_NE(message_box("PixBar 6").find("could not be saved"), std::string::npos);
    EXPECT_EQ(read_file(drive_c("WINWORD/KEEP.TBS")), kept) << "the old file is whole";
    EXPECT_EQ(array_command(IDC_FILE_ARRAY, kArrayModified), 1) << "the new button still counts as not saved";
    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    pump();
    // The Enter that closes this question answers Yes and starts a second attempt to save. It
    // fails as well and brings up the box read on the next line, so the disk limit must not be
    // lifted before that.
    EXPECT_EQ(message_box("PixBar 6"), "Do you wish to save the file c:\\winword\\keep.tbs") << "Enter answers Yes";
    EXPECT_NE(message_box("PixBar 6").find("could not be saved"), std::string::npos);
    plat::faults().disk_bytes_left.reset();
    EXPECT_TRUE(IsWindow(dialog)) << "the buttons were not saved, so the editor stays open";
    EXPECT_EQ(cells(IDC_FILE_ARRAY), 2);
}

TEST_F(EditorDialogTest, TheInsertMarkBlinksRoundTheSelectedCell) {
    ASSERT_NE(open_editor(), 0);
    click_cell(IDC_TOOLBAR_ARRAY, 0);
    // Two pixels up and left of the cell: the dialog's face, inverted while the mark shows.
    POINT corner{-2, -2};
    // Mapping to window 0 turns the client point of the array into a screen point, which may lie
    // outside the array itself.
    MapWindowPoints(item(IDC_TOOLBAR_ARRAY), 0, &corner, 1);
    std::vector<std::uint32_t> seen;
    for (int tick = 0; tick < 4; ++tick) {
        // One step of 200 milliseconds is expected to turn the mark over once, so the samples
        // alternate and the first equals the third. Which phase comes first is left open, hence
        // the check that either of the two is the plain face.
        advance(200);
        seen.push_back(screen_pixel(corner.x, corner.y));
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_EQ(seen[1], seen[3]);
    EXPECT_TRUE(seen[0] == 0xC0C0C0 || seen[1] == 0xC0C0C0) << "one of the two is the face";
}

TEST_F(EditorDialogTest, EscapeDuringADragDropsTheDragAndLeavesTheEditorOpen) {
    ASSERT_NE(open_editor(), 0);
    const HWND toolbar = item(IDC_TOOLBAR_ARRAY);
    ASSERT_GE(cells(IDC_TOOLBAR_ARRAY), 3);
    POINT from = cell_middle(IDC_TOOLBAR_ARRAY, 0);
    POINT to = cell_middle(IDC_TOOLBAR_ARRAY, 2);
    ClientToScreen(toolbar, &from);
    ClientToScreen(toolbar, &to);
    // The events are queued in the order of a real drag and handled together by the pump: move to
    // the cell, press the right button, move to the target. The button is still down afterwards.
    plat::user::post_mouse_move(from);
    plat::user::post_mouse_button(plat::user::MouseButton::Right, true, from);
    plat::user::post_mouse_move(to);
    pump();
    ASSERT_EQ(GetCapture(), toolbar) << "the drag runs";
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_TRUE(IsWindow(dialog)) << "Escape ends the drag, not the editor";
    EXPECT_NE(GetCapture(), toolbar);
    // The button comes up over the target after Escape. With the drag already ended, this release
    // must not move or copy a cell.
    plat::user::post_mouse_button(plat::user::MouseButton::Right, false, to);
    pump();
    EXPECT_EQ(array_command(IDC_TOOLBAR_ARRAY, kArrayModified), 0) << "nothing was dropped";
    EXPECT_EQ(array_command(IDC_TOOLBAR_ARRAY, kArraySelected), 0);

    ui::press(VK_ESCAPE);
    for (int i = 0; i < 4 && IsWindow(dialog); ++i) pump();
    EXPECT_FALSE(IsWindow(dialog)) << "without a drag Escape closes the editor";
}

TEST_F(EditorDialogTest, TheLastButtonStaysAndDoubleClicksOpenTheirCommands) {
    ASSERT_NE(open_editor(), 0);
    choose_toolbar("Editing");
    // The cells move up after a deletion, so clicking cell 0 three times removes three different
    // buttons and leaves one of the four.
    for (int i = 0; i < 3; ++i) {
        click_cell(IDC_TOOLBAR_ARRAY, 0);
        command(IDC_DELETE);
    }
    ASSERT_EQ(cells(IDC_TOOLBAR_ARRAY), 1);
    PostMessage(dialog, WM_COMMAND, IDC_DELETE, 0);
    pump();
    EXPECT_EQ(message_box("PixBar 6"), "Toolbar must have at least one button");
    EXPECT_EQ(cells(IDC_TOOLBAR_ARRAY), 1);
    choose_toolbar("Standard");
    // The pending deletions bring up the question about the update as soon as another toolbar is
    // chosen. With No, Word keeps its five entries, four buttons and a space.
    ui::press('N');  // no update of the Editing toolbar
    pump();
    EXPECT_EQ(toolbar_commands("Editing").size(), 5u) << "the deletions were dropped";

    // Lets the double-click time run out, so that earlier clicks do not join the ones that follow.
    advance(1000);
    ui::double_click(item(IDC_TOOLBAR_ARRAY), POINT{10, 10});
    pump();
    const HWND macro = window_called(kMacroCaption);
    ASSERT_NE(macro, 0) << "a double click on a toolbar cell changes its command";
    PostMessage(macro, WM_COMMAND, IDCANCEL, 0);
    pump();
    PostMessage(dialog, WM_COMMAND, IDC_ABOUT, 0);
    pump();
    const HWND about = window_called("About VELM PixBar");
    ASSERT_NE(about, 0);
    // The escape is the registered sign in the Windows code page. The space after it matters: a
    // hex digit directly behind would be read as part of the escape.
    const std::vector<std::string> texts = {"VELM PixBar 6.0", "The Word for Windows\xAE 6.0 ToolBar\xAE Editor"};
    for (const std::string& text : texts) {
        bool found = false;
        for (HWND child = GetWindow(about, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
            char shown[80] = "";
            GetWindowText(child, shown, sizeof shown);
            found = found || text == shown;
        }
        EXPECT_TRUE(found) << text;
    }
    press_button(about, IDOK);
    EXPECT_FALSE(IsWindow(about));
}

// Adds helpers for the macro assignment dialog on top of the editor fixture. open_editor has to
// come first in a test, and a dialog opened here must be cancelled or answered before the next one
// is opened. Cancelling drops the insertion it was opened for.
class MacroDialogTest : public EditorDialogTest {
protected:
    // Opens the macro assignment dialog for an insertion before the first cell.
    HWND open_macro_dialog() {
        click_cell(IDC_TOOLBAR_ARRAY, 0);
        PostMessage(dialog, WM_COMMAND, IDC_INSERT, 0);
        pump();
        return window_called(kMacroCaption);
    }
    std::vector<std::string> names_of_type(HWND macro, const char* type) {
        const HWND types = GetDlgItem(macro, IDC_MACRO_TYPES);
        SendMessage(types, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(type));
        // Sent so that the names are already those of the chosen type when they are read on the
        // next line.
        SendMessage(macro, WM_COMMAND, IDC_MACRO_TYPES, MAKELPARAM(types, LBN_SELCHANGE));
        return ui::list_items(GetDlgItem(macro, IDC_MACRO_NAMES));
    }
    void cancel(HWND macro) {
        PostMessage(macro, WM_COMMAND, IDCANCEL, 0);
        for (int i = 0; i < 6 && IsWindow(macro); ++i) pump();
    }
    std::filesystem::path cache() { return drive_c("WINWORD/STARTUP/PIXBAR6.DAT"); }
};

TEST_F(MacroDialogTest, TheTypesAndAChoiceWithoutANameAreAnswered) {
    ASSERT_NE(open_editor(), 0);
    const HWND macro = open_macro_dialog();
    ASSERT_NE(macro, 0);
    EXPECT_EQ(ui::list_items(GetDlgItem(macro, IDC_MACRO_TYPES)),
              (std::vector<std::string>{"Add-In Commands", "AutoText", "Built-In Commands", "Fonts", "Macros", "Styles"}));
    // No type has been chosen yet, so this is what the dialog shows on opening: the names of the
    // first type, Add-In Commands.
    EXPECT_EQ(ui::list_items(GetDlgItem(macro, IDC_MACRO_NAMES)), (std::vector<std::string>{"PixBar6"}))
        << "the add-in's own command, typed by Word's empty macro text";
    EXPECT_FALSE(names_of_type(macro, "Fonts").empty());
    EXPECT_FALSE(names_of_type(macro, "Styles").empty());
    // Setting the selection to -1 takes it away, which leaves OK without a name to work with.
    SendDlgItemMessage(macro, IDC_MACRO_NAMES, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    PostMessage(macro, WM_COMMAND, IDOK, 0);
    pump();
    EXPECT_EQ(message_box("PixBar 6"), "Please select a command from the right-hand listbox");
    EXPECT_TRUE(IsWindow(macro)) << "the dialog stays open";
    cancel(macro);
}

TEST_F(MacroDialogTest, AFontAndAnAddinCommandGoOntoTheToolbarInTheirCategories) {
    ASSERT_NE(open_editor(), 0);
    const std::vector<std::string> before = toolbar_commands("Standard");
    HWND macro = open_macro_dialog();
    ASSERT_NE(macro, 0);
    // The dialog is opened a first time just to learn the name of a font that this desktop offers,
    // then cancelled, and the insertion is made in a second opening.
    const std::string font = names_of_type(macro, "Fonts").at(0);
    cancel(macro);
    click_cell(IDC_TOOLBAR_ARRAY, 0);
    PostMessage(dialog, WM_COMMAND, IDC_INSERT, 0);
    pump();
    answer_macro("Fonts", font.c_str());
    command(IDC_UPDATE_WORD);
    // After the first update cell 0 is the font and cell 1 the old first button, so the add-in
    // command goes between them, at index 1.
    click_cell(IDC_TOOLBAR_ARRAY, 1);
    PostMessage(dialog, WM_COMMAND, IDC_INSERT, 0);
    pump();
    answer_macro("Add-In Commands", "PixBar6");
    command(IDC_UPDATE_WORD);
    // Word takes a button only of a command it knows in the category given.
    std::vector<std::string> expected = before;
    expected.insert(expected.begin(), font);
    expected.insert(expected.begin() + 1, "PixBar6");
    EXPECT_EQ(toolbar_commands("Standard"), expected);
}

TEST_F(MacroDialogTest, TheBuiltInCommandsAreAskedOfWordOnceAndThenReadFromTheCache) {
    ASSERT_NE(open_editor(), 0);
    HWND macro = open_macro_dialog();
    ASSERT_NE(macro, 0);
    const std::vector<std::string> built_ins = names_of_type(macro, "Built-In Commands");
    ASSERT_FALSE(built_ins.empty());
    cancel(macro);
    const std::string written = read_file(cache());
    // A record is a type of 2 bytes and a name field of 80, one behind the other.
    ASSERT_EQ(written.size(), built_ins.size() * 82) << "82 bytes an entry, no header, no end";
    // The type is stored low byte first: 8003 is 0x1F43, so the file begins with 0x43 and 0x1F.
    // The casts keep a byte above 127 from turning negative.
    EXPECT_EQ(static_cast<unsigned char>(written[0]) | (static_cast<unsigned char>(written[1]) << 8), 8003);

    // The list is built once a run of the editor: a command Word gains now is not in it.
    ASSERT_EQ(word_call(33142, {1, "LateCommand"}), 0);
    macro = open_macro_dialog();
    ASSERT_NE(macro, 0);
    EXPECT_EQ(names_of_type(macro, "Add-In Commands"), (std::vector<std::string>{"PixBar6"}));
    cancel(macro);
    // The editor and Word both close, so that the add-in is loaded afresh and has to take its list
    // from the file.
    close_editor();
    close_word();

    // The next load reads the cache; a name Word does not have shows it.
    std::string changed = written;
    const std::string name = "ZZZ From The Cache";
    // Bytes 2 to 81 are the name field of the first record. Zeros go in first, so that nothing of
    // a longer old name follows the new one; the type in front and the file size stay as they
    // were.
    std::fill(changed.begin() + 2, changed.begin() + 82, '\0');
    std::copy(name.begin(), name.end(), changed.begin() + 2);
    write_file(cache(), changed);
    start_word();
    choose_pixbar();
    dialog = window_called(kCaption);
    ASSERT_NE(dialog, 0);
    macro = open_macro_dialog();
    ASSERT_NE(macro, 0);
    const std::vector<std::string> cached = names_of_type(macro, "Built-In Commands");
    EXPECT_NE(std::find(cached.begin(), cached.end(), name), cached.end());
    // A changed record replaces its old entry, so the count stays the same. A list asked of Word
    // again would have the right count but not the made-up name.
    EXPECT_EQ(cached.size(), built_ins.size());
    cancel(macro);
}

TEST_F(MacroDialogTest, ADamagedCacheGivesWholeNamesOfBuiltInCommandsOnly) {
    // Three records: a good one, one with a name of 80 letters and no zero
    // and a strange type, and the start of a fourth.
    std::string records(82 * 3 + 30, '\0');
    records[0] = static_cast<char>(8003 & 0xFF);
    records[1] = static_cast<char>(8003 >> 8);
    const std::string good = "FileNew";
    std::copy(good.begin(), good.end(), records.begin() + 2);
    // The second record starts at 82 with an impossible type, and its name fills bytes 84 to 163
    // without a closing zero. The third, 164 to 245, is zeros throughout, and the last 30 bytes
    // are too few for a record.
    records[82] = 'x';
    records[83] = 'y';
    std::fill(records.begin() + 84, records.begin() + 164, 'A');
    std::fill(records.begin() + 164, records.begin() + 246, '\0');
    std::fill(records.begin() + 246, records.end(), 'B');
    write_file(cache(), records);
    ASSERT_NE(open_editor(), 0);
    const HWND macro = open_macro_dialog();
    ASSERT_NE(macro, 0);
    // The long name is cut to 79 letters and counts as a built-in command in spite of its type.
    // The empty record and the incomplete one give no entry. The box shows the names in sorted
    // order, so the A's come before FileNew although they follow it in the file.
    EXPECT_EQ(names_of_type(macro, "Built-In Commands"), (std::vector<std::string>{std::string(79, 'A'), "FileNew"}));
    cancel(macro);
}

// The screen is large enough here to leave a free stretch of desktop beside the editor.
class ScreenCaptureTest : public EditorDialogTest {
protected:
    plat::gdi::ScreenMode screen_mode() const override { return {1024, 768, 8}; }

    using Pixels = std::vector<std::uint32_t>;
    // Reads row by row from the top, the same order and colour form as image_of, so that a piece
    // of the screen and the image of a control can be compared directly.
    Pixels screen_area(int left, int top, int width, int height) {
        Pixels pixels;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) pixels.push_back(screen_pixel(x, y));
        return pixels;
    }
    Pixels image_of(int id) {
        const HBITMAP image = solid_bitmap(16, 15, RGB(0, 0, 0));
        send_command(item(id), kEditorCopyImage, image);
        Pixels pixels;
        // GetPixel gives a COLORREF with red in the low byte; rgb turns it round into the
        // 0x00RRGGBB form of the screen pixels.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) pixels.push_back(rgb(pixel_at(image, x, y)));
        DeleteObject(image);
        return pixels;
    }
    void move_mouse(POINT screen) {
        plat::user::post_mouse_move(screen);
        pump();
    }
};

TEST_F(ScreenCaptureTest, EscapeLeavesTheEditorAsItWasAndAClickTakesThePieceOfScreen) {
    ASSERT_NE(open_editor(), 0);
    click_cell(IDC_TOOLBAR_ARRAY, 0);
    const Pixels before = image_of(IDC_EDITOR);
    // The frame's corner; the piece is the 16 x 15 pixels inside the frame.
    const POINT corner{950, 400};
    const int frame = GetSystemMetrics(SM_CXFRAME);
    // The mouse holds the lower right corner of the frame, so the piece lies up and left of it,
    // inside the border. With a border of 4 pixels it would start at 950 - 4 - 16 = 930 and 400 -
    // 4 - 15 = 381.
    const POINT piece{corner.x - frame - 16, corner.y - frame - 15};
    // Something to capture: a pattern drawn on the desktop.
    const HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    // The diagonal stripes repeat after three pixels, so a capture that is off by one column or
    // one row gives a different picture.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x) SetPixel(screen, piece.x + x, piece.y + y, (x + y) % 3 == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    DeleteDC(screen);
    // The pattern is read back from the screen before the frame exists, and so is a larger area of
    // 44 x 44 round the corner. The second one later shows whether the frame was drawn and whether
    // it was removed without a trace.
    const Pixels pattern = screen_area(piece.x, piece.y, 16, 15);
    const Pixels around = screen_area(corner.x - 40, corner.y - 40, 44, 44);

    // The mouse starts away from the corner, so that the move made during the capture is a real
    // one.
    move_mouse(POINT{900, 300});
    PostMessage(dialog, WM_COMMAND, IDC_CAPTURE_TOOLBAR, 0);
    pump();
    EXPECT_EQ(status(dialog), "Left button captures, ESC Cancels");
    move_mouse(corner);
    EXPECT_EQ(image_of(IDC_PREVIEW), pattern) << "the preview shows the piece inside the frame";
    EXPECT_NE(screen_area(corner.x - 40, corner.y - 40, 44, 44), around) << "the frame is drawn";
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_EQ(image_of(IDC_EDITOR), before) << "Escape leaves the editor's image";
    // While the capture runs the preview shows the piece of screen; afterwards it has to show the
    // editor's image again.
    EXPECT_EQ(image_of(IDC_PREVIEW), before) << "and gives it back to the preview";
    EXPECT_EQ(screen_area(corner.x - 40, corner.y - 40, 44, 44), around) << "the frame is gone";
    EXPECT_TRUE(IsWindow(dialog)) << "Escape ended the capture, not the dialog";

    PostMessage(dialog, WM_COMMAND, IDC_CAPTURE_TOOLBAR, 0);
    pump();
    move_mouse(corner);
    // The press and the release are queued together, so the pump also handles the release after
    // the capture has taken the picture.
    plat::user::post_mouse_button(plat::user::MouseButton::Left, true, corner);
    plat::user::post_mouse_button(plat::user::MouseButton::Left, false, corner);
    pump();
    EXPECT_EQ(image_of(IDC_EDITOR), pattern) << "the click gives the piece to the editor";
    EXPECT_EQ(screen_area(corner.x - 40, corner.y - 40, 44, 44), around);
    // No window may keep the mouse once the capture is over, or later clicks would go to it.
    EXPECT_EQ(GetCapture(), 0);
}

}  // namespace
}  // namespace pixbar6::testing
