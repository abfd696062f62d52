/*
 * Tests cooperative multitasking on a manual clock. The test body is itself a task: what it spawns
 * runs only while it yields, settles or advances the clock, and control then comes back to it. The
 * spawned lambdas capture the test's locals by reference, so a test drives its tasks to their end
 * before those locals go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

class SchedulerTest : public SystemTest {
protected:
    plat::Scheduler& scheduler() { return system().scheduler(); }
};

TEST_F(SchedulerTest, SpawnedTaskRunsOnlyWhenTheCallerGivesUpTheProcessor) {
    std::vector<std::string> trace;
    scheduler().spawn("B", 0, 0, [&] { trace.push_back("B runs"); });
    trace.push_back("A continues");
    Yield();
    trace.push_back("A again");
    EXPECT_EQ(trace, (std::vector<std::string>{"A continues", "B runs", "A again"}));
}

TEST_F(SchedulerTest, OnlyOneTaskRunsBetweenSwitches) {
    int shared = 0;
    std::vector<int> seen;
    for (int t = 0; t < 3; ++t) {
        // Each task yields ten times, at i = 0, 10, ... 90, but never between reading and writing
        // `shared`. No increment is lost, so three tasks of 100 steps reach 300.
        scheduler().spawn("T", 0, 0, [&] {
            for (int i = 0; i < 100; ++i) {
                int before = shared;
                shared = before + 1;  // no lock: nothing else runs until Yield
                if (i % 10 == 0) Yield();
            }
            seen.push_back(shared);
        });
    }
    settle();
    EXPECT_EQ(shared, 300);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SchedulerTest, WaitingTaskWakesWhenItsConditionHolds) {
    bool flag = false;
    bool woke = false;
    scheduler().spawn("W", 0, 0, [&] {
        // The condition reads `flag` by reference, so the body's later write is seen. The first
        // settle has to return although this task still waits.
        scheduler().wait_until([&] { return flag; });
        woke = true;
    });
    settle();
    EXPECT_FALSE(woke);
    flag = true;
    settle();
    EXPECT_TRUE(woke);
}

TEST_F(SchedulerTest, ManualClockFiresDeadlinesInOrder) {
    std::vector<DWORD> fired;
    std::vector<DWORD> deadlines{300, 100, 200};
    // Offers the earliest deadline strictly after now: 100 at tick 0, 200 at tick 100, 300 at tick
    // 200, then none. A deadline already reached must not be offered again.
    int id = system().clock().add_deadline_source([&]() -> std::optional<DWORD> {
        std::optional<DWORD> best;
        for (DWORD d : deadlines)
            if (d > GetTickCount() && (!best || d < *best)) best = d;
        return best;
    });
    scheduler().spawn("Timer", 0, 0, [&] {
        DWORD last = 0;
        while (fired.size() < 3) {
            scheduler().wait_until([&] {
                // `last` makes each deadline count once: after waking at 100, only 200 or later
                // satisfies the condition.
                for (DWORD d : deadlines)
                    if (d > last && d <= GetTickCount()) return true;
                return false;
            });
            fired.push_back(GetTickCount());
            last = GetTickCount();
        }
    });
    // The clock has to halt at 100 and 200 on its way to 250, or the task would record 250 instead
    // of the deadlines.
    advance(250);
    EXPECT_EQ(fired, (std::vector<DWORD>{100, 200}));
    EXPECT_EQ(GetTickCount(), 250u);
    advance(100);
    EXPECT_EQ(fired, (std::vector<DWORD>{100, 200, 300}));
    // The source refers to the local `deadlines`, so it must be gone before the test returns.
    system().clock().remove_deadline_source(id);
}

TEST_F(SchedulerTest, ExternalEventsRunOnTheProcessorHolder) {
    bool ran = false;
    std::thread outside([&] { scheduler().post_external([&] { ran = true; }); });
    // Joining first makes certain the event is posted before settle looks for it.
    outside.join();
    settle();
    EXPECT_TRUE(ran);
}

TEST_F(SchedulerTest, ShutDownEndsWaitingTasks) {
    bool returned = false;
    scheduler().spawn("Forever", 0, 0, [&] {
        // False tells the task that shutdown ended the wait, not its condition.
        EXPECT_FALSE(scheduler().wait_until([] { return false; }));
        returned = true;
    });
    settle();
    plat::System::shut_down();
    EXPECT_TRUE(returned);
    plat::BootOptions options;
    options.root = root();
    options.clock = plat::ClockMode::Manual;
    plat::System::boot(options);  // TearDown shuts this one down
}

TEST_F(SchedulerTest, TickCountAndCalendarFollowTheManualClock) {
    EXPECT_EQ(GetTickCount(), 0u);
    advance(1500);
    EXPECT_EQ(GetTickCount(), 1500u);
    EXPECT_EQ(GetCurrentTime(), 1500u);
    // The calendar counts whole seconds, so 1500 ms moves it by 1.
    EXPECT_EQ(system().clock().calendar(), kCalendarStart + 1);
}

}  // namespace
