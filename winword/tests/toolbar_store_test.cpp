/*
 * Checks the text form in which a set of toolbars is kept. One function writes a set out as lines
 * of fields parted by tabs, and the other reads such a text into a set that already has contents.
 * The tests therefore load over the defaults and compare whole sets, which shows both what was
 * read and what was left alone.
 */
#include <gtest/gtest.h>

#include "model/toolbar_store.h"

namespace {

using namespace winword;

ButtonImage diagonal(ImageSize size) {
    ButtonImage image(size);
    for (int i = 0; i < size.height && i < size.width; ++i)
        image.pixels[static_cast<std::size_t>(i * size.width + i)] = 0x123456;
    return image;
}

TEST(ToolbarStore, EveryToolbarItemAndPictureSurvivesASaveAndALoad) {
    ToolbarSet toolbars = ToolbarSet::defaults();
    toolbars.set_large_buttons(true);
    Toolbar& standard = *toolbars.find("Standard");
    standard.visible = false;
    // The name contains the field separator and a backslash, so it comes back whole only if the
    // text form escapes them.
    standard.items.insert(standard.items.begin(), ToolbarItem::of(ButtonCategory::Macro, "Odd\tname\\with"));
    standard.items[0].image = diagonal(kLargeButtonImage);
    standard.items[1].image = diagonal(kSmallButtonImage);
    standard.items.push_back(ToolbarItem::of(ButtonCategory::Font, "DejaVu Sans"));
    standard.items.push_back(ToolbarItem::space());
    toolbars.find("Editing")->visible = true;
    // An emptied toolbar must load as empty and not keep its default items.
    toolbars.find("Proofing")->items.clear();
    // Done last because adding to the list may move the toolbars, after which `standard` could no
    // longer be used.
    toolbars.toolbars().push_back(Toolbar{"Mine", {ToolbarItem::of(ButtonCategory::BuiltIn, "FontSize")}, true});

    ToolbarSet loaded = ToolbarSet::defaults();
    apply_toolbars(loaded, serialize_toolbars(toolbars));
    EXPECT_TRUE(loaded == toolbars);
    EXPECT_EQ(loaded.find("Mine")->items[0].kind, ItemKind::Box);
}

TEST(ToolbarStore, BadLinesAreSkippedAndTheRestIsRead) {
    // Six hex digits for each pixel of a 16 by 15 picture, 1440 in all, giving plain white.
    const std::string good_pixels(16 * 15 * 6, 'F');
    const std::string text = std::string("; WINWORD toolbars 1\r\n") +
                             "button\t1\tFileNew\r\n"  // before any toolbar
                             "buttons\tenormous\r\n"
                             "toolbar\tStandard\tsometimes\r\n"
                             "toolbar\t\tshown\r\n"
                             "toolbar\tStandard\tshown\r\n"
                             "button\t0\tFileNew\r\n"
                             "button\t6\tFileNew\r\n"
                             "button\t1\t\r\n"
                             "button\t1\t" + std::string(80, 'x') + "\r\n" +
                             "button\t1\tFileOpen\t16\t15\tnot hex\r\n"
                             "button\t1\tFileSave\t17\t15\t" + good_pixels + "\r\n" +
                             "button\t1\tFilePrint\t16\t15\t" + good_pixels + "\r\n" +
                             "space\tx\r\n"
                             "whatever\r\n";
    ToolbarSet toolbars = ToolbarSet::defaults();
    toolbars.set_large_buttons(true);
    apply_toolbars(toolbars, text);
    const Toolbar& standard = *toolbars.find("Standard");
    // Three buttons are left: FileOpen, FileSave and FilePrint. The valid Standard line cleared
    // the default items, and the lines with a bad flag, an empty name or 80 characters add none.
    ASSERT_EQ(standard.items.size(), 3u);
    EXPECT_EQ(standard.items[0].command, "FileOpen");
    EXPECT_FALSE(standard.items[0].image) << "a picture that is not hex is dropped, its button kept";
    EXPECT_FALSE(standard.items[1].image) << "a picture of no button size";
    ASSERT_TRUE(standard.items[2].image);
    EXPECT_EQ(standard.items[2].image->at(3, 4), 0xFFFFFFu);
    EXPECT_TRUE(toolbars.large_buttons()) << "a size of no kind changes nothing";
    EXPECT_EQ(toolbars.toolbars().size(), ToolbarSet::defaults().toolbars().size());
}

TEST(ToolbarStore, ATextThatIsNoToolbarFileChangesNothing) {
    // The second and third texts would hide Standard if read; one has no heading line and the
    // other a heading with another number.
    for (const char* text : {"", "toolbar\tStandard\thidden\r\n", "; WINWORD toolbars 2\r\ntoolbar\tStandard\thidden\r\n"}) {
        ToolbarSet toolbars = ToolbarSet::defaults();
        apply_toolbars(toolbars, text);
        EXPECT_TRUE(toolbars == ToolbarSet::defaults()) << text;
    }
}

}  // namespace
