/*
 * Checks a variable that counts running processes by name. Each add makes a separate sub-process
 * with its own amount, and optionally a duration or a hash, and Amount gives the sum under a name.
 * Sub-processes leave by amount, by hash or when the routine runner has passed their duration.
 */
#include "framework/ProcessesVariable.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

class ProcessesVariableTest : public ::testing::Test {
protected:
    RoutineRunner routines;
    ProcessesVariable processes{routines};
};

TEST_F(ProcessesVariableTest, RemovingTakesAmountsOldestFirst) {
    int changes = 0;
    const ScopedSubscription counting = processes.Subscribe([&] { ++changes; });
    processes.AddProcess("move_to_foundation_animation", 2);
    processes.AddProcess("move_to_foundation_animation", 3);
    // Taking 4 uses up the first 2 and then 2 of the following 3, which leaves 1.
    processes.RemoveProcess("move_to_foundation_animation", 4);
    EXPECT_EQ(processes.Amount("move_to_foundation_animation"), 1);
    EXPECT_FALSE(processes.IsEmpty());
    processes.RemoveProcess("move_to_foundation_animation", 0);
    processes.RemoveProcess("not_held", 5);
    EXPECT_EQ(processes.Amount("move_to_foundation_animation"), 1);
    processes.RemoveProcess("move_to_foundation_animation", 1);
    EXPECT_TRUE(processes.IsEmpty());
    // The five are two adds and three removes, the one with amount 0 included; removing the
    // unknown name is silent.
    EXPECT_EQ(changes, 5) << "every add and every remove of a held name is announced";
}

TEST_F(ProcessesVariableTest, APredictedDurationRemovesOnlyItsOwnSubProcessWhenItExpires) {
    // After 0.6 s the 0.5 s entry is gone, while the one added without a duration stays until it
    // is removed.
    processes.AddProcess("deal", 1, 0.5f);
    processes.AddProcess("deal", 1);
    routines.Update(0.3f);
    EXPECT_EQ(processes.Amount("deal"), 2);
    routines.Update(0.3f);
    EXPECT_EQ(processes.Amount("deal"), 1);
}

TEST_F(ProcessesVariableTest, HashesFromTheSameTextNameTheSameSubProcess) {
    const auto hash = processes.AddProcess("reward", 1, {}, std::string("chest"));
    processes.AddProcess("reward", 1);
    // The hash is that of the plain text, so this already removes the entry. The returned hash
    // then finds nothing, and the unhashed entry keeps its 1.
    processes.RemoveProcessByHash("reward", std::hash<std::string>{}("chest"));
    EXPECT_EQ(processes.Amount("reward"), 1);
    processes.RemoveProcessByHash("reward", hash);
    EXPECT_EQ(processes.Amount("reward"), 1);
}

}  // namespace
}  // namespace tenfold
