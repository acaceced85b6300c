/*
 * Checks that queued actions wait for Update, keep their order and run on the thread that calls
 * it. The first test queues from inside an action, the second from eight threads at once.
 */
#include "engine/Dispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tenfold {
namespace {

TEST(DispatcherTest, RunsQueuedActionsOnUpdateInQueueOrderAndLeavesNewOnesForTheNextUpdate) {
    Dispatcher dispatcher;
    std::vector<int> order;
    dispatcher.RunOnMain([&] {
        order.push_back(1);
        // Queued while Update is running, so it must wait for the next one; otherwise an action
        // that queues itself again could keep a single Update from ending.
        dispatcher.RunOnMain([&] { order.push_back(3); });
    });
    dispatcher.RunOnMain([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    dispatcher.Update();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    dispatcher.Update();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(DispatcherTest, ActionsFromManyThreadsAllRunOnTheUpdatingThreadInEachThreadsOrder) {
    Dispatcher dispatcher;
    constexpr int kThreads = 8;
    constexpr int kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainThread = std::this_thread::get_id();
    // This flag and the lists need no lock, because the actions that write them run on the
    // updating thread.
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // The thread number and counter are copied, since both may be gone or changed when
                // the action runs.
                dispatcher.RunOnMain([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Updating goes on while the threads still queue, and ends once each list holds its 500
    // entries.
    while (true) {
        dispatcher.Update();
        bool done = true;
        for (const auto& list : seen) {
            done = done && list.size() == kPerThread;
        }
        if (done) {
            break;
        }
        std::this_thread::yield();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(allOnMain);
    for (const auto& list : seen) {
        for (int i = 0; i < kPerThread; ++i) {
            ASSERT_EQ(list[i], i);
        }
    }
}

}  // namespace
}  // namespace tenfold
