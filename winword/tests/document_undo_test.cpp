// Undo and redo in the document model: every change goes back to exactly
// the document before it (text, paragraph styles and formatting, character
// formatting, styles and selection), typing goes back as one run, groups as
// one change.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/document.h"

namespace {

using namespace winword;

// Everything of a document's content that undo puts back.
struct State {
    std::string text;
    std::vector<std::string> paragraph_styles;
    std::string formats;  // a letter per character for its direct formatting
    std::vector<std::string> styles;
    std::vector<ParagraphChange> paragraph_formats;
    // The defaulted comparison covers each member in turn, so a field added here is compared
    // without further work, provided its type has an operator== of its own.
    bool operator==(const State&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// State. The paragraph formats are not printed: two states that look alike in a failure message
// may still differ there.
void PrintTo(const State& state, std::ostream* out) {
    std::string text = state.text;
    // Works on a copy, since a raw carriage return would garble the message on a terminal.
    std::replace(text.begin(), text.end(), kParagraphMark, '|');
    *out << '"' << text << "\" formats " << state.formats << " paragraphs";
    for (const std::string& style : state.paragraph_styles) *out << " [" << style << ']';
    *out << ' ' << state.styles.size() << " styles";
}

State state_of(const Document& document) {
    State state{document.text(), {}, {}, document.styles().names(false), {}};
    for (std::size_t p = 0; p < document.paragraph_count(); ++p) {
        state.paragraph_styles.push_back(document.paragraph_style(p));
        state.paragraph_formats.push_back(document.direct_paragraph_format(p));
    }
    for (std::size_t i = 0; i < document.length(); ++i) {
        const CharacterChange change = document.direct_format_at(i);
        // Each attribute is a base-three digit: 0 for unset, 1 for explicitly off, 2 for
        // explicitly on. Bold on with italic explicitly off gives 2 + 3 = 5, the letter 'f'; all
        // three on give 26, the character after 'z'. Unset and off must stay distinct, because
        // undo has to bring back that difference too.
        const int bits = (change.bold ? 1 + *change.bold : 0) + 3 * (change.italic ? 1 + *change.italic : 0) +
                         9 * (change.underline ? 1 + *change.underline : 0);
        state.formats += static_cast<char>('a' + bits);
    }
    return state;
}

// One change of each kind the document knows, at places a seed chooses.
void change_at_random(Document& document, std::mt19937& random) {
    // Both bounds are inclusive and the length is unsigned, so it must be at least 1 here. The
    // final paragraph mark sees to that: even an emptied document reads "\r".
    auto place = [&] { return std::uniform_int_distribution<std::size_t>(0, document.length() - 1)(random); };
    // The two draws run in this order, so a seed repeats its sequence.
    const std::size_t a = place(), b = place();
    document.select(a, b);
    switch (random() % 9) {
    case 0: document.type("word "); break;
    case 1: document.type("split\rhere"); break;
    // The added 1 makes the selection hold at least one character when a equals b, and it still
    // ends within the length.
    case 2: document.select(std::min(a, b), std::max(a, b) + 1); document.delete_selection(); break;
    case 3: document.select(std::min(a, b), std::max(a, b) + 1); document.set_bold(true); break;
    case 4: document.apply_style(random() % 2 ? "Heading 1" : "Heading 2"); break;
    // The first backspace takes away the x, the second whatever stands before a, so one turn can
    // leave several undo steps.
    case 5: document.select(a, a); document.type("x"); document.backspace(); document.backspace(); break;
    case 6: {
        StyleDefinition style;
        // With only three names, later turns define a style that already exists.
        style.name = "Mine" + std::to_string(random() % 3);
        style.character.italic = true;
        document.define_style(style);
        document.apply_style(style.name);
        break;
    }
    case 8: {
        ParagraphChange change;
        change.alignment = static_cast<formats::Alignment>(random() % 4);
        change.left_indent = static_cast<int>(random() % 3) * 720;
        document.apply_paragraph_change(change);
        break;
    }
    // Reached for 7 alone, as 8 has its own case.
    default: document.select(std::min(a, b), std::max(a, b) + 1); document.clear_character_formatting(); break;
    }
}

TEST(DocumentUndo, EveryChangeGoesBackToTheDocumentBeforeItAndForwardAgain) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        Document document;
        // Loading the text this way leaves nothing to undo, so the undo loop below stops exactly
        // here.
        document.replace_all("First paragraph of text.\rSecond one, longer than the first.\rThird.");
        std::vector<State> states{state_of(document)};
        // A turn makes at most three changing calls, 90 in all, which stays under the hundred
        // changes kept.
        for (int change = 0; change < 30; ++change) {
            change_at_random(document, random);
            states.push_back(state_of(document));
        }
        // Back to the start, state by state; some changes were several steps.
        std::vector<State> seen{state_of(document)};
        while (document.undo()) seen.push_back(state_of(document));
        EXPECT_EQ(seen.back(), states.front()) << "seed " << seed;
        // Searched for rather than matched by index, because undo also passes through states
        // between two recorded ones.
        for (const State& state : states)
            EXPECT_NE(std::find(seen.begin(), seen.end(), state), seen.end()) << "seed " << seed << ": a state undo skipped";
        // And forward again through the same states.
        for (auto it = seen.rbegin() + 1; it != seen.rend(); ++it) {
            // The reversed list begins with the state the document is already in, hence the start
            // one past it.
            ASSERT_TRUE(document.redo()) << "seed " << seed;
            EXPECT_EQ(state_of(document), *it) << "seed " << seed;
        }
        EXPECT_FALSE(document.redo());
    }
}

TEST(DocumentUndo, TypingGoesBackAsOneRunUntilTheInsertionPointMoves) {
    Document document;
    for (char c : std::string("one two")) document.type(std::string(1, c), true);
    // Correcting a character does not end the run: the last undo below goes from "one two"
    // straight to the empty document.
    document.backspace();
    document.type("o", true);
    document.select(3, 3);  // the insertion point moves: a new run
    for (char c : std::string(" and")) document.type(std::string(1, c), true);
    document.select(0, 0);
    document.type("Pasted ");  // not typed: a change of its own
    struct Step {
        const char* text;
        std::size_t caret;
    };
    const Step undone[] = {{"one and two\r", 0}, {"one two\r", 3}, {"\r", 0}};
    for (const Step& step : undone) {
        ASSERT_TRUE(document.undo());
        EXPECT_EQ(document.text(), step.text);
        EXPECT_EQ(document.selection_caret(), step.caret) << step.text;
    }
    EXPECT_FALSE(document.can_undo());
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(document.text(), "one two\r");
    EXPECT_EQ(document.selection_caret(), 7u) << "redo puts the insertion point where the change left it";
}

TEST(DocumentUndo, AGroupGoesBackAsOneAndANewChangeEndsTheRedo) {
    Document document;
    document.replace_all("cat one\rcat two\rcat three");
    document.select(8, 8);
    document.apply_style("Heading 1");
    const State before = state_of(document);
    {
        // Changes inside, before and after the stretch the group holds so far.
        const Document::ChangeGroup group(document);
        // "dog" is as long as "cat", so the later offsets still hold after each replacement.
        for (std::size_t at : {8u, 0u, 16u}) {
            document.select(at, at + 3);
            document.type("dog");
        }
        document.select(0, 0);
        document.type("A\r");
    }
    // The group has closed at the brace above, which must happen before the undo.
    EXPECT_EQ(document.text(), "A\rdog one\rdog two\rdog three\r");
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(state_of(document), before);
    ASSERT_TRUE(document.can_redo());
    document.select(0, 0);
    document.type("A ");
    EXPECT_FALSE(document.can_redo()) << "a new change leaves nothing to redo";
    // A document read anew has nothing to undo.
    document.replace_all("read from a file");
    EXPECT_FALSE(document.can_undo());
}

TEST(DocumentUndo, OnlyTheLatestHundredChangesAreKept) {
    Document document;
    for (int i = 0; i < 130; ++i) {
        document.select(0, 0);
        document.type("x");
    }
    int undone = 0;
    while (document.undo()) ++undone;
    EXPECT_EQ(undone, 100);
    // The 30 oldest insertions can no longer be undone, so their characters remain.
    EXPECT_EQ(document.text(), std::string(30, 'x') + "\r");
}

}  // namespace
