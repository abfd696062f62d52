/*
 * Checks how HandleTable gives out its 16-bit handles: it uses its whole range without repeats,
 * answers 0 when full, and does not reuse a freed value at once. Lookups must reject a removed
 * handle and a live one of the wrong kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/handles.h"

namespace {

using plat::HandleTable;
using plat::ObjectKind;

TEST(HandleTable, HandsOutEveryUsableValueOnceAndNoneOfTheSpecialOnes) {
    HandleTable table;
    std::set<WORD> seen;
    for (;;) {
        // Nothing is removed, so the table fills up and add finally answers 0, which is the only
        // normal way out of the loop.
        const WORD handle = table.add(ObjectKind::Menu, std::make_shared<plat::Object>());
        if (handle == 0) break;
        ASSERT_TRUE(seen.insert(handle).second) << handle;
    }
    EXPECT_EQ(seen.size(), std::size_t{HandleTable::kLastHandle} - HandleTable::kFirstHandle + 1);
    EXPECT_EQ(*seen.begin(), HandleTable::kFirstHandle) << "nothing below 32 that reads as an error";
    EXPECT_EQ(*seen.rbegin(), HandleTable::kLastHandle) << "no 0xFFFF (broadcast) or 0xFFFE";
}

TEST(HandleTable, FreedHandlesComeBackOnlyAfterAFullRound) {
    HandleTable table;
    const WORD first = table.add(ObjectKind::Menu, std::make_shared<plat::Object>());
    ASSERT_TRUE(table.remove(first));
    const WORD second = table.add(ObjectKind::Menu, std::make_shared<plat::Object>());
    EXPECT_NE(second, first) << "a stale handle does not name the next object at once";
    EXPECT_EQ(table.find(first), nullptr);
    // The handle is live but was added as a Menu, so asking for a Window finds nothing.
    EXPECT_EQ(table.find<plat::Object>(second, ObjectKind::Window), nullptr) << "the kind is checked";
    EXPECT_FALSE(table.remove(first));
}

}  // namespace
