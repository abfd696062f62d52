// Loading and unloading by Word: the version check, the registrations, the
// three menu items and their messages, the use count across two Word
// instances, and the settings written at the last unload.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "addin/addin_entry.h"
#include "commands/dispatcher.h"
#include "platform/faults.h"
#include "platform/window_system.h"
#include "session.h"
#include "addin/settings.h"
#include "testing/ui.h"
#include "velmfile_test_support.h"

namespace {
// The dispatch function below has a fixed signature with no room for a context, so the fixture
// leaves the current session here for it.
winword::Session* g_session = nullptr;
// The command number to be refused; SetUp puts it back to 0 so that a refusal does not carry over
// into the next test.
WORD g_refused_command = 0;
}  // namespace

// Takes the place of Word's own command entry point for the add-in. Commands go to the current
// session, except the one a test chose, which gets the error answer 1 without reaching the
// session.
extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    if (command == g_refused_command) return 1;
    return winword::dispatch(*g_session, command, options, count, arguments, result);
}

namespace {

using namespace velmfile;
namespace ui = velm::testing::ui;

class AddinEntry : public velmfile_test::VelmfileTest {
protected:
    void SetUp() override {
        VelmfileTest::SetUp();
        std::filesystem::create_directories(drive_c("WINWORD/STARTUP"));
        session = std::make_unique<winword::Session>();
        g_session = session.get();
        g_refused_command = 0;
    }
    // Closes as many loads as the use count still shows, however the test ended. The session
    // pointer is cleared after that, so a command sent during closing still finds its session.
    void TearDown() override {
        while (state().use_count > 0) close_addin();
        plat::faults().global_alloc_successes.reset();
        g_session = nullptr;
        VelmfileTest::TearDown();
    }

    // The items of a menu as "text=command".
    std::vector<std::string> items(winword::MenuType type, int number) {
        std::vector<std::string> texts;
        for (const winword::MenuItem& item : session->menus().find(type, number)->items)
            texts.push_back(item.text + "=" + item.command);
        return texts;
    }
    // Opens the add-in on a task of its own, as Word would, and answers the
    // message box it shows with OK; the box's text, or "" when none came.
    std::string open_with_message(short& answer) {
        const WORD id = session->add_addin();
        bool done = false;
        // open_addin does not return while its message box is up. Called directly it would leave
        // nobody to press OK, so it runs as a task while the loop below pumps, finds the box and
        // answers it.
        system().scheduler().spawn("WINWORD", 0, 0, [&] {
            answer = open_addin(id);
            done = true;
        });
        std::string text;
        // The limit turns a load that never finishes into a failed check instead of an endless
        // loop.
        for (int round = 0; round < 20 && !done; ++round) {
            pump();
            if (HWND box = ui::find_by_caption(kMessageCaption)) {
                text = plat::user::message_box_text(box);
                // Posted rather than sent, so the box handles it in its own message loop during a
                // later round.
                PostMessage(box, WM_COMMAND, IDOK, 0);
            }
        }
        EXPECT_TRUE(done);
        return text;
    }

    std::unique_ptr<winword::Session> session;
};

TEST_F(AddinEntry, TheFirstLoadRegistersAndAddsTheItemsAndTheLastUnloadSaves) {
    ASSERT_EQ(open_addin(session->add_addin()), 1);
    EXPECT_NE(session->find_function("VELMFileManager"), nullptr);
    EXPECT_NE(session->find_function("VELMFileSaveAs"), nullptr);
    const std::vector<std::string> file_menu = items(winword::MenuType::WithDocument, 1);
    // Places count from 0, so the two items are the fourth and fifth of the menu. The menu shown
    // without a document has its own File Manager item, whose text carries no dots.
    EXPECT_EQ(file_menu[3], "VELM File Manager...=VELMFileManager");
    EXPECT_EQ(file_menu[4], "VELM File Save As...=VELMFileSaveAs");
    EXPECT_EQ(items(winword::MenuType::NoDocument, 1)[3], "VELM File Manager=VELMFileManager");
    EXPECT_EQ(state().use_count, 1);

    // A second Word instance only registers.
    ASSERT_EQ(open_addin(session->add_addin()), 1);
    EXPECT_EQ(state().use_count, 2);
    // Comparing the whole list also catches an item added at another place.
    EXPECT_EQ(items(winword::MenuType::WithDocument, 1), file_menu);
    // Takes the use count from 2 to 1, so the block and the unsaved settings have to outlast this
    // call.
    close_addin();
    EXPECT_EQ(settings_text().find("Version"), std::string::npos) << "nothing is saved before the last unload";
    EXPECT_NE(state().cubbyholes.block, 0);
    close_addin();
    EXPECT_EQ(state().cubbyholes.block, 0);
    EXPECT_NE(settings_text().find("Version=6.0"), std::string::npos);
    EXPECT_EQ(settings_text().find("MenusAdded"), std::string::npos);

    // The next load finds no mark, and finds the items where they are.
    state().instance = resources_;
    ASSERT_EQ(open_addin(session->add_addin()), 1);
    // The flag shows that this load set out to add the items. The unchanged menu therefore proves
    // that items already present are recognised, not that adding was skipped.
    EXPECT_TRUE(state().menus_to_add);
    EXPECT_EQ(items(winword::MenuType::WithDocument, 1), file_menu) << "no item twice";
}

TEST_F(AddinEntry, AnOldOrMissingVelmdosStopsTheLoadQuietly) {
    // The first load meets a version function that answers too low a number, the second meets none
    // at all. Both must end with 0 and leave no registration, block or settings file behind.
    library_calls().dos.get_version = [] { return DWORD{0x00000009}; };
    EXPECT_EQ(open_addin(session->add_addin()), 0);
    library_calls().dos.get_version = nullptr;
    EXPECT_EQ(open_addin(session->add_addin()), 0);
    EXPECT_EQ(session->find_function("VELMFileManager"), nullptr);
    EXPECT_EQ(state().use_count, 0);
    EXPECT_EQ(state().cubbyholes.block, 0);
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

TEST_F(AddinEntry, WithoutTheCubbyholeBlockTheLoadFails) {
    // With no successful allocation allowed, the load cannot get its block. It must then answer 0
    // with nothing counted or registered.
    plat::faults().global_alloc_successes = 0;
    EXPECT_EQ(open_addin(session->add_addin()), 0);
    plat::faults().global_alloc_successes.reset();
    EXPECT_EQ(state().use_count, 0);
    EXPECT_EQ(session->find_function("VELMFileManager"), nullptr);
}

TEST_F(AddinEntry, WordsRefusalsAreShownAndTheLoadGivesBackWhatItTook) {
    struct Case {
        WORD refused;
        const char* message;
    };
    // The two numbers make the load fail at different stages, registering and adding menu items,
    // and the box's text tells which one was reached.
    const Case cases[] = {{33142, "CAPIRegister Error"}, {433, "CAPIAddMenuItem Error"}};
    for (const Case& c : cases) {
        g_refused_command = c.refused;
        // Starts at -1, so a load that never returned cannot pass for one that answered 0.
        short answer = -1;
        EXPECT_EQ(open_with_message(answer), c.message);
        EXPECT_EQ(answer, 0) << c.message;
        EXPECT_EQ(state().use_count, 0) << c.message;
        EXPECT_EQ(state().cubbyholes.block, 0) << c.message;
        // A mark left by a failed load would make the next one believe that the items are in
        // place.
        EXPECT_EQ(settings_text().find("MenusAdded"), std::string::npos) << "the next load tries again";
    }
    g_refused_command = 0;
    // The same session loads fully once nothing is refused, which shows that the failed loads left
    // nothing in the way. An empty text means that no box came up.
    short answer = -1;
    EXPECT_EQ(open_with_message(answer), "");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(items(winword::MenuType::WithDocument, 1)[3], "VELM File Manager...=VELMFileManager");
}

}  // namespace
