/*
 * Sends numbered commands to a Session through the dispatcher and checks the answer code together
 * with what happened to menus, text, selection and options. A call is built in a fixed order:
 * InitWordCommand sets the result type, arguments or numbered fields are added, and
 * DispatchWordCommand runs it. The result is then read from the buffer's result record or from the
 * text or array the caller supplied. The fixture's session is registered as the one that answers,
 * so a test that registers another session or sets a view on this one has to undo that before its
 * locals go.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/dispatcher.h"
#include "model/menu_store.h"
#include "session.h"
#include "session_dispatch.h"
#include "win16/kernel/memory.h"
#include "wordaddin/word_command_buffer.h"

namespace {

using namespace winword;

// Gives each test its own session with one open document, and wraps the longer command calls so
// that the tests can read as plain steps.
class CommandsTest : public ::testing::Test {
protected:
    // The session has to be registered before a command is dispatched, and document() needs the
    // new document because it dereferences the active one.
    void SetUp() override {
        tests::answer_commands_with(&session);
        session.new_document();
    }
    // Runs before the session member is destroyed, so the dispatcher is not left pointing at a
    // dead session.
    void TearDown() override { tests::answer_commands_with(nullptr); }

    // Looks up the active document on each call, so after another new_document() it refers to the
    // newer one.
    Document& document() { return *session.active_document(); }

    // Returns the answer code and puts the result in `value`. The result is copied even when the
    // command fails, so it means something only after the answer has been checked.
    WORD call_short(WORD command, std::initializer_list<short> arguments, short& value) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        for (short a : arguments) AddShortArgument(&buffer, a);
        WORD answer = DispatchWordCommand(&buffer, command, kWordOptionsRun, true);
        value = buffer.result.value.short_value;
        return answer;
    }

    // Reads one text of the menu item at `number`, counted from 1: 33085 answers what the menu
    // shows and 33086 the command behind it. `size` is the room the command is told of, so it must
    // not exceed the 256 bytes of `text`.
    std::string menu_text(WORD command, const char* menu, short type, short number, WORD size = 64) {
        char text[256] = "";
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeString, text, size);
        AddStringArgument(&buffer, menu);
        AddShortArgument(&buffer, type);
        AddShortArgument(&buffer, number);
        // 33085 is given a fourth argument here, while 33086 is called with three.
        if (command == 33085) AddShortArgument(&buffer, 0);
        EXPECT_EQ(DispatchWordCommand(&buffer, command, kWordOptionsRun, true), kDone);
        return text;
    }

    short item_count(const char* menu, short type) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddStringArgument(&buffer, menu);
        AddShortArgument(&buffer, type);
        EXPECT_EQ(DispatchWordCommand(&buffer, 33089, kWordOptionsRun, true), kDone);
        return buffer.result.value.short_value;
    }

    // Removes an item by the command it runs, not by the text it shows: "VELM_Private3" takes away
    // the item displayed as "VELM6WAYCOOL1". Unlike the helpers above it hands the answer back,
    // because kNotFound is an expected outcome.
    WORD remove_item(const char* menu, const char* command) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        // These values go in as fields, each known by its number, and not by position as in
        // menu_text.
        AddShortField(&buffer, 2, 684, kWordModeGive);
        AddStringField(&buffer, const_cast<LPSTR>(command), 1, kWordModeGive, 0);
        AddStringField(&buffer, const_cast<LPSTR>(menu), 7, kWordModeGive, 0);
        AddShortField(&buffer, 1, 441, kWordModeGive);
        AddShortField(&buffer, 0, 3, kWordModeGive);
        return DispatchWordCommand(&buffer, 433, kWordOptionsRun, false);
    }

    Session session;
};

TEST_F(CommandsTest, MenuNamesByTypeAndNumber) {
    char name[64];
    EXPECT_EQ(GetWordMenuName(6, name, sizeof name), kDone);
    EXPECT_STREQ(name, "&Tools");
    EXPECT_EQ(GetWordMenuName(221, name, sizeof name), kDone);
    EXPECT_STREQ(name, "Text");
    EXPECT_EQ(GetWordMenuName(299, name, sizeof name), kNotFound);
    // Four bytes hold three characters and the closing null, so "&Tools" becomes "&To" and the
    // call still succeeds.
    char small[4];
    EXPECT_EQ(GetWordMenuName(6, small, sizeof small), kDone);
    EXPECT_STREQ(small, "&To") << "cut to the buffer";
}

TEST_F(CommandsTest, ItemsAreAddedReadAndRemoved) {
    // The menu may already have items, so the checks count from here: the two new ones are before
    // + 1 and before + 2.
    const short before = item_count("Text", 2);
    EXPECT_EQ(CAPIAddMenuItem(0, "Text", "(Separator)", "Sep1", 0xFFFF, 2), kDone);
    // The menu name is written in lower case on purpose: it must find the same menu as "Text".
    EXPECT_EQ(CAPIAddMenuItem(0, "text", "VELM_Private3", "VELM6WAYCOOL1", 0xFFFF, 2), kDone);
    EXPECT_EQ(item_count("Text", 2), before + 2);
    EXPECT_EQ(menu_text(33085, "Text", 2, before + 1), "(Separator)") << "a separator answers its name";
    EXPECT_EQ(menu_text(33085, "Text", 2, before + 2), "VELM6WAYCOOL1");
    EXPECT_EQ(menu_text(33086, "Text", 2, before + 2), "VELM_Private3");
    EXPECT_EQ(remove_item("Text", "VELM_Private3"), kDone);
    EXPECT_EQ(remove_item("Text", "(Separator)"), kDone);
    EXPECT_EQ(item_count("Text", 2), before);
    // The first removal took the item away, so a second one finds nothing and must say so.
    EXPECT_EQ(remove_item("Text", "VELM_Private3"), kNotFound);
    EXPECT_EQ(CAPIAddMenuItem(0, "No Such Menu", "X", "X", 0xFFFF, 2), kNotFound);
}

TEST_F(CommandsTest, ItemsInAnAddinsContextGoWithItAndAreNotKept) {
    // The first argument of CAPIAddMenuItem ties an item to this add-in, while 0 makes it the
    // user's own. Only the second kind is expected in the serialized menus.
    const WORD addin = session.add_addin();
    const short before = item_count("&Tools", 0);
    EXPECT_EQ(CAPIAddMenuItem(addin, "&Tools", "PixBar6", "VELM PixBar", 0xFFFF, 0), kDone);
    EXPECT_EQ(CAPIAddMenuItem(0, "&Tools", "MyMacro", "My Macro", 0xFFFF, 0), kDone);
    EXPECT_EQ(item_count("&Tools", 0), before + 2);
    const std::string kept = serialize_customised_menus(session.menus());
    EXPECT_EQ(kept.find("PixBar6"), std::string::npos) << kept;
    EXPECT_NE(kept.find("MyMacro"), std::string::npos) << "the user's own item is kept";
    session.remove_addin(addin);
    EXPECT_EQ(item_count("&Tools", 0), before + 1);
    // Removing the add-in closes the gap: "MyMacro" was item before + 2 and is now before + 1.
    EXPECT_EQ(menu_text(33086, "&Tools", 0, before + 1), "MyMacro");
}

TEST_F(CommandsTest, SelectionAndTextOfTheDocument) {
    document().type("Teh cat  sat");
    // In "Teh cat  sat" position 1 lies inside "Teh". 33046 widens the empty selection to 0 to 4,
    // and 33135 and 33136 then answer its two ends.
    document().select(1, 1);
    EXPECT_EQ(CAPIRegister(1, "X"), kBadValue) << "no add-in has identifier 1";
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    EXPECT_EQ(DispatchWordCommand(&buffer, 33046, kWordOptionsRun, false), kDone);
    short start = 0, end = 0;
    EXPECT_EQ(call_short(33135, {}, start), kDone);
    EXPECT_EQ(call_short(33136, {}, end), kDone);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4) << "the word and the space after it";
    document().select(6, 6);
    // Called for its effect on the selection alone; the value put in `start` is not used. From 6,
    // inside "cat", the selection becomes 4 to 9, because both spaces after the word belong to it.
    call_short(33046, {}, start);
    char text[64];
    InitWordCommand(&buffer, kWordTypeString, text, sizeof text);
    AddShortArgument(&buffer, 4);
    AddShortArgument(&buffer, 9);
    EXPECT_EQ(DispatchWordCommand(&buffer, 33138, kWordOptionsRun, true), kDone);
    EXPECT_STREQ(text, "cat  ");

    // The selection is still 4 to 9, as reading text with 33138 leaves it alone. 32897 followed by
    // 32786 therefore puts "dog  " exactly where "cat  " was.
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    EXPECT_EQ(DispatchWordCommand(&buffer, 32897, kWordOptionsRun, false), kDone);
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArgument(&buffer, "dog  ");
    EXPECT_EQ(DispatchWordCommand(&buffer, 32786, kWordOptionsRun, false), kDone);
    // The closing \r was never typed: the document's text ends with its last paragraph mark.
    EXPECT_EQ(document().text(), "Teh dog  sat\r");
}

TEST_F(CommandsTest, SpellingSuggestionsFillTheArray) {
    if (!session.speller().usable()) GTEST_SKIP() << "no en_US dictionary installed";
    struct Case {
        const char* word;
        bool correct;
    };
    for (const Case& c : {Case{"spelling", true}, Case{"speling", false}, Case{"a", true}}) {
        HGLOBAL shape_handle = 0;
        LPWORD shape = MakeArrayShape(&shape_handle, 1, 5);
        ASSERT_NE(shape, nullptr);
        char slots[5][64];
        // Filled with x so that a slot the command clears can be told from one it never touched.
        std::memset(slots, 'x', sizeof slots);
        LPSTR elements[5] = {slots[0], slots[1], slots[2], slots[3], slots[4]};
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        // 64 is the size of each element and must match the second dimension of `slots`, since it
        // is the limit for writing there.
        AddStringArrayArgument(&buffer, shape, elements, 64);
        AddStringArgument(&buffer, c.word);
        EXPECT_EQ(DispatchWordCommand(&buffer, 32912, kWordOptionsRun, true), kDone);
        const short count = buffer.result.value.short_value;
        // A correct word is a success with a count of 0, and the first slot must then be an empty
        // string.
        if (c.correct) {
            EXPECT_EQ(count, 0) << c.word;
            EXPECT_STREQ(slots[0], "") << "the array is cleared";
        } else {
            ASSERT_GT(count, 0) << c.word;
            EXPECT_LE(count, 5);
            bool offered = false;
            for (int i = 0; i < count; ++i) offered = offered || std::string(slots[i]) == "spelling";
            EXPECT_TRUE(offered) << "the right spelling is among the suggestions";
            // An empty string marks the end of a list that does not fill the array. With five
            // suggestions there is no slot left for it, and slots[5] would lie outside the array.
            if (count < 5) {
                EXPECT_STREQ(slots[count], "");
            }
        }
        // `shape` points into this memory block, so it is unlocked and freed only after the last
        // call that uses it.
        GlobalUnlock(shape_handle);
        GlobalFree(shape_handle);
    }
}

TEST_F(CommandsTest, EditingOptionReadsBackAndSets) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    // The field starts at -5, which is neither on nor off, so the 1 found afterwards must have
    // been written by the command.
    AddShortField(&buffer, -5, 657, kWordModeReadBack);
    EXPECT_EQ(DispatchWordCommand(&buffer, 224, kWordOptionsReadOnly, false), kDone);
    EXPECT_EQ(buffer.arguments[0].value.short_value, 1);
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddShortField(&buffer, 0, 657, kWordModeGive);
    EXPECT_EQ(DispatchWordCommand(&buffer, 224, kWordOptionsRun, false), kDone);
    EXPECT_FALSE(session.word_selection());
}

TEST_F(CommandsTest, EditingOptionsWithoutTheirFieldAnswerThatNothingWasDone) {
    // The option is on and the fields below carry 0, so a command that wrongly took one of them
    // would switch it off and be noticed.
    session.set_word_selection(true);
    struct Case {
        const char* what;
        WORD options;
        short value;
        WORD field;
        WORD mode;
    };
    const Case cases[] = {
        {"carried out without any field", kWordOptionsRun, 0, 0, 0},
        {"carried out with another field", kWordOptionsRun, 0, 658, kWordModeGive},
        {"carried out with 657 only to read", kWordOptionsRun, 0, 657, kWordModeReadBack},
        {"read without any field", kWordOptionsReadOnly, 0, 0, 0},
        {"read with 657 only given", kWordOptionsReadOnly, 0, 657, kWordModeGive},
    };
    for (const Case& c : cases) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        // A field number of 0 in the table means that no field is added at all.
        if (c.field) AddShortField(&buffer, c.value, c.field, c.mode);
        EXPECT_EQ(DispatchWordCommand(&buffer, 224, c.options, false), kMissingField) << c.what;
        EXPECT_TRUE(session.word_selection()) << c.what;
    }
}

TEST_F(CommandsTest, CommandsWithoutArgumentsRefuseThemAndChangeNothing) {
    document().type("Teh cat sat");
    // An empty selection inside "cat" shows whether a refused command ran after all: 33046, for
    // one, would have changed it to 4 to 8.
    document().select(5, 5);
    for (WORD command : {33046, 33135, 33136, 32897, 192, 194}) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
        AddShortArgument(&buffer, 1);
        EXPECT_EQ(DispatchWordCommand(&buffer, command, kWordOptionsRun, true), kBadArgumentCount) << command;
        // The result record must stay at 0 too, so a refused call cannot be taken for one that
        // answered.
        EXPECT_EQ(buffer.result.value.short_value, 0) << command;
        EXPECT_EQ(document().text(), "Teh cat sat\r") << command;
        EXPECT_EQ(document().selection_start(), 5u) << command;
        EXPECT_EQ(document().selection_end(), 5u) << command;
    }
}

// A view that keeps what the status line was told.
class StatusView : public SessionView {
public:
    CommandOutcome run_command(const std::string&) override { return CommandOutcome::Unknown; }
    void check_spelling() override {}
    void show_thesaurus() override {}
    void menus_changed(MenuType) override {}
    void document_changed() override {}
    // Keeps only the latest text; an earlier one is overwritten.
    void show_status(const std::string& text) override { status = text; }
    std::string status;
};

// Calls 32912 for `word` with `slots` element buffers of 64 bytes, one of
// them null when `null_slot` names it; `filled` says which were written.
WORD suggest(const char* word, std::size_t slots, std::vector<bool>& filled, int null_slot = -1) {
    HGLOBAL shape_handle = 0;
    LPWORD shape = MakeArrayShape(&shape_handle, 1, static_cast<int>(slots));
    std::vector<std::string> buffers(slots, std::string(64, 'x'));
    std::vector<LPSTR> elements;
    // A null slot keeps its buffer in `buffers`, though the command never gets its address, so
    // `filled` has an entry for each slot. The pointers stay valid because `buffers` is not
    // resized.
    for (std::size_t i = 0; i < slots; ++i)
        elements.push_back(static_cast<int>(i) == null_slot ? nullptr : buffers[i].data());
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArrayArgument(&buffer, shape, elements.data(), 64);
    AddStringArgument(&buffer, word);
    const WORD answer = DispatchWordCommand(&buffer, 32912, kWordOptionsRun, true);
    filled.clear();
    // An empty string counts as written as well, since its first byte is then 0 and no longer x.
    for (const std::string& b : buffers) filled.push_back(b[0] != 'x');
    GlobalUnlock(shape_handle);
    GlobalFree(shape_handle);
    return answer;
}

TEST_F(CommandsTest, SuggestionsNeedRoomThatCanBeTrustedAndWriteNothingElse) {
    if (!session.speller().usable()) GTEST_SKIP() << "no en_US dictionary installed";
    struct Case {
        std::size_t slots;
        int null_slot;
        bool done;
    };
    // From 1 to 32 elements are accepted, so 0 and 33 lie just outside. In the third case one null
    // among five refuses the whole call, and the good slots before it must stay untouched too.
    const Case cases[] = {{0, -1, false}, {33, -1, false}, {5, 2, false}, {32, -1, true}, {1, -1, true}};
    for (const Case& c : cases) {
        std::vector<bool> filled;
        EXPECT_EQ(suggest("speling", c.slots, filled, c.null_slot) == kDone, c.done) << c.slots;
        if (c.done) continue;
        for (bool f : filled) EXPECT_FALSE(f) << "nothing written for " << c.slots;
    }
}

TEST_F(CommandsTest, WithoutADictionarySuggestionsAreRefusedAndTheStatusLineSaysWhy) {
    Session bare(LanguageFiles{"/nonexistent/dictionary", kDefaultThesaurus});
    StatusView view;
    bare.set_view(&view);
    tests::answer_commands_with(&bare);
    // Even the correct word must fail: a count of 0 would claim that it had been checked and found
    // right.
    for (const char* word : {"speling", "spelling"}) {
        std::vector<bool> filled;
        EXPECT_EQ(suggest(word, 5, filled), kCommandFailed) << word << " is not judged";
        for (bool f : filled) EXPECT_FALSE(f) << word;
    }
    EXPECT_EQ(view.status, "No dictionary is installed.");
    // `bare` and `view` end with this test, so the fixture's session takes over again before they
    // are gone.
    tests::answer_commands_with(&session);
}

TEST_F(CommandsTest, AutoCorrectEntryCorrectsLaterTyping) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    // Field 205 carries the text to be replaced and 626 its replacement.
    AddStringField(&buffer, const_cast<LPSTR>("teh"), 205, kWordModeGive, 0);
    AddStringField(&buffer, const_cast<LPSTR>("the"), 626, kWordModeGive, 0);
    AddShortField(&buffer, 1, 152, kWordModeGive);
    EXPECT_EQ(DispatchWordCommand(&buffer, 378, kWordOptionsRun, false), kDone);
    // The characters go through the session one by one, as typing does. The space corrects the
    // first "teh" and the full stop the last one.
    for (char c : std::string("teh cat teh.")) session.type_character(c);
    EXPECT_EQ(document().text(), "the cat the.\r");
}

// A view that records the commands it is asked to run by name.
class RecordingView : public SessionView {
public:
    // The name is noted before the outcome is chosen, so a command that fails still shows that the
    // view was asked. The three outcomes come back to the caller as kDone, kCommandFailed and
    // kNotFound.
    CommandOutcome run_command(const std::string& name) override {
        ran.push_back(name);
        if (name == "ToolsMacro") return CommandOutcome::NotAvailable;
        return name == "FileNew" ? CommandOutcome::Ran : CommandOutcome::Unknown;
    }
    void check_spelling() override {}
    void show_thesaurus() override {}
    void menus_changed(MenuType) override {}
    void document_changed() override {}
    std::vector<std::string> ran;
};

TEST_F(CommandsTest, ActionTextsRunByNameInTheDocumentTheyWereFor) {
    RecordingView view;
    session.set_view(&view);
    // SetUp opened the first document, so this is the second, and contexts 1 and 2 both name a
    // document.
    session.new_document();
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeDouble, nullptr, 0);
    ASSERT_EQ(DispatchWordCommand(&buffer, 33015, kWordOptionsReadOnly, true), kDone);
    EXPECT_EQ(buffer.result.value.double_value, 2.0) << "the second document is active";

    struct Case {
        double context;
        const char* text;
        WORD expected;
        bool runs;
    };
    // Contexts 0, 1 and 2 reach the view. The last three are refused before it is asked, so `ran`
    // stays empty even though "FileNew" is a command it would run.
    const Case cases[] = {
        {2, "FileNew", kDone, true},
        {0, "ToolsMacro", kCommandFailed, true},
        {1, "NoSuchCommand", kNotFound, true},
        {3, "FileNew", kBadValue, false},   // no third document
        {-1, "FileNew", kBadValue, false},
        {1.5, "FileNew", kBadValue, false},
    };
    for (const Case& c : cases) {
        // `ran` gathers names across calls, so it is emptied to let each case be compared on its
        // own.
        view.ran.clear();
        InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
        AddDoubleArgument(&buffer, c.context);
        AddStringArgument(&buffer, c.text);
        EXPECT_EQ(DispatchWordCommand(&buffer, 32947, kWordOptionsReadOnly, false), c.expected) << c.context;
        EXPECT_EQ(view.ran, c.runs ? std::vector<std::string>{c.text} : std::vector<std::string>{}) << c.context;
    }
    // The arguments must be a real and a text.
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    // The value 1 would be a valid context as a real; it is the short type that is refused.
    AddShortArgument(&buffer, 1);
    AddStringArgument(&buffer, "FileNew");
    EXPECT_EQ(DispatchWordCommand(&buffer, 32947, kWordOptionsRun, false), kBadArgumentType);
    // 33015 answers a real, so a result record prepared for a short does not fit.
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    EXPECT_EQ(DispatchWordCommand(&buffer, 33015, kWordOptionsRun, true), kBadResultRecord);
    // The session outlives the local view, so the pointer to it is taken back here.
    session.set_view(nullptr);
}

TEST_F(CommandsTest, MalformedCallsAnswerErrors) {
    // Zeroed records have type 0, which is what the kBadArgumentType case relies on.
    WordArgument arguments[2]{};
    WordArgument result{};
    struct Case {
        WORD command, options, count;
        WordArgument* args;
        WordArgument* result;
        WORD expected;
    };
    // Only two records stand behind the count of 35, so that call has to be refused from the count
    // alone, before the records are read.
    const Case cases[] = {
        {1, 2, 0, nullptr, nullptr, kUnknownCommand},
        {33088, 2, 35, arguments, &result, kBadArgumentCount},
        {33088, 2, 1, nullptr, &result, kBadArgumentCount},
        {33088, 2, 2, arguments, &result, kBadArgumentType},  // records of type 0
        {33249, 2, 0, nullptr, nullptr, kBadResultRecord},
        {33249, 7, 0, nullptr, &result, kBadValue},
        {433, 2, 2, arguments, nullptr, kMissingField},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dispatch(session, c.command, c.options, c.count, c.args, c.result), c.expected) << c.command;
    // A string result with no buffer is refused, not written.
    arguments[0].flags = kWordTypeShort;
    // Both arguments are now proper shorts, so the refusal can come only from the result, whose
    // flags say text while its zeroed value holds no buffer.
    arguments[1].flags = kWordTypeShort;
    arguments[1].value.short_value = 6;
    result.flags = kWordTypeString;
    EXPECT_EQ(dispatch(session, 33088, 2, 2, arguments, &result), kBadResultRecord);
}

}  // namespace
