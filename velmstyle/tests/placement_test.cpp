// Where a saved "Position" puts the style window.
#include <gtest/gtest.h>

#include <string>

#include "placement.h"

namespace {

using velmstyle::Placement;
using velmstyle::SavedPosition;

struct PositionCase {
    const char* text;
    Placement expected;
};

// Word's window at 30, 40 on a screen of 640 by 480; the style window is
// 150 by 300 and may not be smaller than 100 by 50.
constexpr velmstyle::PlacementLimits kLimits{{30, 40, 630, 460}, {150, 300}, {640, 480}, {100, 50}};

TEST(Placement, SavedPositionsStandFromWordsCornerAndStayOnTheScreen) {
    const PositionCase cases[] = {
        {"10 20", {40, 60, 0, 0, false}},                  // moved only, the size kept
        {"0 0 0 0", {30, 40, 0, 0, false}},                // at Word's corner
        {"10 20 200 250", {40, 60, 200, 250, true}},
        {"600 300 200 250", {440, 230, 200, 250, true}},   // pulled back to end at the edges
        {"600 300", {490, 180, 0, 0, false}},              // by the size it keeps
        {"-100 -200 200 250", {0, 0, 200, 250, true}},     // not before the left and top
        {"99999 99999 99999 99999", {0, 0, 640, 480, true}},  // no larger than the screen
        {"10 20 -50 -60", {40, 60, 100, 50, true}},        // no smaller than a usable window
        {"10 20 5", {40, 60, 100, 50, true}},
        {"garbage", {30, 40, 0, 0, false}},
        {"10 x 200 250", {40, 40, 0, 0, false}},           // what follows a bad number counts as 0
        {"  10   20  ", {40, 60, 0, 0, false}},
        {"-", {30, 40, 0, 0, false}},
        {"+10 +20", {40, 60, 0, 0, false}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Placement p = velmstyle::place(velmstyle::parse_position(c.text), kLimits);
        EXPECT_EQ(p.sized, c.expected.sized);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        if (c.expected.sized) {
            EXPECT_EQ(p.width, c.expected.width);
            EXPECT_EQ(p.height, c.expected.height);
        }
    }
}

TEST(Placement, NumbersAreHeldToSixteenBits) {
    const SavedPosition read = velmstyle::parse_position("-99999999999999999999 40000 32767 -32768");
    EXPECT_EQ(read.left, -32768);
    EXPECT_EQ(read.top, 32767);
    EXPECT_EQ(read.width, 32767);
    EXPECT_EQ(read.height, -32768);
}

}  // namespace
