// The text loader: strings joined after "!", three buffers in turn.
#include <gtest/gtest.h>

#include <string>

#include "addin/load_text.h"
#include "addin/string_ids.h"
#include "velmfile_test_support.h"

namespace {

using namespace velmfile;
using velmfile_test::VelmfileTest;

// Asks LoadText for texts by number and compares the result, then keeps several returned pointers
// to see when a buffer is used again. The caller gets a pointer into a shared buffer, so each text
// in the table is compared before the next is loaded.
TEST_F(VelmfileTest, TextsBeginningWithAMarkGoOnWithTheNextNumber) {
    struct Case {
        UINT number;
        const char* text;
    };
    // The second number starts inside the first text and gives only its tail, so joining begins at
    // whatever number is asked for. The last two numbers give an empty string, not null.
    const Case cases[] = {
        {kTextUnableToComply,
         "I'm sorry, I am unable to comply. Either no file has been selected, or the file is already open by an "
         "application. Please select a file or close the open file from Word's File menu."},
        {kTextUnableToComply + 1,
         "or the file is already open by an application. Please select a file or close the open file from Word's "
         "File menu."},
        {kTextBuiltInTypeList,
         "Word Document|*.doc|Document Template|*.dot|Text Only|*.txt|Text Only with Line Breaks|*.txt|"
         "MS-DOS Text|*.txt|MS-DOS Text with Line Breaks|*.txt|Rich Text Format|*.rtf|"},
        {kTextCannotDeleteAllFiles, "Cannot Delete \"All Files\" Filter."},
        {kTextGlobalAllocFailed, "GlobalAlloc failed\r\n"},
        {10028, ""},
        {9999, ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(LoadText(c.number), c.text) << c.number;
}

TEST_F(VelmfileTest, TheLastThreeTextsStayValid) {
    LPCSTR first = LoadText(kTextDocumentsCubbyhole);
    LPCSTR second = LoadText(kTextTemplatesCubbyhole);
    LPCSTR third = LoadText(kTextClipartCubbyhole);
    EXPECT_STREQ(first, "Documents");
    EXPECT_STREQ(second, "User Templates");
    EXPECT_STREQ(third, "Clipart Pictures");
    // This overwrites what first points to, so first is compared only as an address from here on.
    LPCSTR fourth = LoadText(kTextAutosaveCubbyhole);
    EXPECT_EQ(fourth, first) << "the fourth call takes the first buffer again";
    EXPECT_STREQ(second, "User Templates");
}

}  // namespace
