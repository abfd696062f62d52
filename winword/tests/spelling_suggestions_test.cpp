// The order of spelling suggestions, and the speller's answers kept and
// worked out ahead: always the answer the dictionary itself gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "language/spelling_answers.h"
#include "language/spelling_pause.h"
#include "language/suggestion_order.h"
#include "language/word_commonness.h"
#include "language/word_scan.h"
#include "testing/desktop_test.h"

namespace {

using namespace winword;
using Words = std::vector<std::string>;

TEST(EditDistance, CountsInsertionsDeletionsChangesAndSwapsWithoutRegardToCase) {
    // A swap of neighbours counts as one edit, so "teh" is 1 from "the" and "abcd" is 2 from
    // "badc". "kitten" to "sitting" takes two changes and one insertion.
    const struct {
        const char* a;
        const char* b;
        std::size_t distance;
    } cases[] = {
        {"teh", "the", 1}, {"Teh", "The", 1},      {"speling", "spelling", 1}, {"speling", "spieling", 1},
        {"cat", "cat", 0}, {"CAT", "cat", 0},      {"cat", "cut", 1},          {"cat", "", 3},
        {"", "ab", 2},     {"abcd", "badc", 2},    {"receive", "recieve", 1},  {"kitten", "sitting", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " " << c.b;
}

// A dictionary of the test's own: its answers by word.
SuggestionSource source(std::map<std::string, Words> answers) {
    // The map is captured by value, so the returned source stays usable after the argument is
    // gone. A word it lacks gets an empty list, as if the dictionary had no suggestions.
    return [answers](const std::string& word) {
        auto it = answers.find(word);
        return it == answers.end() ? Words{} : it->second;
    };
}

TEST(SuggestionOrder, TheNearestFirstThenTheCommonestThenTheDictionarysOrder) {
    // The grade of "the" serves as the probe for the lists. Without grades "spelling" could not be
    // lifted over "spieling", which the first case expects.
    if (commonness_level("the") == kUncommonWord) GTEST_SKIP() << "the graded word lists are not installed";
    // In the second case "zzqa" is one insertion from "zzq" while "the" is three changes away, so
    // distance has to win over commonness.
    const struct {
        const char* word;
        Words dictionary;
        Words expected;
    } cases[] = {
        // All one edit away: the common word first.
        {"speling", {"spieling", "spelling", "seeling"}, {"spelling", "spieling", "seeling"}},
        // Nearer before commoner.
        {"zzq", {"the", "zzqa"}, {"zzqa", "the"}},
        // Equal in both: the dictionary's order stays.
        {"xqz", {"xqza", "xqzb"}, {"xqza", "xqzb"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ordered_suggestions(c.word, source({{c.word, c.dictionary}})), c.expected) << c.word;
}

TEST(SuggestionOrder, ACapitalisedWordAlsoTakesTheLowerCaseFormsSuggestionsCapitalised) {
    // The two lists overlap once the second is capitalised: "the", "eh" and "tea" become "The",
    // "Eh" and "Tea", and "The" is already among the answers for "Teh".
    const SuggestionSource dictionary = source({{"Teh", {"Te", "Th", "The"}}, {"teh", {"the", "eh", "tea"}}});
    const Words ordered = ordered_suggestions("Teh", dictionary);
    ASSERT_FALSE(ordered.empty());
    // All the candidates are one edit from "Teh", so only the word grades can bring "The" to the
    // front; without them its place is left unchecked.
    if (commonness_level("the") != kUncommonWord) {
        EXPECT_EQ(ordered.front(), "The");
    }
    EXPECT_EQ(std::count(ordered.begin(), ordered.end(), "The"), 1) << "merged without duplicates";
    for (const char* expected : {"Te", "Th", "Eh", "Tea"})
        EXPECT_NE(std::find(ordered.begin(), ordered.end(), expected), ordered.end()) << expected;
    // Neither an all-capitals word nor a lower-case one asks twice.
    int asked = 0;
    // Counts how often the dictionary is consulted. The counter is captured by reference so that
    // the loop can set it back to zero before each word. "McDonlad" is there because a capital
    // further inside the word also rules out the second question.
    const SuggestionSource counting = [&asked](const std::string&) {
        ++asked;
        return Words{};
    };
    for (const char* word : {"TEH", "teh", "McDonlad"}) {
        asked = 0;
        ordered_suggestions(word, counting);
        EXPECT_EQ(asked, 1) << word;
    }
}

TEST(SuggestionOrder, TheInstalledDictionaryPutsTheWordMeantFirst) {
    Speller speller(kDefaultDictionary);
    if (!speller.usable()) GTEST_SKIP() << "no en_US dictionary installed";
    if (commonness_level("the") == kUncommonWord) GTEST_SKIP() << "the graded word lists are not installed";
    const std::pair<const char*, const char*> cases[] = {
        {"Teh", "The"}, {"teh", "the"}, {"speling", "spelling"}, {"recieve", "receive"}, {"Recieve", "Receive"},
    };
    for (const auto& [word, meant] : cases) {
        const Words suggestions = speller.suggest(word, 5);
        ASSERT_FALSE(suggestions.empty()) << word;
        EXPECT_EQ(suggestions.front(), meant) << word;
    }
}

// Compares the kept answers with those of an independent speller. The speller is declared before
// the answers because members are initialised in declaration order and the answers are built from
// it.
class KeptAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        if (!speller.usable()) GTEST_SKIP() << "no en_US dictionary installed";
    }
    // Builds a new speller for each call and teaches it added_words, so nothing kept in the
    // fixture's speller or answers can influence the expected value. A correct word is expected
    // with an empty suggestion list.
    SpellingAnswer direct(const std::string& word, std::size_t limit) {
        Speller fresh(kDefaultDictionary);
        for (const std::string& added : added_words) fresh.add(added);
        SpellingAnswer answer{fresh.correct(word), {}};
        if (!answer.correct) answer.suggestions = fresh.suggest(word, limit);
        return answer;
    }
    Speller speller{kDefaultDictionary};
    SpellingAnswers answers{speller, kDefaultDictionary};
    Words added_words;
};

TEST_F(KeptAnswers, WorkedOutAheadOrOnTheSpotTheyAreTheDictionarysOwn) {
    const Words ahead = {"speling", "Teh", "cat", "recieve"};
    answers.look_ahead(ahead);
    // The words are worked out on another thread; without this wait has_answer could be asked
    // before they are finished.
    answers.wait_for_look_ahead();
    for (const std::string& word : ahead) {
        EXPECT_TRUE(answers.has_answer(word)) << word;
        EXPECT_EQ(answers.answer(word, 5), direct(word, 5)) << word;
        // The same word is asked for again with a smaller limit, so an answer already given for 5
        // must not come back unshortened for 2.
        EXPECT_EQ(answers.answer(word, 2), direct(word, 2)) << word << ", fewer asked for";
    }
    // Never seen: worked out now, then kept.
    EXPECT_FALSE(answers.has_answer("wierd"));
    EXPECT_EQ(answers.answer("wierd", 5), direct("wierd", 5));
    EXPECT_TRUE(answers.has_answer("wierd"));
}

TEST_F(KeptAnswers, AWordTheUserAddsIsNeverAnsweredFromWhatWasKeptBefore) {
    // Both words get kept answers before the dictionary changes. "velmishes" matters because
    // learning "velmish" can alter the suggestions for its neighbours, not just its own answer.
    answers.look_ahead({"velmish", "velmishes"});
    answers.wait_for_look_ahead();
    ASSERT_FALSE(answers.answer("velmish", 5).correct);
    answers.add_word("velmish");
    // Has to mirror add_word above: direct() learns only what this list holds, and would otherwise
    // compare against a dictionary without the new word.
    added_words.push_back("velmish");
    EXPECT_TRUE(answers.answer("velmish", 5).correct);
    EXPECT_EQ(answers.answer("velmishes", 5), direct("velmishes", 5));
    // The thread that works ahead has learned it too.
    answers.look_ahead({"velmish"});
    answers.wait_for_look_ahead();
    EXPECT_TRUE(answers.answer("velmish", 5).correct);
}

class SpellingPauseTest : public velm::testing::DesktopTest {};

TEST_F(SpellingPauseTest, TheWordsAroundTheInsertionPointAreWorkedOutOnceTheUserPauses) {
    Speller speller(kDefaultDictionary);
    if (!speller.usable()) GTEST_SKIP() << "no en_US dictionary installed";
    SpellingAnswers answers(speller, kDefaultDictionary);
    Document document;
    // The document is fetched through the callback, which refers to the local above; declared
    // later, the pause is destroyed before the document and the answers it uses.
    SpellingPause pause(answers, [&] { return &document; });
    document.type("A speling");
    pause.restart();
    // Stops one millisecond short of the pause. After the restart below the same happens again, so
    // nearly two pauses pass in total without one complete pause since the last restart.
    advance(SpellingPause::kPauseMs - 1);
    document.type(" eror");  // typing on starts the pause again
    pause.restart();
    advance(SpellingPause::kPauseMs - 1);
    // Any work wrongly started would be finished after this wait, so the check that follows cannot
    // pass merely because the thread was slow.
    answers.wait_for_look_ahead();
    EXPECT_FALSE(answers.has_answer("speling")) << "nothing while the user types";
    advance(1);
    answers.wait_for_look_ahead();
    for (const char* word : {"eror", "speling", "A"}) EXPECT_TRUE(answers.has_answer(word)) << word;
}

TEST(WordsAround, TheWordsNearTheInsertionPointComeFirstEachOnce) {
    Document document;
    document.type("alpha beta gamma delta beta epsilon");
    // This is offset 13, two letters into "gamma", which spans 11 to 16.
    const std::size_t in_gamma = std::string("alpha beta ga").size();
    // The order follows the distance from offset 13: "beta" ends 3 away, "delta" starts 4 away,
    // "alpha" ends 8 away and "epsilon" starts 15 away. The second "beta", 10 away, is dropped as
    // a repeat.
    EXPECT_EQ(words_around(document, in_gamma, 100), (Words{"gamma", "beta", "delta", "alpha", "epsilon"}));
    // A reach of 3 covers 10 to 16: "beta" ends at 10 and is taken, "delta" starts at 17 and is
    // not.
    EXPECT_EQ(words_around(document, in_gamma, 3), (Words{"gamma", "beta"}));
    EXPECT_EQ(words_around(document, 0, 0), (Words{"alpha"}));
}

}  // namespace
