// Texts longer than the 79 characters macros may pass, and directories
// deeper than 80 bytes hold: nothing is written past a macro's 80 bytes,
// and a path that does not fit is handed back empty rather than cut.
#include <cstring>
#include <filesystem>

#include "selbox_dialog_support.h"

namespace selbox_test {
namespace {

constexpr int kPath = 100;
constexpr int kDirectories = 102;
constexpr int kChoose = 104;
constexpr int kFiles = 112;
constexpr char kGuardByte = 0x5A;
constexpr std::size_t kGuardSize = 48;

// A macro's 80-byte variable with guard bytes behind it.
struct GuardedText {
    explicit GuardedText(const std::string& text) {
        std::memset(bytes, 0, sizeof bytes);
        std::memset(guard, kGuardByte, sizeof guard);
        std::memcpy(bytes, text.data(), std::min(text.size(), sizeof bytes - 1));
    }
    bool guard_intact() const {
        for (char c : guard)
            if (c != kGuardByte) return false;
        return true;
    }
    char bytes[80];
    char guard[kGuardSize];
};

class LongTextsTest : public SelboxDialogTest {
protected:
    void SetUp() override {
        SelboxDialogTest::SetUp();
        load_selbox();
        std::string folder = "DATA";
        for (int level = 0; level < kStartLevels; ++level) folder += "/DDDDDDDD";
        std::filesystem::create_directories(drive_c(folder + "/EEEEEEEE/FFFFFFFF"));
    }
    static constexpr int kStartLevels = 7;
    static std::string start_directory() {
        std::string path = "C:\\DATA";
        for (int level = 0; level < kStartLevels; ++level) path += "\\DDDDDDDD";
        return path;  // 70 characters
    }
};

TEST_F(LongTextsTest, ADirectoryTooDeepForEightyBytesComesBackEmpty) {
    struct Case {
        std::vector<std::string> entries;  // double-clicked in turn
        std::size_t shown_length;          // 0: too long to hand back
    };
    const Case cases[] = {
        {{"[eeeeeeee]"}, 79},  // the directory fits, but not with its backslash
        {{"[eeeeeeee]", "[ffffffff]"}, 0},
    };
    for (const Case& c : cases) {
        GuardedText start_dir(start_directory()), chosen("untouched"), shown(""), line("x");
        // A caption far over the limit is taken cut, not copied whole.
        std::string long_caption(200, 'C');
        auto* call = export_at<ChooseDirCall>(kChooseDirBox);
        ASSERT_NE(start([&] { return call(0, start_dir.bytes, chosen.bytes, shown.bytes, line.bytes, line.bytes,
                                          long_caption.data()); },
                        std::string(79, 'C')),
                  0);
        EXPECT_EQ(item_text(kPath).size(), 70u);
        for (const std::string& entry : c.entries) double_click_entry(kDirectories, entry);
        click_button(kChoose);
        ASSERT_TRUE(finished());
        EXPECT_EQ(*result_, SELBOX_CHOSEN);
        EXPECT_STREQ(chosen.bytes, "");
        EXPECT_EQ(std::strlen(shown.bytes), c.shown_length);
        for (const GuardedText* text : {&start_dir, &chosen, &shown, &line}) EXPECT_TRUE(text->guard_intact());
        EXPECT_EQ(directory_after(), "C:\\WINWORD");
    }
}

TEST_F(LongTextsTest, TheNameBoxTakesAtMostSeventyNineCharacters) {
    GuardedText path("C:\\DOCS\\"), text("Go"), directory(""), file("untouched"), extension(".DOC");
    GuardedText caption("Long Names");
    auto* call = export_at<ChooseFileCall>(kChooseFileBox);
    ASSERT_NE(start([&] { return call(0, path.bytes, 1, text.bytes, text.bytes, directory.bytes, file.bytes,
                                      extension.bytes, caption.bytes); },
                    "Long Names"),
              0);
    SetDlgItemText(dialog_, kFiles, "");
    ui::click(GetDlgItem(dialog_, kFiles), {4, 4});
    ui::type(std::string(90, 'n'));
    pump();
    EXPECT_EQ(item_text(kFiles), std::string(79, 'n'));
    ui::press(VK_ESCAPE);
    pump();
    ASSERT_TRUE(finished());
    for (const GuardedText* t : {&path, &text, &directory, &file, &extension, &caption})
        EXPECT_TRUE(t->guard_intact());
}

}  // namespace
}  // namespace selbox_test
