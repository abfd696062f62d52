// WinHelp: the record of requests and the viewer that names file and topic.
#include "platform/help_requests.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

class HelpTest : public WindowTest {};

TEST_F(HelpTest, RequestsAreRecordedAndTheViewerNamesFileAndTopic) {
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

    EXPECT_TRUE(WinHelp(window, "OTHER.HLP", HELP_QUIT, 0));
    pump();
    EXPECT_EQ(plat::user::help_window(), 0);
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(plat::user::help_requests().back().command, HELP_QUIT);
}

TEST_F(HelpTest, RequestsWithoutAFileOrKeywordFail) {
    plat::user::clear_help_requests();
    EXPECT_FALSE(WinHelp(0, nullptr, HELP_INDEX, 0));
    EXPECT_FALSE(WinHelp(0, "", HELP_CONTEXT, 1));
    EXPECT_FALSE(WinHelp(0, "A.HLP", HELP_KEY, 0));
    EXPECT_TRUE(plat::user::help_requests().empty());
    EXPECT_EQ(plat::user::help_window(), 0);
    // A long keyword is kept only in part.
    const std::string long_key(1000, 'k');
    EXPECT_TRUE(WinHelp(0, "A.HLP", HELP_KEY, reinterpret_cast<LPARAM>(long_key.c_str())));
    EXPECT_EQ(plat::user::help_requests().back().key.size(), 255u);
}

}  // namespace
}  // namespace velm::user_tests
