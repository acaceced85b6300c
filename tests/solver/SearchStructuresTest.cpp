/*
 * Pins down the containers behind the search: the order and limits of the open queue, the eviction
 * of the transposition table, the paths of the node store and the slots of the state cache. Each
 * test builds its own small instance, so they share no state. Where a container may forget
 * entries, the tests require that it says so or finds nothing, and does not answer wrongly.
 */
#include "solver/NodeStore.h"
#include "solver/OpenQueue.h"
#include "solver/StateCache.h"
#include "solver/TranspositionTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace tenfold::solver {
namespace {

// The parent number serves as a label for the entry, so the result shows the order of removal. The
// queue is empty afterwards.
std::vector<std::uint32_t> Drain(OpenQueue& queue) {
    std::vector<std::uint32_t> order;
    while (!queue.Empty()) {
        order.push_back(queue.Pop().parent);
    }
    return order;
}

TEST(OpenQueueTest, TakesTheLowestScoreFirstAndTheNewestAmongEquals) {
    OpenQueue queue(100);
    // Positions act as labels. The two scores of -3 are entries 1 and 5 and come back as 5, 1; the
    // two of 5 are entries 0 and 2 and come back as 2, 0.
    const int scores[] = {5, -3, 5, -2000, 40, -3};
    for (std::uint32_t i = 0; i < std::size(scores); ++i) {
        queue.Push(scores[i], {i, {}});
    }
    // Scores below the lowest bucket share it; -2000 still comes first.
    EXPECT_EQ(Drain(queue), (std::vector<std::uint32_t>{3, 5, 1, 2, 0, 4}));
    EXPECT_FALSE(queue.Forgot());
    queue.Push(7, {9, {}});
    EXPECT_EQ(Drain(queue), (std::vector<std::uint32_t>{9}));
}

TEST(OpenQueueTest, BeyondItsCapacityItForgetsTheWorstAndSaysSo) {
    OpenQueue queue(3);
    queue.Push(10, {0, {}});
    queue.Push(30, {1, {}});
    queue.Push(20, {2, {}});
    queue.Push(40, {3, {}});  // worse than all: not kept
    EXPECT_TRUE(queue.Forgot());
    queue.Push(5, {4, {}});  // better: the 30 goes
    EXPECT_EQ(queue.Size(), 3u);
    // Left are the scores 5, 10 and 20 with the labels 4, 0 and 2.
    EXPECT_EQ(Drain(queue), (std::vector<std::uint32_t>{4, 0, 2}));
}

TEST(OpenQueueTest, ManyEntriesOfOneScoreComeBackNewestFirstAcrossChunks) {
    OpenQueue queue(10'000);
    for (std::uint32_t i = 0; i < 1000; ++i) {
        queue.Push(1, {i, {}});
    }
    const auto order = Drain(queue);
    ASSERT_EQ(order.size(), 1000u);
    for (std::uint32_t i = 0; i < 1000; ++i) {
        EXPECT_EQ(order[i], 999 - i);
    }
}

TEST(TranspositionTableTest, AFullBucketGivesUpASlotButNeverClaimsAnUnseenHash) {
    TranspositionTable table(128);  // sixteen buckets
    std::vector<std::uint64_t> sameBucket;
    for (std::uint64_t i = 1; i <= TranspositionTable::BucketSlots + 1; ++i) {
        // The low eight bits are 5 in every hash, which puts them all in one bucket. The shift by
        // 8 keeps them distinct even where the shift by 61 overflows to the same top bits, as for
        // 1 and 9.
        sameBucket.push_back(i << 61 | i << 8 | 5);
    }
    for (const std::uint64_t hash : sameBucket) {
        EXPECT_TRUE(table.Insert(hash));
    }
    EXPECT_EQ(table.Evictions(), 1u);
    EXPECT_TRUE(table.Contains(sameBucket.back()));
    int forgotten = 0;
    for (const std::uint64_t hash : sameBucket) {
        forgotten += table.Contains(hash) ? 0 : 1;
    }
    EXPECT_EQ(forgotten, 1);
    EXPECT_FALSE(table.Contains(6));
    // Zero is a valid hash: it must count as new once and must not be confused with an unused
    // slot.
    EXPECT_TRUE(table.Insert(0));
    EXPECT_FALSE(table.Insert(0));
}

TEST(NodeStoreTest, LinksGiveBackTheMovesAndDepthsOfEveryPath) {
    NodeStore nodes;
    const std::uint32_t root = nodes.Add(NodeStore::NoParent, {});
    const SolverMove moves[] = {{9, 200, 0}, SolverMove::StockDeal(), {0, 3, 9}};
    std::uint32_t node = root;
    for (const SolverMove move : moves) {
        node = nodes.Add(node, move);
    }
    const std::uint32_t side = nodes.Add(root, {4, 1, 5});
    // Paths run from the root to the node, and the root itself adds no move. The side branch
    // shares none of the chain's moves.
    EXPECT_EQ(nodes.PathTo(node), (std::vector<SolverMove>{std::begin(moves), std::end(moves)}));
    EXPECT_EQ(nodes.PathTo(side), (std::vector<SolverMove>{{4, 1, 5}}));
    EXPECT_EQ(nodes.Depth(node), 3);
    EXPECT_EQ(nodes.Depth(side), 1);
    EXPECT_TRUE(nodes.PathTo(root).empty());
}

TEST(StateCacheTest, AnotherNodeOfTheSameSlotTakesItsPlace) {
    StateCache cache(10);
    SolverState state;
    cache.Store(3, state);
    ASSERT_NE(cache.Find(3), nullptr);
    EXPECT_EQ(cache.Find(4), nullptr);
    // Nodes 3 and 1027 share a slot, as 2 to the power of 10 is 1024. Find must compare the node
    // number, or it would return the wrong state.
    cache.Store(3 + 1024, state);
    EXPECT_EQ(cache.Find(3), nullptr);
    EXPECT_NE(cache.Find(3 + 1024), nullptr);
}

}  // namespace
}  // namespace tenfold::solver
