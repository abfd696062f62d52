// The break clock driven by a fake tick clock, activity source and reminder
// sink, tick by tick.
#include <gtest/gtest.h>

#include <functional>

#include "break_clock.h"

namespace {

constexpr LONG kCalendarStart = 757587600;

struct FakeTicks : CTickClock {
    DWORD ms = 0;
    DWORD GetTickCount() override { return ms; }
};

struct FakeCalendar : CCalendar {
    LONG now = kCalendarStart;
    LONG GetCurrentTime() override { return now; }
};

// The hook library's behaviour: a reset makes the present second the latest input.
struct FakeActivity : CActivitySource {
    FakeTicks& ticks;
    DWORD last = 0;
    int resets = 0;
    explicit FakeActivity(FakeTicks& t) : ticks(t) {}
    DWORD GetLastKeystrokeTime() override { return last; }
    void ResetLastKeystrokeTime() override {
        last = ticks.ms / 1000;
        ++resets;
    }
};

struct FakeSink : CReminderSink {
    bool answer = true;
    int calls = 0;
    std::function<void()> during;  // what happens while the reminder is up
    bool DeliverReminder() override {
        ++calls;
        if (during) during();
        return answer;
    }
};

// The clock with its fakes, fresh for every case.
struct Rig {
    Rig() : activity(ticks), clock(settings, ticks, calendar, activity, sink) {}

    // The clock at second `s`; the calendar moves with it.
    void at(DWORD s) {
        calendar.now = kCalendarStart + static_cast<LONG>(s);
        ticks.ms = s * 1000;
    }
    void tick_at(DWORD s) {
        at(s);
        clock.OnTick();
    }
    void type_at(DWORD s) { activity.last = s; }
    // The first tick, 10 seconds after start, starts the clock.
    void start() { tick_at(10); }

    CBreakSettings settings;  // break length 3, interval 20
    FakeTicks ticks;
    FakeCalendar calendar;
    FakeActivity activity;
    FakeSink sink;
    CBreakClock clock;
};

class BreakClock : public ::testing::Test, public Rig {};

TEST_F(BreakClock, TheFirstTickRestartsWhateverTheActivity) {
    activity.last = 0;  // idle since the system started
    tick_at(10'000);
    EXPECT_EQ(clock.m_dwNow, 10'000u);
    EXPECT_EQ(clock.m_dwLastBreak, 10'000u);
    EXPECT_EQ(clock.m_timeLastBreak, kCalendarStart + 10'000);
    EXPECT_EQ(activity.resets, 1);
    EXPECT_EQ(activity.last, 10'000u);  // idle time counts from now
    EXPECT_EQ(sink.calls, 0);
}

TEST_F(BreakClock, TheTickClockIsTheTickCountInWholeSeconds) {
    ticks.ms = 12'999;
    clock.OnTick();
    EXPECT_EQ(clock.m_dwNow, 12u);
}

TEST_F(BreakClock, IdleForExactlyTheBreakLengthCountsAsABreak) {
    struct Case {
        DWORD idle;
        bool counted;
    };
    for (const Case c : {Case{179, false}, Case{180, true}}) {
        Rig r;
        r.start();
        r.type_at(100);
        r.clock.m_bGraceGiven = true;
        r.tick_at(100 + c.idle);
        EXPECT_EQ(r.clock.m_dwLastBreak, c.counted ? 100 + c.idle : 10u) << c.idle;
        EXPECT_EQ(r.activity.resets, c.counted ? 2 : 1) << c.idle;
        EXPECT_EQ(r.clock.m_bGraceGiven, !c.counted) << c.idle;  // a counted break clears the grace
        EXPECT_EQ(r.sink.calls, 0);
    }
}

TEST_F(BreakClock, ABreakFallsDueWhenTheIntervalHasExactlyPassed) {
    start();
    type_at(1209);
    tick_at(1209);  // 10 + 1200 > 1209: not yet
    EXPECT_EQ(sink.calls, 0);
    type_at(1210);
    tick_at(1210);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(clock.m_dwLastBreak, 1210u);  // delivered: a new work period
}

TEST_F(BreakClock, IdleThirtySecondsWhenDuePutsTheReminderOffOnce) {
    struct Case {
        DWORD idle;
        bool put_off;
    };
    for (const Case c : {Case{29, false}, Case{30, true}}) {
        Rig r;
        r.start();
        r.type_at(1210 - c.idle);
        r.tick_at(1210);
        EXPECT_EQ(r.sink.calls, c.put_off ? 0 : 1) << c.idle;
        EXPECT_EQ(r.clock.m_bGraceGiven, c.put_off) << c.idle;
        // Put off by the time missing to a full break plus 30 seconds.
        EXPECT_EQ(r.clock.m_dwLastBreak, c.put_off ? 10 + (1180 + 180 - 1210 + 30) : 1210u) << c.idle;
    }
}

TEST_F(BreakClock, StayingIdleAfterTheGraceCountsTheBreakBeforeTheReminder) {
    start();
    type_at(1180);
    tick_at(1210);  // put off to 190 + 1200 = 1390
    ASSERT_TRUE(clock.m_bGraceGiven);
    for (DWORD s = 1220; s <= 1360; s += 10) tick_at(s);
    EXPECT_EQ(sink.calls, 0);
    EXPECT_EQ(clock.m_dwLastBreak, 1360u);  // 1180 + 180: a break taken
    EXPECT_FALSE(clock.m_bGraceGiven);
}

TEST_F(BreakClock, ASecondDueTickAfterTheGraceRemindsEvenIfIdleAgain) {
    start();
    type_at(1180);
    tick_at(1210);
    ASSERT_EQ(clock.m_dwLastBreak, 190u);
    type_at(1300);  // back at work, then resting again
    tick_at(1390);  // due again, idle 90 seconds
    EXPECT_EQ(sink.calls, 1);
    EXPECT_FALSE(clock.m_bGraceGiven);
    EXPECT_EQ(clock.m_dwLastBreak, 1390u);
}

TEST_F(BreakClock, ASinkAnsweringFalseLeavesTheReminderDueForTheNextTick) {
    sink.answer = false;
    start();
    type_at(1210);
    tick_at(1210);
    type_at(1220);
    tick_at(1220);
    EXPECT_EQ(sink.calls, 2);
    EXPECT_EQ(clock.m_dwLastBreak, 10u);
    EXPECT_EQ(activity.resets, 1);
    // The flag is clear again, so a 30-second rest may put it off once more.
    tick_at(1250);
    EXPECT_EQ(sink.calls, 2);
    EXPECT_TRUE(clock.m_bGraceGiven);
    EXPECT_EQ(clock.m_dwLastBreak, 10u + (1220 + 180 - 1250 + 30));
    sink.answer = true;
    type_at(1390);
    tick_at(1390);
    EXPECT_EQ(sink.calls, 3);
    EXPECT_EQ(clock.m_dwLastBreak, 1390u);
}

TEST_F(BreakClock, TypingWithoutPauseGivesAReminderEveryInterval) {
    start();
    std::vector<DWORD> reminders;
    sink.during = [&] { reminders.push_back(clock.m_dwNow); };
    for (DWORD s = 20; s <= 3 * 3600; s += 10) {
        type_at(s);
        tick_at(s);
    }
    EXPECT_EQ(reminders, (std::vector<DWORD>{1210, 2410, 3610, 4810, 6010, 7210, 8410, 9610}));
}

TEST_F(BreakClock, ANestedTickWhileTheDialogIsOpenRestartsFromTheLatestTick) {
    bool showing = false;
    sink.during = [&] {
        if (showing) return;  // the nested tick: answered at once
        showing = true;
        tick_at(1230);  // the dialog's loop dispatches the timer
        at(1300);       // closed later
        showing = false;
    };
    start();
    type_at(1210);
    tick_at(1210);
    EXPECT_EQ(sink.calls, 2);
    EXPECT_EQ(clock.m_dwNow, 1230u);
    EXPECT_EQ(clock.m_dwLastBreak, 1230u);  // the outer restart takes the nested tick's time
    EXPECT_EQ(clock.m_timeLastBreak, kCalendarStart + 1300);
    EXPECT_EQ(activity.resets, 3);
}

TEST_F(BreakClock, MinutesBeyondTheDialogsRangeWrapInSixteenBits) {
    settings.m_nBreakLength = 1093;  // 65580 seconds: 44 in 16 bits
    start();
    type_at(100);
    tick_at(144);
    EXPECT_EQ(clock.m_dwLastBreak, 144u);
}

TEST_F(BreakClock, MinutesSinceTheLastBreak) {
    EXPECT_EQ(clock.MinutesSinceLastBreak(), 0);  // not started
    start();
    struct Case {
        LONG later;
        int minutes;
    };
    const Case kCases[] = {{0, 0}, {59, 0}, {60, 1}, {299, 4}, {300, 5}, {65536 + 120, 2}};
    for (const Case& c : kCases) {
        calendar.now = kCalendarStart + 10 + c.later;
        EXPECT_EQ(clock.MinutesSinceLastBreak(), c.minutes) << c.later;
    }
}

}  // namespace
