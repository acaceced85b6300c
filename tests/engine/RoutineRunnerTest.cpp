/*
 * Steps coroutines by hand and reads from the order of texts in a shared trace when each piece of
 * a body ran. Starting a routine runs it up to its first wait at once, and every later piece needs
 * an Update call in which its wait has ended. Handles returned by Start let a test, or another
 * routine, kill a routine, wait for it or ask whether it still runs.
 */
#include "engine/RoutineRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenfold {
namespace {

class RoutineRunnerTest : public ::testing::Test {
protected:
    RoutineRunner runner;
    std::vector<std::string> trace;
};

// The trace is taken by reference, so the coroutine frame stores only the reference and the vector
// must outlive the routine.
Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("first");
    co_await NextFrame{};
    trace.push_back("second");
    co_await WaitSeconds{0.5f};
    trace.push_back("third");
}

TEST_F(RoutineRunnerTest, FirstStepRunsInsideStartAndLaterStepsFollowTheirWaits) {
    auto handle = runner.Start(Steps(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    // This update ends the NextFrame wait and begins the half-second one, and its own 0.1 s does
    // not count towards that. The four updates below bring the wait to 0.4 s, and the fifth ends
    // it at 0.5 s.
    runner.Update(0.1f);
    EXPECT_EQ(trace.back(), "second");
    for (int i = 0; i < 4; ++i) {
        runner.Update(0.1f);
    }
    EXPECT_EQ(trace.size(), 2u) << "0.4 s of a 0.5 s wait have passed";
    runner.Update(0.1f);
    EXPECT_EQ(trace.back(), "third");
    EXPECT_FALSE(runner.IsRunning(handle));
    runner.Kill(handle);  // killing a finished routine does nothing
    EXPECT_EQ(runner.Count(), 0u);
}

// The handle comes by reference because it does not exist until Start returns, which is after the
// body has reached its first wait. Without that first wait the routine would kill an empty handle.
Routine KillsItselfThenGoesOn(RoutineRunner& runner, RoutineHandle& self, std::vector<std::string>& trace) {
    co_await NextFrame{};
    runner.Kill(self);
    trace.push_back("after kill, before the next wait");
    co_await NextFrame{};
    trace.push_back("never");
}

TEST_F(RoutineRunnerTest, ARoutineKilledWhileRunningStopsAtItsNextWait) {
    RoutineHandle self;
    self = runner.Start(KillsItselfThenGoesOn(runner, self, trace));
    runner.Update(0.0f);
    // Were the routine still alive, this second update would push "never".
    runner.Update(0.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"after kill, before the next wait"}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineRunnerTest, ASuspendedRoutineKilledFromOutsideNeverResumes) {
    auto handle = runner.Start(Steps(trace));
    runner.Kill(handle);
    runner.Update(1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
}

Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child first");
    co_await NextFrame{};
    trace.push_back("child second");
}

Routine Parent(RoutineRunner& runner, std::vector<std::string>& trace) {
    auto child = runner.Start(Child(trace));
    trace.push_back("parent after start");
    co_await runner.WaitFor(child);
    trace.push_back("parent after child");
}

TEST_F(RoutineRunnerTest, NestedStartsRunTheChildsFirstStepAtOnceAndTheParentCanWaitForIt) {
    runner.Start(Parent(runner, trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"child first", "parent after start"}));
    // The child needs one update for its NextFrame. The trace is compared only after two, so the
    // test does not fix in which of them the parent goes on.
    runner.Update(0.0f);
    runner.Update(0.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"child first", "parent after start", "child second",
                                               "parent after child"}));
}

// There is no wait here, so the whole body runs inside Start, and the co_return is what makes it a
// coroutine.
Routine KillsOther(RoutineRunner& runner, RoutineHandle& other, std::vector<std::string>& trace) {
    runner.Kill(other);
    trace.push_back("killed other");
    co_return;
}

TEST_F(RoutineRunnerTest, ARoutineMayKillAnotherThatIsWaiting) {
    auto victim = runner.Start(Steps(trace));
    runner.Start(KillsOther(runner, victim, trace));
    runner.Update(1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "killed other"}));
    EXPECT_FALSE(runner.IsRunning(victim));
}

TEST_F(RoutineRunnerTest, WaitUntilResumesOnTheFirstUpdateItsConditionHolds) {
    bool ready = false;
    int calls = 0;
    // Flag and count are parameters and not captures: a coroutine frame keeps its parameters,
    // while captures live in the lambda object and would dangle if that went first.
    auto routine = [](bool& flag, int& count) -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        ++count;
    };
    runner.Start(routine(ready, calls));
    runner.Update(0.1f);
    EXPECT_EQ(calls, 0);
    ready = true;
    runner.Update(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineRunnerTest, CallAfterAndCallEveryFireOnTheirPeriods) {
    int after = 0;
    int every = 0;
    runner.CallAfter(0.3f, [&] { ++after; });
    // Ten steps of 0.1 s make 1.0 s, which holds four periods of 0.25 s. The time past each period
    // has to carry over: counting afresh from each firing would fire at 0.3, 0.6 and 0.9 s, only
    // three times.
    auto repeating = runner.CallEvery(0.25f, [&] { ++every; });
    for (int i = 0; i < 10; ++i) {
        runner.Update(0.1f);
    }
    EXPECT_EQ(after, 1);
    EXPECT_EQ(every, 4);
    runner.Kill(repeating);
    runner.Update(1.0f);
    EXPECT_EQ(every, 4);
}

TEST_F(RoutineRunnerTest, ARoutineStartedDuringAnUpdateWaitsForTheNextOneForItsSecondStep) {
    // The start happens inside Update, while the runner is going through its routines. The new one
    // must not be resumed in that same pass, or "second" would follow at once.
    runner.CallAfter(0.0f, [&] { runner.Start(Steps(trace)); });
    runner.Update(0.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    runner.Update(0.0f);
    EXPECT_EQ(trace.back(), "second");
}

}  // namespace
}  // namespace tenfold
