// WinHelp: the record of requests, the viewer that shows a help text's
// topics and names the file and topic of any other file.
#include "../help_text.h"
#include "platform/help_requests.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

// Drives WinHelp through a window and checks the recorded requests, the viewer window and the text
// it shows. The record and the viewer outlive a single call, so the tests that check the record
// clear it first, and those that open the viewer pump messages before looking at it. The parser
// and the topic lookup are tested without any window, on one sample text that the viewer test
// extends and writes to drive C.
class HelpTest : public WindowTest {};

TEST_F(HelpTest, RequestsAreRecordedAndTheViewerNamesFileAndTopic) {
    // The record lives outside the fixture, so requests left by an earlier test would upset the
    // count of three below.
    plat::user::clear_help_requests();
    const HWND window = make_window("Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100});
    EXPECT_TRUE(WinHelp(window, "C:\\WINWORD\\PIXBAR.HLP", HELP_INDEX, 0));
    pump();
    const HWND viewer = plat::user::help_window();
    ASSERT_NE(viewer, 0);
    EXPECT_TRUE(IsWindowVisible(viewer));
    char caption[128] = {};
    GetWindowText(viewer, caption, sizeof caption);
    EXPECT_STREQ(caption, "Help - C:\\WINWORD\\PIXBAR.HLP");

    EXPECT_TRUE(WinHelp(window, "C:\\WINWORD\\PIXBAR.HLP", HELP_CONTEXT, 42));
    // HELP_KEY carries a string pointer in its data argument, hence the cast. The record gives the
    // keyword back as text in key, while the number of HELP_CONTEXT comes back in data.
    EXPECT_TRUE(WinHelp(window, "OTHER.HLP", HELP_KEY, reinterpret_cast<LPARAM>("buttons")));
    EXPECT_EQ(plat::user::help_window(), viewer);  // one viewer, reused
    const auto asked = plat::user::help_requests();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].window, window);
    EXPECT_EQ(asked[0].file, "C:\\WINWORD\\PIXBAR.HLP");
    EXPECT_EQ(asked[0].command, HELP_INDEX);
    EXPECT_EQ(asked[1].command, HELP_CONTEXT);
    EXPECT_EQ(asked[1].data, 42);
    EXPECT_EQ(asked[2].command, HELP_KEY);
    EXPECT_EQ(asked[2].key, "buttons");
    EXPECT_EQ(asked[2].file, "OTHER.HLP");

    // HELP_QUIT is recorded like any other request, so it is the last entry even though it takes
    // the viewer down.
    EXPECT_TRUE(WinHelp(window, "OTHER.HLP", HELP_QUIT, 0));
    pump();
    EXPECT_EQ(plat::user::help_window(), 0);
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(plat::user::help_requests().back().command, HELP_QUIT);
}

TEST_F(HelpTest, RequestsWithoutAFileOrKeywordFail) {
    plat::user::clear_help_requests();
    // Each call lacks something its command needs: a null file, an empty file name, a null
    // keyword. A refused request leaves neither a record nor a viewer.
    EXPECT_FALSE(WinHelp(0, nullptr, HELP_INDEX, 0));
    EXPECT_FALSE(WinHelp(0, "", HELP_CONTEXT, 1));
    EXPECT_FALSE(WinHelp(0, "A.HLP", HELP_KEY, 0));
    EXPECT_TRUE(plat::user::help_requests().empty());
    EXPECT_EQ(plat::user::help_window(), 0);
    // A long keyword is kept only in part.
    const std::string long_key(1000, 'k');
    // The call succeeds although 1000 characters go in and 255 remain.
    EXPECT_TRUE(WinHelp(0, "A.HLP", HELP_KEY, reinterpret_cast<LPARAM>(long_key.c_str())));
    EXPECT_EQ(plat::user::help_requests().back().key.size(), 255u);
}

// A signature line, then topics that each open with #, a decimal number and a title. Line ends are
// mixed on purpose, the text before the first topic is dropped, and the last two lines only look
// like headings: 99999999999 exceeds the DWORD maximum 4294967295, and x is no number.
constexpr const char* kHelpText =
    "VELM HELP TEXT\r\n"
    "text before the first topic\r\n"
    "#0 Contents\r\n"
    "The topics of this help.\r\n"
    "\r\n"
    "#12 Keys of the editor\r\n"
    "Ctrl+N makes a document.\n"
    "#4294967295 The largest number\n"
    "#99999999999 No number a DWORD holds\n"
    "#x Not a topic\n";

TEST(HelpText, TopicsAreFoundByContextByWordOfTheirTitleElseTheContents) {
    const auto topics = plat::user::parse_help_text(kHelpText);
    ASSERT_TRUE(topics);
    ASSERT_EQ(topics->size(), 3u) << "a number too large starts no topic";
    EXPECT_EQ((*topics)[0].text, "The topics of this help.");
    EXPECT_EQ((*topics)[1].text, "Ctrl+N makes a document.");
    EXPECT_EQ((*topics)[2].context, 4294967295u);
    // A rejected heading becomes body text of the topic before it, so both lines end up here.
    EXPECT_EQ((*topics)[2].text, "#99999999999 No number a DWORD holds\n#x Not a topic");
    struct Case {
        UINT command;
        DWORD context;
        const char* key;
        const char* title;
    };
    // Context 13, an unmatched keyword and an empty one all fall back to Contents. Keywords ignore
    // case, and for HELP_PARTIALKEY the start of a word is enough: larg finds the largest number.
    const Case cases[] = {
        {HELP_CONTENTS, 0, "", "Contents"},         {HELP_INDEX, 0, "", "Contents"},
        {HELP_CONTEXT, 12, "", "Keys of the editor"}, {HELP_CONTEXT, 13, "", "Contents"},
        {HELP_KEY, 0, "KEYS", "Keys of the editor"}, {HELP_PARTIALKEY, 0, "larg", "The largest number"},
        {HELP_KEY, 0, "nothing", "Contents"},        {HELP_KEY, 0, "", "Contents"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::user::topic_for(*topics, c.command, c.context, c.key).title, c.title) << c.command << c.key;
    // Input without the exact signature, or with no topic after it, gives no result at all rather
    // than an empty list.
    for (const char* other : {"", "VELM HELP TEXT", "VELM HELP TEXT\nno topic\n", "?_\x03\x00binary", "velm help text\n#1 a"})
        EXPECT_FALSE(plat::user::parse_help_text(other)) << other;
}

TEST_F(HelpTest, TheViewerShowsTheTopicOfAHelpTextAndScrollsALongOne) {
    std::string text = kHelpText;
    // Sixty lines make topic 7 taller than the viewer while topic 12 fits, which covers a window
    // with and without a scroll range.
    text += "#7 A long topic\r\n";
    for (int line = 0; line < 60; ++line) text += "One more line of a topic that runs past the window.\r\n";
    write_file(drive_c("HELP/MINE.HLP"), text);
    const HWND window = make_window("Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100});
    ASSERT_TRUE(WinHelp(window, "C:\\HELP\\MINE.HLP", HELP_CONTEXT, 12));
    pump();
    EXPECT_EQ(plat::user::help_viewer_text(), "Keys of the editor\n\nCtrl+N makes a document.");
    const HWND viewer = plat::user::help_window();
    int lowest = 0, highest = 0;
    GetScrollRange(viewer, SB_VERT, &lowest, &highest);
    EXPECT_EQ(highest, 0) << "a short topic does not scroll";

    ASSERT_TRUE(WinHelp(window, "C:\\HELP\\MINE.HLP", HELP_CONTEXT, 7));
    pump();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(plat::user::help_viewer_text().rfind("A long topic\n\n", 0), 0u);
    GetScrollRange(viewer, SB_VERT, &lowest, &highest);
    EXPECT_GT(highest, 200);
    SetFocus(viewer);
    // The position is read anew for each key, so each one has to scroll further by itself.
    for (BYTE key : {VK_NEXT, VK_DOWN}) {
        const int before = GetScrollPos(viewer, SB_VERT);
        SendMessage(viewer, WM_KEYDOWN, key, 0);
        EXPECT_GT(GetScrollPos(viewer, SB_VERT), before) << int(key);
    }
    SendMessage(viewer, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(GetScrollPos(viewer, SB_VERT), highest);
    SendMessage(viewer, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(GetScrollPos(viewer, SB_VERT), 0);

    // Another file, or none, is only named.
    ASSERT_TRUE(WinHelp(window, "C:\\HELP\\NONE.HLP", HELP_INDEX, 0));
    // NONE.HLP was never written, yet WinHelp succeeds.
    EXPECT_EQ(plat::user::help_viewer_text(), "Help file: C:\\HELP\\NONE.HLP\nTopic: contents");
}

}  // namespace
}  // namespace velm::user_tests
