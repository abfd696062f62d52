/*
 * Checks the records that the command buffer builds and what reaches Word's entry point. The tests
 * link their own WDCOMMANDDISPATCH, which saves each call in g_call and answers g_answer, so a
 * test sets the answer, makes a call and then reads g_call. Both are shared globals, so a test
 * must read g_call before the next dispatch replaces it. The array shape tests do not dispatch;
 * they work on global memory through the SystemTest fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/faults.h"
#include "testing/test_system.h"
#include "win16/kernel.h"
#include "wordaddin/word_command_buffer.h"

namespace {

// What the last call of Word's entry point received.
struct DispatchedCall {
    WORD command = 0;
    WORD options = 0;
    WORD count = 0;
    // Copies of the records, because the ready-made calls build theirs in a local buffer that is
    // gone once they return. Strings inside are still only pointers, so the tests pass literals,
    // which outlive the call.
    std::vector<WordArgument> arguments;
    bool had_result = false;
};
DispatchedCall g_call;
// Keeps its value from one test to the next, so a test that checks the answer sets it first.
WORD g_answer = 0;

}  // namespace

extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    // The count decides how many records are copied, so a count of 0 gives an empty vector.
    g_call = DispatchedCall{command, options, count, {arguments, arguments + count}, result != nullptr};
    // Text is written only for a string result with room for it. The copy stops one byte short of
    // the size and leaves the last byte alone, so a shortened text ends properly only if the
    // caller zeroed its array.
    if (result != nullptr && (result->flags & kWordTypeMask) == kWordTypeString && result->buffer_size > 0)
        std::strncpy(result->value.string, "Shortcut", result->buffer_size - 1);
    return g_answer;
}

namespace {

using velm::testing::SystemTest;

// Drops the bits outside the type mask, such as the given bit that field arguments carry, so that
// the bare type can be compared.
WORD type_of(const WordArgument& argument) { return argument.flags & kWordTypeMask; }

TEST(WordCommandBuffer, InitKeepsAStringBufferOnlyForAStringResult) {
    char text[16];
    const WORD types[] = {kWordTypeNone, kWordTypeShort, kWordTypeDouble, kWordTypeString};
    for (WORD type : types) {
        WordCommandBuffer buffer;
        // A non-zero fill makes any byte that the init misses show up in the checks below.
        std::memset(&buffer, 0xAB, sizeof buffer);
        // The text buffer is offered for every type, so a null pointer afterwards proves that it
        // was dropped.
        InitWordCommand(&buffer, type, text, sizeof text);
        EXPECT_EQ(buffer.count, 0);
        EXPECT_EQ(buffer.result.flags, type);
        const bool keeps = type == kWordTypeString;
        EXPECT_EQ(buffer.result.value.string, keeps ? text : nullptr) << type;
        EXPECT_EQ(buffer.result.buffer_size, keeps ? sizeof text : 0u) << type;
        EXPECT_EQ(buffer.arguments[kWordMaxArguments - 1].flags, 0) << "the whole buffer is cleared";
    }
}

TEST(WordCommandBuffer, AppendsFillRecordsInOrder) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    // One dimension of five elements. The test compares only the pointers, so the contents do not
    // affect it.
    WORD shape[3] = {1, 5, 0};
    LPSTR elements[5] = {};
    char name[8] = "Normal";
    AddShortArgument(&buffer, -7);
    AddDoubleArgument(&buffer, 2.5);
    AddStringArgument(&buffer, "abc");
    AddStringArrayArgument(&buffer, shape, elements, 64);
    AddShortField(&buffer, 3, 43, kWordModeGive);
    AddStringField(&buffer, name, 7, kWordModeReadBack, sizeof name);
    ASSERT_EQ(buffer.count, 6);
    const WordArgument* a = buffer.arguments;
    EXPECT_EQ(a[0].value.short_value, -7);
    EXPECT_EQ(a[0].flags, kWordTypeShort);
    EXPECT_EQ(a[1].value.double_value, 2.5);
    EXPECT_EQ(a[1].flags, kWordTypeDouble);
    EXPECT_STREQ(a[2].value.string, "abc");
    EXPECT_EQ(a[2].flags, kWordTypeString);
    EXPECT_EQ(a[3].value.array.shape, shape);
    EXPECT_EQ(a[3].value.array.elements, elements);
    EXPECT_EQ(a[3].flags, kWordTypeString | kWordArrayBit);
    EXPECT_EQ(a[3].buffer_size, 64);
    EXPECT_EQ(a[4].flags, kWordTypeShort | kWordFieldGiven) << "mode 1 sets bit 5 only";
    EXPECT_EQ(a[4].field, 43);
    EXPECT_EQ(a[5].flags, kWordTypeString | kWordFieldReadBack) << "mode 2 sets bit 6 only";
    EXPECT_EQ(a[5].field, 7);
    EXPECT_EQ(a[5].buffer_size, sizeof name);
    // The zero comes from the init's clearing, since the positional calls never write the field.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i].field, 0) << "positional arguments have no field";
}

TEST(WordCommandBuffer, AnEmptyBufferSendsNoArguments) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    g_answer = 0;
    // The short result record is passed on, but the entry point above fills only string results.
    EXPECT_EQ(DispatchWordCommand(&buffer, kWordCommandMainWindow, kWordOptionsRun, true), 0);
    EXPECT_EQ(g_call.command, kWordCommandMainWindow);
    EXPECT_EQ(g_call.count, 0);
    EXPECT_TRUE(g_call.had_result);
}

TEST(WordCommandBuffer, RegisterSendsTheIdentifierAndName) {
    g_answer = 0;
    EXPECT_EQ(CAPIRegister(12, "VELMFileManager"), 0);
    EXPECT_EQ(g_call.command, 33142);
    EXPECT_EQ(g_call.options, 0);
    EXPECT_FALSE(g_call.had_result);
    ASSERT_EQ(g_call.count, 2);
    EXPECT_EQ(g_call.arguments[0].value.short_value, 12);
    EXPECT_STREQ(g_call.arguments[1].value.string, "VELMFileManager");
}

TEST(WordCommandBuffer, AddMenuItemSendsItsEightFieldsInOrder) {
    // A non-zero answer shows that the code is handed back rather than replaced by 0.
    g_answer = 5;
    EXPECT_EQ(CAPIAddMenuItem(7, "&Tools", "PIXBAR6", "VELM &PixBar", 0xFFFF, 2), 5) << "Word's code comes back";
    EXPECT_EQ(g_call.command, 433);
    EXPECT_EQ(g_call.options, 2);
    ASSERT_EQ(g_call.count, 8);
    // The field numbers in the order in which the call appends them; reordering the appends breaks
    // this test.
    const WORD fields[] = {3, 7, 1, 8, 43, 684, 328, 152};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(g_call.arguments[i].field, fields[i]);
        EXPECT_TRUE(g_call.arguments[i].flags & kWordFieldGiven);
        EXPECT_FALSE(g_call.arguments[i].flags & kWordFieldReadBack);
    }
    // The values: context, menu, function, text, position, menu type, and the two fixed ones.
    EXPECT_EQ(g_call.arguments[0].value.short_value, 7);
    EXPECT_STREQ(g_call.arguments[1].value.string, "&Tools");
    EXPECT_STREQ(g_call.arguments[2].value.string, "PIXBAR6");
    EXPECT_STREQ(g_call.arguments[3].value.string, "VELM &PixBar");
    EXPECT_EQ(g_call.arguments[3].buffer_size, 0);
    // Position 0xFFFF is 65535 as a WORD and -1 once stored in the signed short.
    EXPECT_EQ(g_call.arguments[4].value.short_value, -1);
    EXPECT_EQ(g_call.arguments[5].value.short_value, 2);
    EXPECT_EQ(g_call.arguments[6].value.short_value, 1);
    EXPECT_EQ(g_call.arguments[7].value.short_value, 1);
    for (int i : {0, 4, 5, 6, 7}) EXPECT_EQ(type_of(g_call.arguments[i]), kWordTypeShort) << i;
    for (int i : {1, 2, 3}) EXPECT_EQ(type_of(g_call.arguments[i]), kWordTypeString) << i;
    EXPECT_FALSE(g_call.had_result) << "no result record";
}

TEST(WordCommandBuffer, MenuNameSplitsTheMenuCode) {
    struct Case {
        WORD code;
        short type, number;
    };
    // Quotient and remainder by 100: 101 gives 1 and 1, 224 gives 2 and 24, and a code below 100,
    // such as 6, gives type 0.
    const Case cases[] = {{101, 1, 1}, {6, 0, 6}, {224, 2, 24}};
    for (const Case& c : cases) {
        char name[64] = "";
        g_answer = 0;
        EXPECT_EQ(GetWordMenuName(c.code, name, sizeof name), 0);
        EXPECT_EQ(g_call.command, 33088);
        ASSERT_EQ(g_call.count, 2);
        EXPECT_EQ(g_call.arguments[0].value.short_value, c.type) << c.code;
        EXPECT_EQ(g_call.arguments[1].value.short_value, c.number) << c.code;
        EXPECT_TRUE(g_call.had_result);
        // The text arrives only if the result record points at the caller's array and carries its
        // size.
        EXPECT_STREQ(name, "Shortcut");
    }
}

class ArrayShapeTest : public SystemTest {};

TEST_F(ArrayShapeTest, BlockHoldsTheDimensionsAndSizes) {
    HGLOBAL handle = 0;
    // The sizes travel as plain ints after the dimension count.
    LPWORD words = MakeArrayShape(&handle, 1, 5);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], 5);
    // One dimension takes two words, the count and one size, so 4 bytes.
    EXPECT_EQ(GlobalSize(handle), 4u);
    // This takes a second lock on the block, hence the two unlocks that follow.
    EXPECT_EQ(GlobalLock(handle), words) << "it comes locked";
    GlobalUnlock(handle);
    GlobalUnlock(handle);
    EXPECT_EQ(GlobalFree(handle), 0);

    // Two dimensions give the words 2, 3, 40.
    words = MakeArrayShape(&handle, 2, 3, 40);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words[0], 2);
    EXPECT_EQ(words[2], 40);
    GlobalUnlock(handle);
    GlobalFree(handle);
}

TEST_F(ArrayShapeTest, NoDimensionsOrNoMemoryGiveNull) {
    // An arbitrary non-zero value, to tell a handle that was left alone from one that was set to
    // 0.
    HGLOBAL handle = 77;
    EXPECT_EQ(MakeArrayShape(&handle, 0), nullptr);
    EXPECT_EQ(handle, 77) << "the handle is left alone";
    // No global allocation may succeed from here on, so the next call fails after it has stored
    // the handle.
    plat::faults().global_alloc_successes = 0;
    EXPECT_EQ(MakeArrayShape(&handle, 1, 5), nullptr);
    EXPECT_EQ(handle, 0);
}

}  // namespace
