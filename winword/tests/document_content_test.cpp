/*
 * Turns a Document into DocumentContent with content_of, loads that into a fresh Document with
 * load_content, and compares the two. The content in between is checked as well, which shows which
 * half of the trip lost something. A freshly loaded document must not count as changed.
 */
#include <gtest/gtest.h>

#include "model/document_content.h"

namespace {

using namespace winword;

TEST(DocumentContent, ParagraphsStylesAndSummaryRoundTrip) {
    Document document;
    document.type("Title line\rBody text");
    document.set_paragraph_style(0, "Heading 1");
    document.summary().title = "Report";
    document.summary().author = "Smith";
    const formats::DocumentContent content = content_of(document);
    ASSERT_EQ(content.paragraphs.size(), 2u);
    EXPECT_EQ(content.paragraphs[0].text, "Title line");
    EXPECT_EQ(content.paragraphs[0].style, "Heading 1");
    EXPECT_EQ(content.paragraphs[1].text, "Body text");
    EXPECT_EQ(content.summary.author, "Smith");

    Document loaded;
    load_content(loaded, content);
    EXPECT_EQ(loaded.text(), document.text());
    EXPECT_EQ(loaded.paragraph_style(0), "Heading 1");
    EXPECT_EQ(loaded.summary().title, "Report");
    EXPECT_FALSE(loaded.dirty());
}

}  // namespace

namespace {

using namespace winword;

TEST(DocumentContent, StylesDirectFormattingAndTemplateRoundTrip) {
    Document document;
    document.type("Heading\rSome bold words");
    StyleDefinition quote;
    quote.name = "Quote";
    quote.character.italic = true;
    ASSERT_EQ(document.define_style(quote), StyleError::None);
    // An empty selection is enough here: apply_style acts on the whole paragraph that holds it.
    document.select(0, 0);
    document.apply_style("Heading 2");
    // "Heading" and its paragraph mark take positions 0 to 7 and "Some " 8 to 12, so 13 to 17 is
    // exactly "bold".
    document.select(13, 17);
    document.set_bold(true);
    document.set_font("Arial");
    document.set_template_path("C:\\WINWORD\\TEMPLATE\\LETTER.DOT");
    const formats::DocumentContent content = content_of(document);
    // The runs cover 5 + 4 of the paragraph's 15 characters. The plain " words" after them gets no
    // run of its own.
    ASSERT_EQ(content.paragraphs[1].runs.size(), 2u);
    EXPECT_EQ(content.paragraphs[1].runs[0].length, 5u);
    EXPECT_TRUE(content.paragraphs[1].runs[0].change.empty());
    EXPECT_EQ(content.paragraphs[1].runs[1].length, 4u);
    EXPECT_EQ(content.paragraphs[1].runs[1].change.font, "Arial");

    Document loaded;
    load_content(loaded, content);
    EXPECT_EQ(loaded.paragraph_style(0), "Heading 2");
    EXPECT_TRUE(loaded.character_format_at(14).bold);
    // Position 12 is the space just before "bold", so this catches formatting that comes back one
    // character early.
    EXPECT_FALSE(loaded.character_format_at(12).bold);
    EXPECT_EQ(loaded.character_format_at(16).font, "Arial");
    ASSERT_NE(loaded.styles().find("Quote"), nullptr);
    EXPECT_EQ(loaded.styles().find("Quote")->character.italic, true);
    EXPECT_EQ(loaded.template_path(), "C:\\WINWORD\\TEMPLATE\\LETTER.DOT");
    EXPECT_FALSE(loaded.dirty());
}

}  // namespace
