// The button array: its layout and scroll bar, selection and hit tests,
// the images through appends, insertions, deletions, strips, the clipboard
// and button files, and drags between two arrays.
#include <gtest/gtest.h>

#include "bitmap_tools.h"
#include "button_array.h"
#include "control_fixture.h"
#include "platform/input.h"
#include "platform/window_system.h"
#include "testing/ui.h"

namespace pixbar6::testing {
namespace {

namespace ui = velm::testing::ui;
using plat::user::MouseButton;

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;
// The four extra pixels are two on each side of the image: the cell's edge and a pixel of face. A
// cell is therefore 20 by 19.
constexpr int kCellWidth = kButtonWidth + 4;
constexpr int kCellHeight = kButtonHeight + 4;

class ButtonArrayTest : public ControlTest {
protected:
    // An array at `area` with buttons whose colours are the letters of `images`.
    HWND make_array(RECT area, const std::string& images, int id = 101) {
        const HWND array = create(kArrayClass, area, id);
        fill(array, images);
        return array;
    }
    // Sets the sizes and the count first, then draws one strip across all the buttons. "RBY"
    // becomes 15 equal rows of 48 pixels, 16 for each letter. No images means a count of 0 and no
    // strip, which would have no width. The strip remains the test's own and is deleted after the
    // drawing.
    void fill(HWND array, const std::string& images) {
        ArraySizes sizes{kButtonHeight, kButtonWidth, static_cast<WORD>(images.size())};
        send_command(array, kArraySetSizes, reinterpret_cast<LPARAM>(&sizes));
        if (images.empty()) return;
        const HBITMAP strip = bitmap_from_rows(std::vector<std::string>(
            kButtonHeight, [&] {
                std::string row;
                for (char c : images) row += std::string(kButtonWidth, c);
                return row;
            }()));
        send_command(array, kArrayDrawStrip, strip);
        DeleteObject(strip);
        pump();
    }
    // The colour letter of every image, from its middle.
    std::string images_of(HWND array) {
        const int count = static_cast<int>(send_command(array, kArrayCount));
        if (count == 0) return "";
        // The strip starts black and is as wide as all the buttons together, so the array can copy
        // its images into it side by side.
        const HBITMAP strip = solid_bitmap(count * kButtonWidth, kButtonHeight, RGB(0, 0, 0));
        send_command(array, kArrayCopyStrip, strip);
        const std::string middle = rows_of(strip)[kButtonHeight / 2];
        DeleteObject(strip);
        std::string letters;
        // One pixel stands for the whole image: button 1 is read at column 1 * 16 + 8 = 24 of row
        // 7. This suits images of a single colour; damage near an image's edge would go unnoticed.
        for (int i = 0; i < count; ++i) letters += middle[static_cast<std::size_t>(i * kButtonWidth + kButtonWidth / 2)];
        return letters;
    }
    // A point 8 pixels inside the cell, so column 1, row 1 gives (28, 27). Rows count from the top
    // of the window, not from the first button, which matters once the array is scrolled.
    static POINT cell_point(int column, int row) { return POINT{column * kCellWidth + 8, row * kCellHeight + 8}; }
    int selected(HWND array) { return static_cast<int>(send_command(array, kArraySelected)); }
    int modified(HWND array) { return static_cast<int>(send_command(array, kArrayModified)); }
    HWND scroll_bar_of(HWND array) { return GetWindow(array, GW_CHILD); }

    // A right-button drag from a point of one window to a point of another.
    void right_drag(HWND from, POINT start, HWND to, POINT end, bool control = false) {
        // Each step is pumped before the next is posted, so the array has handled the press before
        // the pointer leaves for the other window.
        plat::user::post_mouse_move(screen_point(from, start));
        plat::user::post_mouse_button(MouseButton::Right, true, screen_point(from, start));
        pump();
        // Control goes down only after the drag has begun and comes up after the drop has been
        // handled, so the array finds it held at the moment of the drop.
        if (control) ui::key_down(VK_CONTROL);
        plat::user::post_mouse_move(screen_point(to, end));
        pump();
        // Read while the button is still down, since the cursor of the drag is gone once the
        // release is handled.
        cursor_during_drag = GetCursor();
        plat::user::post_mouse_button(MouseButton::Right, false, screen_point(to, end));
        pump();
        if (control) ui::key_up(VK_CONTROL);
        pump();
    }
    HCURSOR cursor_during_drag = 0;
};

TEST_F(ButtonArrayTest, LayoutFitsTheCellsAndAddsAScrollBarWhenTheyDoNotFit) {
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    struct Case {
        int width, height, count;
        int columns, scroll_maximum;
        bool scroll_bar;
    };
    // Cells are 20 by 19, so 100 by 40 shows 5 columns and 2 rows, enough for 10 buttons. An
    // eleventh needs the bar, which costs a column: 11 buttons in 4 columns make 3 rows, of which
    // 2 are seen, so the maximum is 1. Twenty make 5 rows and a maximum of 3. In the smallest
    // window 3 buttons make 3 rows with one seen, giving 2.
    const Case cases[] = {
        {100, 40, 10, 5, 0, false},
        {100, 40, 11, (100 - bar) / kCellWidth, 1, true},
        {100, 40, 20, (100 - bar) / kCellWidth, 3, true},
        {10, 10, 3, 1, 2, true},  // never fewer than one column and one row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << ", " << c.count << " buttons");
        const HWND array = make_array(RECT{10, 10, 10 + c.width, 10 + c.height}, std::string(static_cast<std::size_t>(c.count), 'R'));
        EXPECT_EQ(send_command(array, kArrayColumns), c.columns);
        const HWND scroll_bar = scroll_bar_of(array);
        EXPECT_EQ(scroll_bar != 0, c.scroll_bar);
        if (scroll_bar != 0) {
            int low = -1, high = -1;
            GetScrollRange(scroll_bar, SB_CTL, &low, &high);
            EXPECT_EQ(low, 0);
            EXPECT_EQ(high, c.scroll_maximum);
            RECT r;
            GetWindowRect(scroll_bar, &r);
            // GetWindowRect answers in screen coordinates, so the corner is converted before it is
            // compared with a place among the cells.
            POINT corner{r.left, r.top};
            ScreenToClient(array, &corner);
            EXPECT_EQ(corner.x, c.columns * kCellWidth) << "the bar sits right of the cells";
            EXPECT_EQ(r.right - r.left, bar);
        }
        DestroyWindow(array);
    }
}

TEST_F(ButtonArrayTest, ScrollCodesMoveTheTopRowWithinItsRange) {
    const HWND array = make_array(RECT{10, 10, 110, 50}, std::string(20, 'B'));  // scroll maximum 3
    struct Step {
        WPARAM code;
        int position;
        int top_row;
    };
    // The steps build on one another: each starts from the row the previous one left. A line up at
    // row 0 and a line down at row 3 stay where they are. The thumb's position is followed when it
    // is released, while tracking to 3 leaves the top row at 1.
    const Step steps[] = {
        {SB_LINEUP, 0, 0},    {SB_PAGEDOWN, 0, 1},  // a quarter of 3 is less than a row: one row
        {SB_LINEDOWN, 0, 2},  {SB_LINEDOWN, 0, 3}, {SB_LINEDOWN, 0, 3}, {SB_TOP, 0, 0},
        {SB_BOTTOM, 0, 3},    {SB_PAGEUP, 0, 2},   {SB_THUMBPOSITION, 1, 1}, {SB_THUMBTRACK, 3, 1},
    };
    for (const Step& s : steps) {
        // The position travels in the low word and the scroll bar's handle in the high word, as
        // 16-bit Windows packs this message.
        SendMessage(array, WM_VSCROLL, s.code, MAKELPARAM(static_cast<WORD>(s.position), scroll_bar_of(array)));
        EXPECT_EQ(send_command(array, kArrayTopRow), s.top_row) << "code " << s.code;
        EXPECT_EQ(GetScrollPos(scroll_bar_of(array), SB_CTL), s.top_row) << "code " << s.code;
    }
    // With a cell selected the parent hears before and after, to hide its insert mark.
    send_command(array, kArraySelect, 5);
    forget_notices();
    send_command(array, kArrayScrollTo, 2);
    const std::vector<Notice> scrolling = notices_with(kArrayScrolling);
    ASSERT_EQ(scrolling.size(), 2u);
    EXPECT_EQ(scrolling[0].value, 0u);
    EXPECT_EQ(scrolling[1].value, 1u);
    // Twenty buttons are numbered 0 to 19, so 20 is accepted as a selection but names no button,
    // and scrolling then sends no notices.
    send_command(array, kArraySelect, 20);  // the place after the last cell
    forget_notices();
    send_command(array, kArrayScrollTo, 0);
    EXPECT_TRUE(notices_with(kArrayScrolling).empty());
}

TEST_F(ButtonArrayTest, CellsAreRaisedAndTheSelectedOneFramedInBlack) {
    const HWND array = make_array(RECT{10, 10, 110, 50}, "RBY");
    send_command(array, kArraySelect, 1);
    pump();
    const std::uint32_t white = 0xFFFFFF, shadow = 0x808080, black = 0, grey = 0xC0C0C0;
    // Cell 0 covers x from 0 to 19 and y from 0 to 18. Light edges on the left and top with dark
    // ones on the right and bottom make it look raised; the samples at 5 keep clear of the
    // corners, where two edges meet.
    EXPECT_EQ(pixel_of(array, 0, 5), white) << "left edge";
    EXPECT_EQ(pixel_of(array, 5, 0), white) << "top edge";
    EXPECT_EQ(pixel_of(array, kCellWidth - 1, 5), shadow) << "right edge";
    EXPECT_EQ(pixel_of(array, 5, kCellHeight - 1), shadow) << "bottom edge";
    EXPECT_EQ(pixel_of(array, 1, 1), grey) << "a pixel of face round the image";
    EXPECT_EQ(pixel_of(array, 2, 2), 0xFF0000u) << "the image, two pixels in";
    EXPECT_EQ(pixel_of(array, kCellWidth - 3, kCellHeight - 3), 0xFF0000u);
    // One point on each side of cell 1, which spans x from 20 to 39: left, right, top and bottom.
    // The selection frame takes the place of the raised edges.
    for (POINT p : {POINT{kCellWidth, 5}, POINT{2 * kCellWidth - 1, 5}, POINT{kCellWidth + 5, 0}, POINT{kCellWidth + 5, kCellHeight - 1}})
        EXPECT_EQ(pixel_of(array, p.x, p.y), black) << p.x << ", " << p.y;
    EXPECT_EQ(pixel_of(array, 3 * kCellWidth + 5, 5), grey) << "no cell after the last";
}

TEST_F(ButtonArrayTest, ClicksSelectTheCellUnderThemAndBelowTheLastTheLastOne) {
    const HWND array = make_array(RECT{10, 10, 110, 50}, "RBYEKWD");  // 5 columns, 2 rows
    struct Click {
        POINT at;
        int selected;
    };
    // Seven buttons in five columns leave 5 and 6 in the second row. The point in column 4 of that
    // row would be index 9, which is brought back to the last button, 6.
    const Click clicks[] = {
        {cell_point(2, 0), 2},
        {cell_point(1, 1), 6},
        {cell_point(4, 1), 6},         // below the last button
        {POINT{99, 5}, 4},             // right of the last column, in the first row
        {cell_point(0, 1), 5},
    };
    for (const Click& c : clicks) {
        forget_notices();
        ui::click(array, c.at);
        pump();
        EXPECT_EQ(selected(array), c.selected) << c.at.x << ", " << c.at.y;
        // The hit test is asked for the same point, so that it and the click cannot come to
        // different cells.
        EXPECT_EQ(send_command(array, kArrayHitTest, MAKELPARAM(c.at.x, c.at.y)), c.selected);
    }
    EXPECT_FALSE(notices_with(kArraySelectionChanged).empty());
    // The notice carries the index of the newly selected button; the last click in the table chose
    // 5.
    EXPECT_EQ(notices_with(kArraySelectionChanged).back().value, 5u);
    forget_notices();
    ui::double_click(array, cell_point(3, 0));
    pump();
    ASSERT_EQ(notices_with(kArrayDoubleClicked).size(), 1u);
    EXPECT_EQ(notices_with(kArrayDoubleClicked)[0].value, 3u);
}

TEST_F(ButtonArrayTest, AppendInsertAndDeleteMoveTheImages) {
    struct Case {
        const char* what;
        std::string images;
        int selected;
        WORD command;
        std::string after;
        int selected_after;
    };
    // An append selects the new button. An insert puts it in front of the selected one and keeps
    // the index, which then names the new button. A deletion keeps the index too, so after the
    // last of four is deleted the selection is 3, the place after the remaining three. The only
    // button cannot be deleted.
    const Case cases[] = {
        {"append", "RBY", 0, kArrayAppend, "RBYW", 3},
        {"insert in the middle", "RBY", 1, kArrayInsert, "RWBY", 1},
        {"insert at the last cell", "RBY", 2, kArrayInsert, "RBWY", 2},
        {"insert at the place after the last cell", "RBY", 3, kArrayInsert, "RBYW", 3},
        {"delete in the middle", "RBYE", 1, kArrayDelete, "RYE", 1},
        {"delete the last", "RBYE", 3, kArrayDelete, "RBY", 3},
        {"delete the only button", "R", 0, kArrayDelete, "R", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND array = make_array(RECT{10, 10, 110, 50}, c.images);
        send_command(array, kArraySelect, c.selected);
        // Derived from the images, so the case where the deletion is refused also checks that a
        // command without effect leaves the modified flag at 0.
        const bool changes = c.after != c.images;
        send_command(array, c.command, RGB(255, 255, 255));
        pump();
        EXPECT_EQ(images_of(array), c.after);
        EXPECT_EQ(selected(array), c.selected_after);
        EXPECT_EQ(modified(array), changes ? 1 : 0);
        DestroyWindow(array);
    }
}

TEST_F(ButtonArrayTest, AnAppendThatStartsARowScrollsToIt) {
    // Sixteen buttons fill 4 rows exactly, which gives a scroll maximum of 2. The seventeenth
    // opens a fifth row and raises it to 3, and the array must move there by itself for the new
    // button to be seen.
    const HWND array = make_array(RECT{10, 10, 110, 50}, std::string(16, 'R'));  // 4 columns with the bar, 2 rows seen
    EXPECT_EQ(send_command(array, kArrayColumns), 4);
    send_command(array, kArrayAppend, RGB(0, 0, 255));
    pump();
    EXPECT_EQ(send_command(array, kArrayCount), 17);
    int low = 0, high = 0;
    GetScrollRange(scroll_bar_of(array), SB_CTL, &low, &high);
    EXPECT_EQ(high, 3);
    EXPECT_EQ(send_command(array, kArrayTopRow), 3) << "the new button is alone in its row";
    EXPECT_EQ(selected(array), 16);
    EXPECT_NE(send_command(array, kArraySelectedPosition), -1) << "and can be seen";
    // Back at the top only rows 0 and 1 show, so the selected button in row 4 has no position in
    // the window and the answer is -1.
    send_command(array, kArrayScrollTo, 0);
    EXPECT_EQ(send_command(array, kArraySelectedPosition), -1);
}

TEST_F(ButtonArrayTest, TheModifiedFlagFollowsEveryChangeAndIsClearedByLoads) {
    const HWND array = make_array(RECT{10, 10, 110, 50}, "RBY");
    EXPECT_EQ(modified(array), 0);
    const HBITMAP image = solid_bitmap(kButtonWidth, kButtonHeight, RGB(0, 255, 0));
    // The new image replaces the selected button alone, so the middle letter changes and its
    // neighbours stay.
    send_command(array, kArraySelect, 1);
    send_command(array, kArrayPutImage, image);
    EXPECT_EQ(modified(array), 1);
    EXPECT_EQ(images_of(array), "REY");
    EXPECT_EQ(send_command(array, kArrayToClipboard), 1);
    const HWND other = make_array(RECT{10, 100, 110, 140}, "KKK");
    // The flag is set by hand first; otherwise a 0 after the clipboard's images are taken would
    // prove nothing. The same is done before the file is read.
    send_command(other, kArraySetModified, 1);
    EXPECT_EQ(send_command(other, kArrayFromClipboard), 1);
    EXPECT_EQ(images_of(other), "REY");
    EXPECT_EQ(modified(other), 0) << "taking the clipboard's images";
    ASSERT_EQ(send_command(array, kArrayWriteFile, reinterpret_cast<LPARAM>("C:\\THREE.TBS")), 1);
    EXPECT_EQ(modified(array), 0) << "written";
    // This array is given no sizes, so the button width and height checked below can only have
    // come from the file.
    const HWND read = create(kArrayClass, RECT{10, 200, 110, 240});
    send_command(read, kArraySetModified, 1);
    EXPECT_EQ(send_command(read, kArrayReadFile, reinterpret_cast<LPARAM>("C:\\THREE.TBS")), 1);
    EXPECT_EQ(images_of(read), "REY");
    EXPECT_EQ(send_command(read, kArrayButtonWidth), kButtonWidth);
    EXPECT_EQ(send_command(read, kArrayButtonHeight), kButtonHeight);
    EXPECT_EQ(selected(read), 0);
    EXPECT_EQ(modified(read), 0);
    EXPECT_EQ(send_command(read, kArrayReadFile, reinterpret_cast<LPARAM>("C:\\MISSING.TBS")), 0);
    EXPECT_EQ(images_of(read), "REY") << "a missing file changes nothing";
    DeleteObject(image);
}

TEST_F(ButtonArrayTest, ARightDragCopiesAnImageAndAddsWhereAdditionsAreAccepted) {
    const HWND toolbar = make_array(RECT{10, 10, 110, 50}, "RBY", 101);
    const HWND file = make_array(RECT{10, 100, 110, 140}, "KW", 103);
    // Only the file array accepts additions. The toolbar array is left at its default, and the
    // later drops show the difference between the two.
    send_command(file, kArraySetAcceptsAdditions, 1);
    const HCURSOR drop = LoadCursor(resources, "DROP"), copy = LoadCursor(resources, "COPY"), no = LoadCursor(resources, "NO");
    ASSERT_NE(drop, 0);

    forget_notices();
    right_drag(toolbar, cell_point(2, 0), file, cell_point(1, 0));
    EXPECT_EQ(images_of(file), "KY") << "the drop replaces the image";
    EXPECT_EQ(cursor_during_drag, drop);
    EXPECT_EQ(modified(file), 1);
    std::vector<DWORD> statuses;
    // Collects the values of the drag notices in order of arrival. The checks ask that dragging
    // and replacing both occur and that idle comes last, without fixing how often each is sent.
    for (const Notice& n : notices_with(kArrayDragStatus)) statuses.push_back(n.value);
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), static_cast<DWORD>(kDragging)), statuses.end());
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), static_cast<DWORD>(kDragReplaces)), statuses.end());
    EXPECT_EQ(statuses.back(), kDragIdle);

    // The drop lands on button 0, yet with Control held that button keeps its image and the
    // dragged one goes to the end.
    right_drag(toolbar, cell_point(0, 0), file, cell_point(0, 0), /*control=*/true);
    EXPECT_EQ(images_of(file), "KYR") << "Control adds a button holding the image";
    EXPECT_EQ(cursor_during_drag, copy);

    // The file array holds 3 buttons here, so column 4 of row 1 lies past them all. Without
    // Control this still adds a button, which becomes the selected one at index 3.
    right_drag(toolbar, cell_point(1, 0), file, cell_point(4, 1));
    EXPECT_EQ(images_of(file), "KYRB") << "a drop after the last button adds one";
    EXPECT_EQ(selected(file), 3);

    right_drag(file, cell_point(0, 0), toolbar, cell_point(4, 1));
    EXPECT_EQ(images_of(toolbar), "RBY") << "the toolbar array never gains a button from a drop";
    EXPECT_EQ(cursor_during_drag, no);
    // Control does not turn the drop into an addition where none are accepted: button 0 takes the
    // K and the count stays at 3.
    right_drag(file, cell_point(0, 0), toolbar, cell_point(0, 0), /*control=*/true);
    EXPECT_EQ(images_of(toolbar), "KBY") << "nor with Control; the drop replaces";
    right_drag(file, cell_point(0, 0), host, POINT{300, 300});
    EXPECT_EQ(cursor_during_drag, no) << "outside any array";
    EXPECT_EQ(images_of(toolbar), "KBY");
    EXPECT_EQ(images_of(file), "KYRB");
    // Whatever became of the drops, the mouse must not remain captured after the last release.
    EXPECT_EQ(GetCapture(), 0);
}

// A click in this place selects the last button, as the click test shows, but a drag needs a
// button really under the pointer. The target accepts additions, so a drag started by mistake
// would change its images.
TEST_F(ButtonArrayTest, ARightPressBelowTheLastButtonStartsNoDrag) {
    const HWND toolbar = make_array(RECT{10, 10, 110, 50}, "RBY");
    const HWND file = make_array(RECT{10, 100, 110, 140}, "KW");
    send_command(file, kArraySetAcceptsAdditions, 1);
    forget_notices();
    right_drag(toolbar, cell_point(4, 1), file, cell_point(0, 0));
    EXPECT_EQ(images_of(file), "KW");
    // Idle notices are allowed here; any other value would mean that a drag had begun.
    for (const Notice& n : notices_with(kArrayDragStatus)) EXPECT_EQ(n.value, kDragIdle);
    const HWND empty = create(kArrayClass, RECT{200, 10, 300, 50});
    right_drag(empty, POINT{5, 5}, file, cell_point(0, 0));
    EXPECT_EQ(images_of(file), "KW") << "an empty array has nothing to drag";
}

// A file that cannot be saved or read is reported in a message box of the
// array's own task; the buttons stay as they were.
TEST_F(ButtonArrayTest, FilesThatCannotBeSavedOrReadAreReportedAndNothingIsLost) {
    // The length 2 is given explicitly because the second byte is zero, and a string built from
    // the literal alone would end before it.
    write_file(drive_c("JUNK.TBS"), std::string("\x03\x00", 2) + "BMjunk that is no bitmap at all");
    struct Case {
        WORD command;
        const char* path;
        const char* named;
    };
    const Case cases[] = {
        {kArrayWriteFile, "C:\\NO\\SUCH\\SAVED.TBS", "C:\\NO\\SUCH\\SAVED.TBS"},
        {kArrayReadFile, "C:\\JUNK.TBS", "C:\\JUNK.TBS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The starting values differ from the expected ones, so a task that never got as far as
        // answering cannot pass. The task writes here through a reference, so it has to finish
        // before this goes out of scope at the end of the case.
        struct Outcome {
            LRESULT answer = -1;
            LRESULT modified = -1;
            LRESULT count = -1;
            bool done = false;
        } outcome;
        const HINSTANCE instance = resources;
        // The array lives in a task of its own because the message box holds up the command that
        // opened it. The test's task stays free to find the box and press the key.
        system().scheduler().spawn("ARRAYS", 0, 0, [&outcome, &c, instance] {
            const HWND array = CreateWindow(kArrayClass, "", WS_POPUP | WS_VISIBLE, 300, 300, 100, 40, 0, 0, instance, nullptr);
            ArraySizes sizes{kButtonHeight, kButtonWidth, 0};
            // Starting from no buttons and appending two leaves the array modified before the
            // command runs, so the checks can tell a kept flag from one cleared in spite of the
            // failure.
            send_command(array, kArraySetSizes, reinterpret_cast<LPARAM>(&sizes));
            send_command(array, kArrayAppend, RGB(255, 0, 0));
            send_command(array, kArrayAppend, RGB(0, 0, 255));
            outcome.answer = send_command(array, c.command, reinterpret_cast<LPARAM>(c.path));
            outcome.modified = send_command(array, kArrayModified);
            outcome.count = send_command(array, kArrayCount);
            DestroyWindow(array);
            outcome.done = true;
        });
        // Several rounds give the other task enough turns to create its array and reach the box;
        // the same is done after the key press so that it can finish.
        for (int i = 0; i < 8; ++i) pump();
        const HWND box = ui::find_by_caption("PixBar 6");
        ASSERT_NE(box, 0) << "the failure is told";
        EXPECT_NE(plat::user::message_box_text(box).find(c.named), std::string::npos) << plat::user::message_box_text(box);
        EXPECT_FALSE(outcome.done) << "the box waits for the user";
        ui::press(VK_RETURN);
        for (int i = 0; i < 8; ++i) pump();
        EXPECT_TRUE(outcome.done);
        EXPECT_EQ(outcome.answer, 0);
        EXPECT_EQ(outcome.modified, 1) << "the buttons still count as not saved";
        EXPECT_EQ(outcome.count, 2) << "and are all there";
    }
}

}  // namespace
}  // namespace pixbar6::testing
