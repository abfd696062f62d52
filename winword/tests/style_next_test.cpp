// The style that follows a paragraph of a style made in Format > Style....
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/document.h"
#include "program/dialog_ids.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

constexpr WORD kStyleName = 32802;  // the style at the insertion point

class StyleNextTest : public WordProgramTest {
protected:
    void press(HWND dialog, int id) {
        PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0);
        pump();
    }
};

// A new style is followed by itself unless the user chooses another, and
// only paragraph styles are offered to follow it.
TEST_F(StyleNextTest, ANewStyleIsFollowedByItselfAndNeverByACharacterStyle) {
    ui::click(document_window, POINT{20, 20});
    ui::type("First");
    ui::press('O', false, false, /*alt=*/true);
    ui::press('S');
    pump();
    const HWND dialog = ui::find_by_caption("Style");
    ASSERT_NE(dialog, 0);
    press(dialog, IDC_STYLE_NEW);
    const HWND definition = ui::find_by_caption("Style Definition");
    ASSERT_NE(definition, 0);
    const HWND next = GetDlgItem(definition, IDC_DEF_NEXT);
    std::vector<std::string> offered;
    const LRESULT count = SendMessage(next, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char name[64] = "";
        SendMessage(next, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
        offered.push_back(name);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Heading 1", "Heading 2", "Heading 3", "Normal"}));
    EXPECT_EQ(SendMessage(next, CB_GETCURSEL, 0, 0), CB_ERR) << "nothing chosen: the style follows itself";
    SetDlgItemText(definition, IDC_DEF_NAME, "Mine");
    press(definition, IDOK);
    ASSERT_FALSE(IsWindow(definition));
    press(dialog, IDC_STYLE_APPLY);
    ASSERT_FALSE(IsWindow(dialog));
    EXPECT_EQ(text(kStyleName, {}), "Mine");
    ui::press(VK_END);
    ui::press(VK_RETURN);
    ui::type("Second");
    pump();
    EXPECT_EQ(text(kStyleName, {}), "Mine") << "the next paragraph keeps the style";
}

// A style whose next style is no paragraph style, as a stored document may
// hold it, is followed by itself.
TEST(StyleNext, ANextStyleThatIsNoParagraphStyleIsPassedOver) {
    const struct {
        const char* next;
        const char* following;
    } kCases[] = {
        {"Heading 2", "Heading 2"},
        {"Default Paragraph Font", "Own"},
        {"Nonesuch", "Own"},
    };
    for (const auto& c : kCases) {
        winword::Document document;
        winword::StyleDefinition own;
        own.name = "Own";
        own.next = c.next;
        ASSERT_EQ(document.define_style(own), winword::StyleError::None);
        document.type("text");
        ASSERT_TRUE(document.apply_style("Own"));
        document.type("\r");
        EXPECT_EQ(document.paragraph_style(1), c.following) << c.next;
    }
}

}  // namespace
}  // namespace winword_tests
