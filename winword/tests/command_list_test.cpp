// The fonts and the command lists as the toolbar editor's command dialog
// reads them: the installed families, the add-ins' commands, the built-in
// commands after them, and the text of a macro.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <set>
#include <strings.h>

#include "toolbar_fixture.h"

namespace winword_tests {
namespace {

// fontconfig's own list: each family by its first name, sorted without
// regard to case, each once.
std::vector<std::string> fontconfig_families() {
    // Returns the list the dialog's fonts are compared with, so its order and its dropping of
    // duplicates must match what the commands answer.
    std::vector<std::string> names;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // The empty pattern matches the installed fonts, and the null configuration means fontconfig's
    // current one. Many fonts share a family, so names repeat here until the end of the function.
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            // The string belongs to the pattern, so it is copied before FcFontSetDestroy frees it.
            // Index 0 takes the first of a font's family names.
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                names.emplace_back(reinterpret_cast<const char*>(family));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    auto less = [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; };
    std::sort(names.begin(), names.end(), less);
    // std::unique drops only neighbours, so this test for equality must ignore case just as the
    // sort does: "Arial" and "ARIAL" end up side by side and leave one entry.
    names.erase(std::unique(names.begin(), names.end(),
                            [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }),
                names.end());
    return names;
}

// The speller add-in registers these, in this order.
const std::vector<std::string> kSpellerCommands = {"VELMSpeller",   "VELMSpellerUninstall", "VELM_Private1",
                                                   "VELM_Private2", "VELM_Private3",        "VELM_Private4",
                                                   "VELM_Private5", "VELM_Private6",        "VELM_Private7"};

class CommandListTest : public ToolbarTest {
protected:
    // The startup path in the INI file and the folder the module goes into must stay the same, or
    // the speller's commands would be absent from the lists.
    void before_start() override {
        write_file(drive_c("WINDOWS/WINWORD6.INI"), "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n");
        install_module("ORTHIX.WLL", "WINWORD/STARTUP");
    }
    // Asks 32952 for entries 1 to `count`, putting the number before `list`: names({0, 0, 1}, 9)
    // sends {1, 0, 0, 1} up to {9, 0, 0, 1}. A count of 0 gives an empty list.
    std::vector<std::string> names(std::initializer_list<Argument> list, short count) {
        std::vector<std::string> result;
        for (short index = 1; index <= count; ++index) {
            std::vector<Argument> arguments{index};
            arguments.insert(arguments.end(), list.begin(), list.end());
            WordCommandBuffer buffer;
            // Cleared on each round, so an entry that fails shows as an empty name and not as the
            // one before it.
            char answer[256] = "";
            InitWordCommand(&buffer, kWordTypeString, answer, sizeof answer);
            for (const Argument& a : arguments) add_arguments(buffer, {a});
            EXPECT_EQ(dispatch(buffer, 32952), 0) << index;
            result.push_back(answer);
        }
        return result;
    }
};

TEST_F(CommandListTest, TheFontsAreFontconfigsFamilies) {
    std::vector<std::string> fonts;
    for (short n = 1, count = number(32891); n <= count; ++n) fonts.push_back(text(32890, {n}));
    EXPECT_EQ(fonts, fontconfig_families());
    // Numbers run from 1 to the count, so 0 and the count plus one are the nearest wrong ones on
    // either side.
    for (int bad : {0, -1, static_cast<int>(fonts.size()) + 1}) EXPECT_NE(call(32890, {bad}), 0) << bad;
    EXPECT_NE(call(32891, {1}), 0);
    EXPECT_NE(call(32890, {"1"}), 0);
}

TEST_F(CommandListTest, TheAddinsCommandsComeFirstAndTheBuiltInCommandsAfterThem) {
    const short a = number(32951, {0, 0, 1});
    const short b = number(32951);
    const short t = number(32951, {0, 1});
    EXPECT_EQ(names({0, 0, 1}, a), kSpellerCommands) << "the add-in's commands, in its order";
    EXPECT_EQ(b, 0) << "no macros are stored";
    // This must stop the test on failure, because the iterators and front() below need the
    // built-in part to exist. With A = 9 and B = 0, T has to be above 309.
    ASSERT_GT(t - b - a, 300) << "several hundred built-in commands";

    const std::vector<std::string> whole = names({0, 1}, t);
    // With A = 9 and B = 0 the built-in commands begin at whole[9], which is entry 10 when counted
    // from 1.
    const std::vector<std::string> builtins(whole.begin() + b + a, whole.end());
    EXPECT_EQ(std::vector<std::string>(whole.begin(), whole.begin() + a), kSpellerCommands);
    EXPECT_EQ(builtins.front(), "FileNew") << "built-in number 0 is entry B + A + 1";
    const std::set<std::string> distinct(builtins.begin(), builtins.end());
    EXPECT_EQ(distinct.size(), builtins.size()) << "each once";
    for (const char* known : {"FileOpen", "FileSave", "EditCut", "FormatFont", "ToolsSpelling", "ViewToolbars"})
        EXPECT_TRUE(distinct.count(known)) << known;
    for (const std::string& name : builtins) EXPECT_LE(name.size(), 79u) << name;

    close_word();
    start_word();
    // The count is asked for again, so a list that grew or shrank after the restart fails too.
    EXPECT_EQ(names({0, 1}, number(32951, {0, 1})), whole) << "the same list on every run";
}

// An empty text and an error are different answers: the add-in's command is known but has no text,
// while the other names are refused.
TEST_F(CommandListTest, AnAddinsCommandHasNoMacroText) {
    EXPECT_EQ(text(33166, {"VELMSpeller"}), "");
    EXPECT_EQ(text(33166, {"velmspeller"}), "") << "names without regard to case";
    EXPECT_NE(call(33166, {"FileNew"}), 0) << "a built-in command is no macro";
    EXPECT_NE(call(33166, {"NoSuchMacro"}), 0);
    EXPECT_NE(call(33166, {1}), 0);
    EXPECT_NE(call(33166, {}), 0);
}

TEST_F(CommandListTest, BadListArgumentsAreRefused) {
    const short t = number(32951, {0, 1});
    struct Case {
        const char* what;
        WORD command;
        std::vector<Argument> arguments;
    };
    // The speller has nine commands, so 10 is the first number past them. No macros are stored, so
    // even 1 is too high in the list of macros.
    const Case cases[] = {
        {"count with four arguments", 32951, {0, 0, 1, 0}},
        {"count, all of 2", 32951, {0, 2}},
        {"count, a context of 5", 32951, {5}},
        {"count, global as text", 32951, {0, 0, "1"}},
        {"name without a number", 32952, {}},
        {"name 0", 32952, {0, 0, 1}},
        {"name past the whole list", 32952, {t + 1, 0, 1}},
        {"name past the add-ins' commands", 32952, {10, 0, 0, 1}},
        {"name of no macro", 32952, {1}},
        {"name with five arguments", 32952, {1, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        WordCommandBuffer buffer;
        char answer[64] = "";
        // The result type fits the command, which leaves the arguments as the reason for a
        // refusal.
        InitWordCommand(&buffer, c.command == 32952 ? kWordTypeString : kWordTypeShort, answer, sizeof answer);
        for (const Argument& a : c.arguments) add_arguments(buffer, {a});
        EXPECT_NE(dispatch(buffer, c.command), 0) << c.what;
    }
}

}  // namespace
}  // namespace winword_tests
