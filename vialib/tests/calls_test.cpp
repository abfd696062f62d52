// Calls through procedure handles, with and without argument lists.
#include <gtest/gtest.h>

#include <vector>

#include "argument_list.h"
#include "test_callees.h"
#include "testing/test_system.h"
#include "vialib/vialib.h"

namespace {

using velm::testing::SystemTest;
using vialib_test::calls;
using vialib_test::received;
using vialib_test::recorder_handle;

// The call counter and the list of received arguments outlive a single test, so both are cleared
// before each one; the tests can then compare absolute counts.
class Calls : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        calls() = 0;
        received().clear();
    }
};

short answer_minus_two() { return -2; }
// The top bit is set and the two halves differ, so a result cut to 16 bits would not compare
// equal.
LONG answer_large() { return static_cast<LONG>(0x89ABCDEF); }
// SetUp does not clear this one. The test below expects exactly 1, so another test that used
// count_void_call would have to compare differences.
int g_void_calls = 0;
void count_void_call() { ++g_void_calls; }
// Answers -5 rather than 0, because 0 is also what a refused call gives.
LONG mixed(WORD word, DWORD long_value) {
    received() = {word, long_value};
    ++calls();
    return -5;
}

std::vector<VLARGUMENT> longs(std::size_t count) {
    std::vector<VLARGUMENT> list;
    // Every value differs in both halves: entry 0 is 0x10000, entry 1 is 0x20001, entry 19 is
    // 0x140013. Swapped or shifted words therefore show up.
    for (std::size_t i = 0; i < count; ++i) list.push_back({static_cast<DWORD>(0x10000 * (i + 1) + i), VL_ARG_LONG});
    return list;
}

TEST_F(Calls, WithoutArgumentsPassTheResultOnInItsWidth) {
    EXPECT_EQ(VL_EXECINTFUNCPTR(MakeProcInstance(&answer_minus_two, 0)), -2);
    EXPECT_EQ(VL_EXECLONGFUNCPTR(MakeProcInstance(&answer_large, 0)), static_cast<LONG>(0x89ABCDEF));
    VL_EXECVOIDFUNCPTR(MakeProcInstance(&count_void_call, 0));
    EXPECT_EQ(g_void_calls, 1);

    // A handle that names no procedure is not called.
    for (FARPROC bad : {FARPROC{0}, FARPROC{0x1234}, FARPROC{0x7FFFFFFF}}) {
        EXPECT_EQ(VL_EXECINTFUNCPTR(bad), 0);
        EXPECT_EQ(VL_EXECLONGFUNCPTR(bad), 0);
        VL_EXECVOIDFUNCPTR(bad);
    }
    // Still 1 from the good handle above, so none of the bad ones reached the function.
    EXPECT_EQ(g_void_calls, 1);
}

TEST_F(Calls, WordAndLongArgumentsArriveInTheirOrder) {
    const VLARGUMENT list[] = {{7, VL_ARG_WORD}, {65538, VL_ARG_LONG}};
    // The words, first at the lowest address: 7, then 65538's low and high.
    const auto collected = vialib::collect_arguments(list, 2);
    // Must stop the test on failure, since the lines below read through the optional.
    ASSERT_TRUE(collected);
    ASSERT_EQ(collected->word_count, 3u);
    EXPECT_EQ(collected->words[0], 7);
    // 65538 is 0x00010002, so its low word is 2 and its high word 1.
    EXPECT_EQ(collected->words[1], 2);
    EXPECT_EQ(collected->words[2], 1);

    EXPECT_EQ(VL_EXECVAFUNCPTR(MakeProcInstance(&mixed, 0), list, 2), -5);
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(received(), (std::vector<DWORD>{7, 65538}));

    // A word argument is the value's low word only.
    const VLARGUMENT cut[] = {{0xABCD1234, VL_ARG_WORD}, {0xFFFFFFFF, VL_ARG_LONG}};
    EXPECT_EQ(VL_EXECVAFUNCPTR(MakeProcInstance(&mixed, 0), cut, 2), -5);
    EXPECT_EQ(received(), (std::vector<DWORD>{0x1234, 0xFFFFFFFF}));
}

TEST_F(Calls, OtherSizeCodesCountForNothing) {
    // Codes 0, 3 and 8 are skipped, which leaves the same two arguments as in the test before.
    const VLARGUMENT list[] = {{99, 0}, {7, VL_ARG_WORD}, {5, 3}, {65538, VL_ARG_LONG}, {1, 8}};
    EXPECT_EQ(VL_EXECVAFUNCPTR(MakeProcInstance(&mixed, 0), list, 5), -5);
    EXPECT_EQ(received(), (std::vector<DWORD>{7, 65538}));

    const VLARGUMENT nothing[] = {{1, 1}, {2, 6}};
    EXPECT_EQ(VL_EXECVAFUNCPTR(recorder_handle<WORD, 0>(), nothing, 2), 0);
    // The recorder's answer for no arguments is 0, the same as for a refusal, so only the counter
    // proves the call: one for mixed, one for this.
    EXPECT_EQ(calls(), 2);
    EXPECT_TRUE(received().empty());
    // With a count of 0 the loop never runs, so the null list is not read.
    EXPECT_EQ(VL_EXECVAFUNCPTR(recorder_handle<WORD, 0>(), nullptr, 0), 0);
    EXPECT_EQ(calls(), 3);
}

TEST_F(Calls, FortyWordsAreCalledAndFortyTwoRefused) {
    // Twenty longs make forty words: called with every one in its place.
    const std::vector<VLARGUMENT> twenty = longs(20);
    // Twenty longs reach the limit of 40 words exactly; only a list that goes past it is refused.
    EXPECT_EQ(VL_EXECVAFUNCPTR(recorder_handle<DWORD, 20>(), twenty.data(), 20), 20);
    ASSERT_EQ(received().size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        const DWORD sent = twenty[i].value;  // a copy: the packed field may be misaligned
        EXPECT_EQ(received()[i], sent) << i;
    }

    std::vector<VLARGUMENT> forty_words;
    for (WORD i = 0; i < 40; ++i) forty_words.push_back({static_cast<DWORD>(1000 + i), VL_ARG_WORD});
    EXPECT_EQ(VL_EXECVAFUNCPTR(recorder_handle<WORD, 40>(), forty_words.data(), 40), 40);
    ASSERT_EQ(received().size(), 40u);
    EXPECT_EQ(received().front(), 1000u);
    EXPECT_EQ(received().back(), 1039u);
    EXPECT_EQ(calls(), 2);

    // Twenty-one longs, forty-two words: refused without a call; so is
    // forty words and one more, whatever follows.
    const std::vector<VLARGUMENT> twenty_one = longs(21);
    // Twenty entries fill the 40 words and the last would make 42.
    EXPECT_EQ(VL_EXECVAFUNCPTR(recorder_handle<DWORD, 21>(), twenty_one.data(), 21), 0);
    // The forty-first word triggers the refusal, so the entry after it is never looked at.
    forty_words.push_back({1, VL_ARG_WORD});
    forty_words.push_back({0, 0});
    EXPECT_EQ(VL_EXECVAFUNCPTR(recorder_handle<WORD, 41>(), forty_words.data(), 42), 0);
    // Still the two calls from the lists that fitted.
    EXPECT_EQ(calls(), 2);
    EXPECT_FALSE(vialib::collect_arguments(twenty_one.data(), 21));

    // Many entries that add nothing are no reason to refuse.
    std::vector<VLARGUMENT> padded(100, VLARGUMENT{5, 0});
    // The limit counts words, not entries: of these hundred only this one adds a word, so the
    // callee gets a single argument.
    padded[50] = {7, VL_ARG_WORD};
    EXPECT_EQ(VL_EXECVAFUNCPTR(recorder_handle<WORD, 1>(), padded.data(), 100), 1);
    EXPECT_EQ(received(), std::vector<DWORD>{7});
}

TEST_F(Calls, AnUnknownHandleIsNotCalled) {
    // A list that would be accepted, so the answer 0 can only come from the handle.
    const VLARGUMENT list[] = {{7, VL_ARG_WORD}};
    EXPECT_EQ(VL_EXECVAFUNCPTR(0, list, 1), 0);
    EXPECT_EQ(VL_EXECVAFUNCPTR(0x00FFFFFF, list, 1), 0);
    EXPECT_EQ(calls(), 0);
}

}  // namespace
