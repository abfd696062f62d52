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
