// The keys that put breaks into the text of the running program.
#include <gtest/gtest.h>

#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

using BreakKeysTest = WordProgramTest;

// Enter ends a paragraph, Shift+Enter a line within it, Ctrl+Enter a page.
TEST_F(BreakKeysTest, EnterShiftEnterAndCtrlEnterPutInTheirBreaks) {
    const struct {
        bool shift, control;
        const char* text;
    } kCases[] = {
        {false, false, "a\rb\r"},
        {true, false, "a\vb\r"},
        {false, true, "a\fb\r"},
    };
    for (const auto& c : kCases) {
        ui::click(document_window, POINT{20, 20});
        ui::press('A', false, /*control=*/true);
        ui::type("a");
        ui::press(VK_RETURN, c.shift, c.control);
        ui::type("b");
        pump();
        EXPECT_EQ(document_text(), c.text) << "shift " << c.shift << ", control " << c.control;
    }
}

}  // namespace
}  // namespace winword_tests
