// The toolbars as the user meets them: buttons pressed, greyed and latched,
// the status line while a button is held, the font and size boxes, large
// buttons, and pictures that read at every screen depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/input.h"
#include "testing/ui.h"
#include "toolbar_fixture.h"
#include "view/toolbar_layout.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;
using plat::user::MouseButton;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kShadow = 0x808080;
// The control id of the status line in the main window.
constexpr int kStatusId = 2;
constexpr int kStyleBox = 1;  // positions on the Formatting toolbar
constexpr int kFontBox = 2;
constexpr int kSizeBox = 3;
constexpr int kBold = 5;

class ToolbarScreenTest : public ToolbarTest {
protected:
    POINT on_screen_point(const char* toolbar, POINT client) {
        ClientToScreen(toolbar_window(toolbar), &client);
        return client;
    }
    // The pixel just inside a button's frame at its top left: white while
    // it stands up, the shadow while it is down.
    std::uint32_t inner_corner(const char* toolbar, int position) {
        const RECT r = item_rect(toolbar, position);
        return toolbar_pixel(toolbar, POINT{r.left + 2, r.top + 1});
    }
    std::string status() { return ui::control_text(main_window, kStatusId); }
    // Returns the text with its paragraph marks, cut at 127 characters; an empty document reads as
    // "\r".
    std::string document_text() {
        char text[128] = "";
        GetWindowText(document_window, text, sizeof text);
        return text;
    }
    // The boxes' control ids follow their positions from 100 on: the size box, at position 3, is
    // 102.
    HWND box(int position) { return GetDlgItem(toolbar_window("Formatting"), 100 + position - 1); }
    std::string box_text(int position) { return ui::control_text(toolbar_window("Formatting"), 100 + position - 1); }
    // Works through the menu keys, so the keyboard focus must be where Alt+E reaches the program's
    // menu.
    void select_all() {
        ui::press('E', false, false, /*alt=*/true);
        ui::press('L');  // Edit > Select All
        pump();
    }
    void type_and_select_all(const std::string& text) {
        // The click gives the document the focus, without which the typed text would go elsewhere.
        ui::click(document_window, POINT{20, 20});
        ui::type(text);
        select_all();
    }
    // Types into a box's edit, over what it shows, and presses Enter.
    void type_into_box(int position, const std::string& text) {
        // 1001 is the id Windows gives the edit control inside a combo box.
        HWND edit = GetDlgItem(box(position), 1001);
        ui::click(edit, POINT{2, 2});
        // Home and then Shift+End select the old contents, so the typed text replaces them instead
        // of being added to them.
        ui::press(VK_HOME);
        ui::press(VK_END, /*shift=*/true);
        ui::type(text);
        ui::press(VK_RETURN);
        pump();
    }
};

// Goes through two presses of the same button. The first is let go over its neighbour and must run
// nothing; the second leaves the button, comes back and is let go over it, which must run the
// command. The typed "Kept" shows which happened, since a new document would empty the text.
TEST_F(ToolbarScreenTest, AButtonHeldDownLooksPressedTellsWhatItDoesAndRunsWhenLetGoOverIt) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Kept");
    pump();
    const POINT new_button = on_screen_point("Standard", button_centre("Standard", 1));
    // The centre of the neighbouring button serves as a point that is surely off the first one.
    const POINT elsewhere = on_screen_point("Standard", button_centre("Standard", 2));
    EXPECT_EQ(inner_corner("Standard", 1), kWhite);

    // Posted input waits in the queue until the pump, so the button can be looked at while it is
    // still held down.
    plat::user::post_mouse_button(MouseButton::Left, true, new_button);
    pump();
    EXPECT_EQ(inner_corner("Standard", 1), kShadow) << "pressed";
    EXPECT_EQ(status(), "Creates a new document");
    plat::user::post_mouse_move(elsewhere);
    pump();
    EXPECT_EQ(inner_corner("Standard", 1), kWhite) << "the mouse left it";
    plat::user::post_mouse_button(MouseButton::Left, false, elsewhere);
    pump();
    EXPECT_EQ(document_text(), "Kept\r") << "let go elsewhere, nothing runs";
    EXPECT_EQ(status(), "Ready");

    plat::user::post_mouse_button(MouseButton::Left, true, new_button);
    // Leaving and coming back are handled within one pump, so what is checked afterwards is the
    // state after the last move.
    plat::user::post_mouse_move(elsewhere);
    plat::user::post_mouse_move(new_button);
    pump();
    EXPECT_EQ(inner_corner("Standard", 1), kShadow) << "back over it";
    plat::user::post_mouse_button(MouseButton::Left, false, new_button);
    pump();
    EXPECT_EQ(inner_corner("Standard", 1), kWhite);
    EXPECT_EQ(document_text(), "\r") << "a new document";
}

TEST_F(ToolbarScreenTest, AButtonWhoseCommandCannotRunIsGreyAndDoesNothing) {
    const std::vector<std::string> standard = commands_of("Standard");
    // An index from 0 becomes a position from 1. The command has to be on the toolbar, because a
    // failed search would give a position past the last item.
    const int cut = static_cast<int>(std::find(standard.begin(), standard.end(), "EditCut") - standard.begin()) + 1;
    const int save = static_cast<int>(std::find(standard.begin(), standard.end(), "FileSave") - standard.begin()) + 1;
    // Tells an enabled picture from a greyed one: the enabled one has pure black pixels and the
    // greyed one has none.
    auto has_black = [](const Picture& picture) { return std::count(picture.begin(), picture.end(), 0u) > 0; };
    EXPECT_FALSE(has_black(on_screen("Standard", cut))) << "grey: the stand-in does not cut";
    EXPECT_TRUE(has_black(on_screen("Standard", save))) << "a document is open to save";
    ui::click(toolbar_window("Standard"), button_centre("Standard", cut));
    pump();
    EXPECT_EQ(status(), "Ready") << "a grey button is not pressed";
    EXPECT_EQ(inner_corner("Standard", cut), kWhite);

    // Closing the document takes away what FileSave works on, so the button that had black in it a
    // moment ago must now be grey.
    ui::press('F', false, false, /*alt=*/true);
    ui::press('C');  // File > Close: no document
    pump();
    EXPECT_FALSE(has_black(on_screen("Standard", save))) << "nothing to save";
}

// Checks the latched look apart from the pressed one: the white dots in the face show the latch,
// and the inner corner shows the frame. Bold is switched on, read back from a fresh selection and
// switched off again.
TEST_F(ToolbarScreenTest, TheBoldButtonSwitchesBoldAndStaysDownWhileTheSelectionIsBold) {
    type_and_select_all("Some words");
    const RECT bold = item_rect("Formatting", kBold);
    auto face_has_white_dots = [&] {
        int white = 0;
        // Looks at the first three pixels of the picture's top row, where the face shows through.
        // One white pixel among them is enough, so it does not matter at which of them the dots
        // fall.
        for (int x = bold.left + 3; x < bold.left + 6; ++x)
            white += toolbar_pixel("Formatting", POINT{x, bold.top + 3}) == kWhite;
        return white > 0;
    };
    EXPECT_FALSE(face_has_white_dots());
    ui::click(toolbar_window("Formatting"), button_centre("Formatting", kBold));
    pump();
    EXPECT_TRUE(face_has_white_dots()) << "latched";
    EXPECT_EQ(inner_corner("Formatting", kBold), kShadow);
    // Dropping the selection and making it again means the button has to take its state from the
    // text, not from the click just made.
    ui::click(document_window, POINT{300, 200});  // the insertion point after the text
    select_all();
    EXPECT_TRUE(face_has_white_dots()) << "the selection is bold";
    ui::click(toolbar_window("Formatting"), button_centre("Formatting", kBold));
    pump();
    EXPECT_FALSE(face_has_white_dots()) << "bold again off";
    EXPECT_EQ(inner_corner("Formatting", kBold), kWhite);
}

// Follows the font and size boxes through their ways of being changed: typing, choosing from the
// dropped list, and an entry that is refused. After each accepted change the text is selected
// again, so the boxes must show what the document holds.
TEST_F(ToolbarScreenTest, TheFontBoxListsTheFontsAndBothBoxesApplyWhatIsTypedOrChosen) {
    std::vector<std::string> fonts;
    // Command 32891 gives the number of fonts and 32890 the name of the n-th, from 1; the box must
    // list the same names in the same order.
    for (short n = 1, count = number(32891); n <= count; ++n) fonts.push_back(text(32890, {n}));
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(ui::combo_items(box(kFontBox)), fonts);
    EXPECT_EQ(box_text(kFontBox), "Times New Roman") << "the font at the insertion point";
    EXPECT_EQ(box_text(kSizeBox), "10");

    type_and_select_all("Some words");
    // The last font is applied here so that choosing the first one from the list further down is a
    // real change when there is more than one font.
    type_into_box(kFontBox, fonts.back());
    EXPECT_EQ(GetFocus(), document_window) << "typing goes back to the document";
    type_into_box(kSizeBox, "15.5");
    ui::click(document_window, POINT{300, 200});
    select_all();
    EXPECT_EQ(box_text(kFontBox), fonts.back());
    EXPECT_EQ(box_text(kSizeBox), "15.5");

    ui::click(GetDlgItem(box(kFontBox), 1001), POINT{2, 2});
    SendMessage(box(kFontBox), CB_SHOWDROPDOWN, TRUE, 0);
    pump();
    ASSERT_TRUE(SendMessage(box(kFontBox), CB_GETDROPPEDSTATE, 0, 0)) << "the list is dropped";
    HWND list = 0;
    // A combo box's drop-down list is a top-level window and not a child of the box, so it is
    // looked for among all such windows. Other combo boxes have lists of their own, hence the test
    // for a visible one.
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            char name[32] = "";
            GetClassName(window, name, sizeof name);
            if (std::string(name) == "ComboLBox" && IsWindowVisible(window)) *reinterpret_cast<HWND*>(found) = window;
            // TRUE keeps the enumeration going; the result travels through the LPARAM, since a
            // callback without captures cannot reach `list`.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&list));
    ASSERT_NE(list, 0);
    // The list may open scrolled to the current font, which is the last one. Scrolled to the top,
    // the point 3 pixels down lies on the first item.
    SendMessage(list, LB_SETTOPINDEX, 0, 0);
    pump();
    ui::click(list, POINT{5, 3});  // the first font of the list
    pump();
    ui::click(document_window, POINT{300, 200});
    select_all();
    EXPECT_EQ(box_text(kFontBox), fonts.front()) << "chosen from the list";

    // A refused size leaves the typed text in the box and reports on the status line; Escape then
    // brings back the 15.5 that the text still has.
    type_into_box(kSizeBox, "huge");
    EXPECT_EQ(status(), "\"huge\" is not a valid font size.");
    EXPECT_EQ(box_text(kSizeBox), "huge") << "left to be put right";
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_EQ(box_text(kSizeBox), "15.5") << "the size stays";
}

// Uses two paragraphs so that a style applied to one can be told from the other's. Command 32802
// answers with the style at the insertion point, which lets the box be checked against the
// document.
TEST_F(ToolbarScreenTest, TheStyleBoxShowsTheStyleAtTheInsertionPointAndAppliesOneTypedOrChosen) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Heading\rBody");
    pump();
    EXPECT_EQ(box_text(kStyleBox), "Normal");
    // Typing left the insertion point in "Body"; Ctrl+Home moves it to the first paragraph before
    // the style is applied.
    ui::press(VK_HOME, false, /*control=*/true);
    pump();
    type_into_box(kStyleBox, "heading 2");
    EXPECT_EQ(GetFocus(), document_window);
    EXPECT_EQ(text(32802, {}), "Heading 2") << "the first paragraph's style, named without regard to case";
    EXPECT_EQ(box_text(kStyleBox), "Heading 2");
    ui::press(VK_END, false, /*control=*/true);
    pump();
    EXPECT_EQ(box_text(kStyleBox), "Normal") << "the box follows the insertion point";
    const std::vector<std::string> listed = ui::combo_items(box(kStyleBox));
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Heading 1"), listed.end());
    // Selecting by message does not notify the toolbar as a user's choice would, so the
    // notification is sent by hand on the next line. The -1 starts the search at the top of the
    // list.
    SendMessage(box(kStyleBox), CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Heading 1"));
    // The id goes in the first parameter; the second packs the box's handle in its low word and
    // the notification code in its high word.
    SendMessage(toolbar_window("Formatting"), WM_COMMAND, static_cast<WPARAM>(100 + kStyleBox - 1),
                MAKELPARAM(box(kStyleBox), CBN_SELENDOK));
    pump();
    EXPECT_EQ(text(32802, {}), "Heading 1") << "chosen from the list";
    advance(GetDoubleClickTime() + 1);  // the next click on the box is no double click
    type_into_box(kStyleBox, "No Such Style");
    EXPECT_EQ(status(), "\"No Such Style\" is not a valid style.");
    EXPECT_EQ(text(32802, {}), "Heading 1") << "an unknown name changes nothing";
}

// Gives buttons something other than a built-in command: category 3 names a font and category 5 a
// style.
TEST_F(ToolbarScreenTest, AButtonOfAFontOrAStyleAppliesIt) {
    const std::string font = text(32890, {1});
    ASSERT_EQ(call(33141, {"Standard", 1, 3, font.c_str(), 1}), 0);
    // Inserted at position 2, so the font button stays at position 1 and both can be clicked by
    // number.
    ASSERT_EQ(call(33141, {"Standard", 2, 5, "Heading 1", 1}), 0);
    type_and_select_all("Some words");
    ui::click(toolbar_window("Standard"), button_centre("Standard", 1));
    ui::click(toolbar_window("Standard"), button_centre("Standard", 2));
    pump();
    select_all();
    // The style was applied after the font, and the font must still show: the style does not
    // override the font given directly to the text.
    EXPECT_EQ(box_text(kFontBox), font);
    EXPECT_EQ(text(32802, {}), "Heading 1") << "the style of the paragraph";
}

TEST_F(ToolbarScreenTest, AButtonOfAnAutoTextEntryInsertsItsText) {
    // Category 4 names an AutoText entry, which has to exist when the button is inserted; the same
    // call succeeds once the dialog has added it.
    EXPECT_NE(call(33141, {"Standard", 1, 4, "sig", 1}), 0) << "no such entry yet";
    type_and_select_all("Yours faithfully");
    ui::press('E', false, false, /*alt=*/true);
    ui::press('X');  // Edit > AutoText...
    pump();
    HWND dialog = ui::find_by_caption("AutoText");
    ASSERT_NE(dialog, 0);
    // The entry takes its text from the selection made above, so only its name is typed into the
    // dialog.
    SetDlgItemText(dialog, 1701, "sig");
    ui::click(ui::find_control(dialog, 1704), POINT{5, 5});  // Add
    pump();
    ASSERT_EQ(ui::find_by_caption("AutoText"), 0);
    ASSERT_EQ(call(33141, {"Standard", 1, 4, "sig", 1}), 0);
    pump();
    ui::click(document_window, POINT{300, 200});
    // Moving to the end drops the selection; otherwise the typed " - " would replace the text.
    ui::press(VK_END, false, /*control=*/true);
    ui::type(" - ");
    ui::click(toolbar_window("Standard"), button_centre("Standard", 1));
    pump();
    // The text stands there twice but with one paragraph mark: the entry brings none of its own.
    EXPECT_EQ(document_text(), "Yours faithfully - Yours faithfully\r");
}

TEST_F(ToolbarScreenTest, LargeButtonsAreChosenInTheToolbarsDialog) {
    const std::vector<std::string> standard = commands_of("Standard");
    const int view = static_cast<int>(std::find(standard.begin(), standard.end(), "ViewToolbars") - standard.begin()) + 1;
    RECT small;
    // Measured before the change, since the check compares heights and not fixed numbers.
    GetClientRect(toolbar_window("Standard"), &small);
    // `button_centre` reckons with small buttons, so this click has to come before the switch to
    // large ones.
    ui::click(toolbar_window("Standard"), button_centre("Standard", view));
    pump();
    HWND dialog = ui::find_by_caption("Toolbars");
    ASSERT_NE(dialog, 0);
    ui::press('L', false, false, /*alt=*/true);  // Large Buttons
    ui::press(VK_RETURN);
    pump();
    RECT large;
    GetClientRect(toolbar_window("Standard"), &large);
    // The bar grows by just as much as the pictures do: from 15 to 23 pixels, so 8.
    EXPECT_EQ(large.bottom - small.bottom, winword::kLargeButtonImage.height - winword::kSmallButtonImage.height);
    ASSERT_EQ(call(33170, {"Standard", 1}), 0);
    int width = 0, height = 0;
    const Picture copied = clipboard_picture(&width, &height);
    EXPECT_EQ(width, 24);
    EXPECT_EQ(height, 23);
    // The large size is passed on so that the layout and the number of pixels read match the
    // buttons now shown.
    EXPECT_EQ(copied, on_screen("Standard", 1, winword::kLargeButtonImage));
}

TEST_F(ToolbarScreenTest, TheToolbarsDialogShowsAndHidesToolbars) {
    ASSERT_EQ(toolbar_window("Editing"), 0);
    ui::press('V', false, false, /*alt=*/true);
    ui::press('T');  // View > Toolbars...
    pump();
    HWND dialog = ui::find_by_caption("Toolbars");
    ASSERT_NE(dialog, 0);
    HWND list = GetDlgItem(dialog, 401);
    // The list holds as many toolbars as command 33173 counts, hidden ones included.
    EXPECT_EQ(ui::list_items(list).size(), static_cast<std::size_t>(number(33173)));
    RECT item;
    SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));  // Standard, ticked
    // Five pixels in from the left is on the tick box; the height is halfway down the item.
    ui::click(list, POINT{item.left + 5, (item.top + item.bottom) / 2});
    SendMessage(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));  // Editing, not ticked
    ui::click(list, POINT{item.left + 5, (item.top + item.bottom) / 2});
    ui::press(VK_RETURN);
    pump();
    EXPECT_EQ(toolbar_window("Standard"), 0);
    EXPECT_NE(toolbar_window("Editing"), 0);
    // Formatting was not touched in the list, so it must come through the change as it was.
    EXPECT_NE(toolbar_window("Formatting"), 0);
}

// The pictures read at every depth: on each shown button the picture
// stands out from the face, also when its command cannot run.
class ToolbarDepthTest : public ToolbarTest, public ::testing::WithParamInterface<int> {
protected:
    // Starts the program's screen at the depth under test, in bits per pixel.
    plat::gdi::ScreenMode screen_mode() const override { return {640, 480, GetParam()}; }
};

TEST_P(ToolbarDepthTest, EveryButtonShowsAPictureThatStandsOutFromItsFace) {
    for (const char* toolbar : {"Standard", "Formatting"}) {
        const std::vector<std::string> commands = commands_of(toolbar);
        for (int position = 1; position <= static_cast<int>(commands.size()); ++position) {
            const std::string& command = commands[static_cast<std::size_t>(position - 1)];
            // Spaces have no picture, and boxes are drawn as combo boxes, so neither is measured.
            if (command.empty() || winword::box_kind(command)) continue;
            const Picture picture = on_screen(toolbar, position);
            // The top left pixel of the picture is taken as the face colour, and each pixel that
            // differs from it counts as ink. At least 8 of the 240 pixels in a 16 by 15 picture
            // must differ.
            const std::uint32_t face = picture.front();
            const auto ink = std::count_if(picture.begin(), picture.end(), [&](std::uint32_t p) { return p != face; });
            EXPECT_GE(ink, 8) << command << " at " << GetParam() << " bits";
        }
    }
}

// Runs the test from black and white up to 24 bits and names each run after its depth, such as
// "4Bits".
INSTANTIATE_TEST_SUITE_P(Depths, ToolbarDepthTest, ::testing::Values(1, 4, 8, 24),
                         [](const auto& info) { return std::to_string(info.param) + "Bits"; });

}  // namespace
}  // namespace winword_tests
