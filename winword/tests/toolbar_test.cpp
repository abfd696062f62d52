// The program's toolbars as the add-ins reach them through the command
// entry point, and as the user sees them on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_call.h"
#include "testing/ui.h"
#include "view/toolbar_layout.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

using Picture = std::vector<std::uint32_t>;  // 0x00RRGGBB, rows from the top

constexpr int kPictureInset = 3;  // of a button's picture within the button
constexpr std::uint32_t kRed = 0xFF0000;

std::uint32_t rgb_of(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

class ToolbarTest : public WordProgramTest {
protected:
    WORD call(WORD command, std::initializer_list<Argument> arguments) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        add_arguments(buffer, arguments);
        return dispatch(buffer, command, false);
    }
    short number(WORD command, std::initializer_list<Argument> arguments = {}) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        add_arguments(buffer, arguments);
        EXPECT_EQ(dispatch(buffer, command), 0) << command;
        return buffer.result.value.short_value;
    }
    std::string text(WORD command, std::initializer_list<Argument> arguments) {
        char answer[256] = "";
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeString, answer, sizeof answer);
        add_arguments(buffer, arguments);
        EXPECT_EQ(dispatch(buffer, command), 0) << command;
        return answer;
    }
    std::vector<std::string> commands_of(const char* toolbar) {
        std::vector<std::string> commands;
        const short positions = number(33241, {toolbar});
        for (short p = 1; p <= positions; ++p) commands.push_back(text(33242, {toolbar, p, 0}));
        return commands;
    }

    HWND toolbar_window(const std::string& name) {
        HWND found = 0;
        for (HWND child = GetWindow(main_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char text[64] = "", cls[32] = "";
            GetClassName(child, cls, sizeof cls);
            GetWindowText(child, text, sizeof text);
            if (std::string(cls) == "OpusToolbar" && name == text) found = child;
        }
        return found;
    }
    // The picture a button shows on the screen, at the small size.
    Picture on_screen(const char* toolbar, int position, winword::ImageSize size = winword::kSmallButtonImage) {
        HWND window = toolbar_window(toolbar);
        EXPECT_NE(window, 0) << toolbar << " is shown";
        winword::Toolbar shape{toolbar, {}, true};
        for (const std::string& command : commands_of(toolbar))
            shape.items.push_back(command.empty() ? winword::ToolbarItem::space()
                                                  : winword::ToolbarItem::of(winword::ButtonCategory::BuiltIn, command));
        const RECT button = winword::item_rects(shape, size)[static_cast<std::size_t>(position - 1)];
        POINT origin{button.left + kPictureInset, button.top + kPictureInset};
        ClientToScreen(window, &origin);
        Picture picture;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) picture.push_back(screen_pixel(origin.x + x, origin.y + y));
        return picture;
    }
    POINT button_centre(const char* toolbar, int position) {
        winword::Toolbar shape{toolbar, {}, true};
        for (const std::string& command : commands_of(toolbar))
            shape.items.push_back(command.empty() ? winword::ToolbarItem::space()
                                                  : winword::ToolbarItem::of(winword::ButtonCategory::BuiltIn, command));
        const RECT r = winword::item_rects(shape, winword::kSmallButtonImage)[static_cast<std::size_t>(position - 1)];
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // The bitmap on the clipboard, read pixel by pixel; empty when none.
    Picture clipboard_picture(int* width = nullptr, int* height = nullptr) {
        Picture picture;
        if (!OpenClipboard(main_window)) return picture;
        if (auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
            BITMAP shape{};
            GetObject(bitmap, sizeof shape, &shape);
            if (width) *width = shape.bmWidth;
            if (height) *height = shape.bmHeight;
            HDC dc = CreateCompatibleDC(0);
            HGDIOBJ previous = SelectObject(dc, bitmap);
            for (int y = 0; y < shape.bmHeight; ++y)
                for (int x = 0; x < shape.bmWidth; ++x) picture.push_back(rgb_of(GetPixel(dc, x, y)));
            SelectObject(dc, previous);
            DeleteDC(dc);
        }
        CloseClipboard();
        return picture;
    }
    // Puts a bitmap of `width` x `height` on the clipboard, filled with
    // `colour` and with a black diagonal.
    void put_picture(int width, int height, COLORREF colour) {
        HDC screen = GetDC(0);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(0, screen);
        HDC dc = CreateCompatibleDC(0);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) SetPixel(dc, x, y, x == y ? RGB(0, 0, 0) : colour);
        SelectObject(dc, previous);
        DeleteDC(dc);
        ASSERT_TRUE(OpenClipboard(main_window));
        EmptyClipboard();
        SetClipboardData(CF_BITMAP, bitmap);
        CloseClipboard();
    }
};

TEST_F(ToolbarTest, ToolbarsAreCountedAndNamedWithTheirPositionsAndSpaces) {
    const short count = number(33173);
    ASSERT_GE(count, 4);
    std::vector<std::string> names;
    for (short n = 1; n <= count; ++n) names.push_back(text(33174, {n}));
    EXPECT_EQ(names[0], "Standard");
    EXPECT_EQ(names[1], "Formatting");
    for (std::size_t i = 2; i < names.size(); ++i) {
        EXPECT_FALSE(names[i].empty());
        EXPECT_EQ(toolbar_window(names[i]), 0) << names[i] << " is hidden at first";
    }
    EXPECT_NE(toolbar_window("Standard"), 0);
    EXPECT_NE(toolbar_window("Formatting"), 0);

    const std::vector<std::string> standard = commands_of("Standard");
    ASSERT_GT(standard.size(), 10u);
    EXPECT_EQ(standard.front(), "FileNew");
    EXPECT_EQ(standard[1], "FileOpen");
    EXPECT_EQ(standard[3], "") << "a space between the groups";
    EXPECT_EQ(number(33241, {"standard"}), static_cast<short>(standard.size())) << "names without regard to case";
    const std::vector<std::string> formatting = commands_of("Formatting");
    EXPECT_EQ(formatting[0], "Font") << "the font box";
    EXPECT_EQ(formatting[1], "FontSize") << "the size box";
}

TEST_F(ToolbarTest, AButtonsPictureCopiedOutAndPastedOntoAnotherIsShownThere) {
    const Picture new_button = on_screen("Standard", 1);
    const Picture open_button = on_screen("Standard", 2);
    ASSERT_NE(new_button, open_button);

    ASSERT_EQ(call(33170, {"Standard", 1}), 0);
    int width = 0, height = 0;
    const Picture copied = clipboard_picture(&width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 15);
    EXPECT_EQ(copied, new_button) << "the clipboard holds what the button shows";

    ASSERT_EQ(call(33169, {"Standard", 2}), 0);
    pump();
    EXPECT_EQ(on_screen("Standard", 2), new_button) << "the second button shows the first one's picture";

    put_picture(16, 15, RGB(255, 0, 0));
    ASSERT_EQ(call(33169, {"Standard", 2}), 0);
    pump();
    const Picture red = on_screen("Standard", 2);
    EXPECT_EQ(red[1], kRed);
    EXPECT_EQ(red[16 + 1], 0x000000u) << "the diagonal";
    ASSERT_EQ(call(33170, {"Standard", 2}), 0);
    EXPECT_EQ(clipboard_picture(), red) << "copied out again as it shows";
}

TEST_F(ToolbarTest, APictureOfAnotherSizeIsFittedToTheButton) {
    put_picture(32, 30, RGB(255, 0, 0));
    ASSERT_EQ(call(33169, {"Standard", 1}), 0);
    ASSERT_EQ(call(33170, {"Standard", 1}), 0);
    int width = 0, height = 0;
    const Picture copied = clipboard_picture(&width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 15);
    EXPECT_EQ(copied[1], kRed);
}

TEST_F(ToolbarTest, ASpaceOrABoxPutsNoPictureOnTheClipboard) {
    for (auto [toolbar, position] : {std::pair{"Standard", 4}, std::pair{"Formatting", 1}}) {
        ASSERT_EQ(call(33170, {"Standard", 1}), 0);
        EXPECT_NE(call(33170, {toolbar, position}), 0) << toolbar << " " << position;
        EXPECT_TRUE(clipboard_picture().empty()) << "no earlier picture passes for its own";
    }
}

TEST_F(ToolbarTest, ButtonsAreInsertedAndRemovedAtTheFirstAMiddleAndTheLastPosition) {
    const std::vector<std::string> before = commands_of("Standard");
    const short count = static_cast<short>(before.size());
    for (short position : {short{1}, short{5}, static_cast<short>(count + 1)}) {
        ASSERT_EQ(call(33141, {"Standard", position, 1, "EditSelectAll", 1}), 0) << position;
        std::vector<std::string> expected = before;
        expected.insert(expected.begin() + (position - 1), "EditSelectAll");
        EXPECT_EQ(commands_of("Standard"), expected) << "inserted at " << position;
        ASSERT_EQ(call(33140, {"Standard", position}), 0) << position;
        EXPECT_EQ(commands_of("Standard"), before) << "removed from " << position;
    }
    ASSERT_EQ(call(33140, {"Standard", count}), 0);
    EXPECT_EQ(number(33241, {"Standard"}), count - 1);
}

TEST_F(ToolbarTest, ButtonsOfEveryCategoryGoInWhenWordKnowsTheirCommand) {
    struct Case {
        short category;
        const char* command;
        WORD answer;
    };
    using winword::kNotFound;
    const Case cases[] = {
        {1, "EditSelectAll", 0}, {1, "NoSuchCommand", kNotFound},
        {5, "Normal", 0},        {5, "No Such Style", kNotFound},
        {4, "No Such Entry", kNotFound},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> before = commands_of("Standard");
        EXPECT_EQ(call(33141, {"Standard", 1, c.category, c.command, 1}), c.answer) << c.command;
        EXPECT_EQ(commands_of("Standard").size(), before.size() + (c.answer == 0 ? 1 : 0)) << c.command;
        if (c.answer == 0) call(33140, {"Standard", 1});
    }
}

TEST_F(ToolbarTest, AnInsertedButtonRunsItsCommand) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Some words");
    pump();
    ASSERT_EQ(call(33141, {"Standard", 1, 1, "EditSelectAll", 1}), 0);
    pump();
    ui::click(toolbar_window("Standard"), button_centre("Standard", 1));
    pump();
    ui::type("x");
    pump();
    char text[64] = "";
    GetWindowText(document_window, text, sizeof text);
    EXPECT_STREQ(text, "x\r") << "the whole text was selected and typed over";
}

TEST_F(ToolbarTest, BadArgumentsAreAnsweredWithAnErrorAndChangeNothing) {
    struct Case {
        const char* what;
        WORD command;
        std::vector<Argument> arguments;
    };
    const std::string too_long(winword::kLongestCommandName + 1, 'x');
    const int past = number(33241, {"Standard"}) + 1;  // the place after the last item
    const Case cases[] = {
        {"count with an argument", 33173, {1}},
        {"name of toolbar 0", 33174, {0}},
        {"name past the last", 33174, {99}},
        {"name by text", 33174, {"Standard"}},
        {"positions of no toolbar", 33241, {"No Such Bar"}},
        {"positions by number", 33241, {1}},
        {"command at 0", 33242, {"Standard", 0, 0}},
        {"command past the end", 33242, {"Standard", past, 0}},
        {"command of no toolbar", 33242, {"Nowhere", 1, 0}},
        {"command, a context of 7", 33242, {"Standard", 1, 7}},
        {"command without a position", 33242, {"Standard"}},
        {"copy at 0", 33170, {"Standard", 0}},
        {"copy of no toolbar", 33170, {"Nowhere", 1}},
        {"copy, position as text", 33170, {"Standard", "1"}},
        {"copy past the end", 33170, {"Standard", past}},
        {"paste past the end", 33169, {"Standard", past}},
        {"paste onto a space", 33169, {"Standard", 4}},
        {"paste onto a box", 33169, {"Formatting", 1}},
        {"insert, too few", 33141, {"Standard", 1, 1, "EditSelectAll"}},
        {"insert at 0", 33141, {"Standard", 0, 1, "EditSelectAll", 1}},
        {"insert two past the end", 33141, {"Standard", past + 1, 1, "EditSelectAll", 1}},
        {"insert, category 0", 33141, {"Standard", 1, 0, "EditSelectAll", 1}},
        {"insert, category 6", 33141, {"Standard", 1, 6, "EditSelectAll", 1}},
        {"insert, no command", 33141, {"Standard", 1, 1, "", 1}},
        {"insert, unknown built-in", 33141, {"Standard", 1, 1, "NoSuchCommand", 1}},
        {"insert, unknown add-in command", 33141, {"Standard", 1, 2, "NoSuchMacro", 1}},
        {"insert, unknown font", 33141, {"Standard", 1, 3, "No Such Font Family", 1}},
        {"insert, too long a name", 33141, {"Standard", 1, 1, too_long.c_str(), 1}},
        {"insert, command as number", 33141, {"Standard", 1, 1, 5, 1}},
        {"insert, no toolbar", 33141, {"Nowhere", 1, 1, "EditSelectAll", 1}},
        {"remove at 0", 33140, {"Standard", 0}},
        {"remove past the end", 33140, {"Standard", past}},
        {"remove from no toolbar", 33140, {"Nowhere", 1}},
        {"remove with too many", 33140, {"Standard", 1, 0, 0}},
    };
    const std::vector<std::string> standard = commands_of("Standard");
    const std::vector<std::string> formatting = commands_of("Formatting");
    ASSERT_EQ(call(33170, {"Standard", 1}), 0);
    const Picture on_clipboard = clipboard_picture();
    for (const Case& c : cases) {
        WordCommandBuffer buffer;
        char answer[64] = "";
        InitWordCommand(&buffer, c.command == 33174 || c.command == 33242 ? kWordTypeString : kWordTypeShort, answer,
                        sizeof answer);
        for (const Argument& a : c.arguments) add_arguments(buffer, {a});
        EXPECT_NE(dispatch(buffer, c.command), 0) << c.what;
        EXPECT_EQ(commands_of("Standard"), standard) << c.what;
        EXPECT_EQ(commands_of("Formatting"), formatting) << c.what;
    }
    EXPECT_EQ(clipboard_picture(), on_clipboard) << "the clipboard kept its picture";
    WordCommandBuffer no_result;
    InitWordCommand(&no_result, kWordTypeShort, nullptr, 0);
    EXPECT_NE(dispatch(no_result, 33173, false), 0) << "a count with nowhere to put it";
}

}  // namespace
}  // namespace winword_tests
